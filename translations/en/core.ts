<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Assembly</name>
    <message>
        <source>Не удалось создать сборку!</source>
        <translation>Could not create the assembly!</translation>
    </message>
    <message>
        <source>Пустой указатель элемента!</source>
        <translation>Null element pointer!</translation>
    </message>
</context>
<context>
    <name>Calc</name>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Трансформатор</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Кабель</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Примитив [%1]: параметр N%2 не инициализирован</source>
        <translation>Primitive [%1]: parameter N%2 is not initialised</translation>
    </message>
    <message>
        <source>%1 [%2]: должен иметь параметр типа N%3</source>
        <translation>%1 [%2]: must have a parameter of type N%3</translation>
    </message>
    <message>
        <source>%1: Примитив [%2] в замкнутом контуре</source>
        <translation>%1: primitive [%2] is in a closed loop</translation>
    </message>
    <message>
        <source>Вид [%1] должен содержать параметр [%2]</source>
        <translation>Kind [%1] must contain the parameter [%2]</translation>
    </message>
    <message>
        <source>В библиотеке нет параметров расчета токов КЗ по стандартам (%1): приняты значения по умолчанию</source>
        <translation>The library has no parameters for short-circuit currents by the standards (%1): default values are used</translation>
    </message>
</context>
<context>
    <name>ComputedSlots</name>
    <message>
        <source>%1 (емк.)</source>
        <translation>%1 (cap.)</translation>
    </message>
    <message>
        <source>нет Z0</source>
        <translation>no Z0</translation>
    </message>
</context>
<context>
    <name>Deletion</name>
    <message>
        <source>Удаление примитивов...</source>
        <translation>Deleting primitives...</translation>
    </message>
    <message>
        <source>Примитивы удалены</source>
        <translation>Primitives deleted</translation>
    </message>
</context>
<context>
    <name>FaultMethod</name>
    <message>
        <source>ГОСТ 28249-93</source>
        <translation>GOST 28249-93</translation>
    </message>
    <message>
        <source>Классический</source>
        <translation>Classic</translation>
    </message>
</context>
<context>
    <name>FieldRefresh</name>
    <message>
        <source>Обновление меток и таблиц...</source>
        <translation>Updating marks and tables...</translation>
    </message>
    <message>
        <source>Поля обновлены</source>
        <translation>Fields updated</translation>
    </message>
</context>
<context>
    <name>Insertion</name>
    <message>
        <source>Нет установленных типов примитивов</source>
        <translation>No primitive kinds are loaded</translation>
    </message>
    <message>
        <source>Вставка</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Непонятное имя типа</source>
        <translation>Unknown kind name</translation>
    </message>
    <message>
        <source>Создать сборку можно только на базе элемента</source>
        <translation>An assembly can only be built from an element</translation>
    </message>
    <message>
        <source>Попытка создания примитива неизвестного типа</source>
        <translation>Attempt to create a primitive of an unknown kind</translation>
    </message>
    <message>
        <source>Начинать нужно с выхода элемента</source>
        <translation>A wire must start at an output of an element</translation>
    </message>
    <message>
        <source>Начало провода</source>
        <translation>Wire start</translation>
    </message>
    <message>
        <source>Нельзя соединить два выхода</source>
        <translation>Two outputs cannot be connected</translation>
    </message>
    <message>
        <source>Конец провода</source>
        <translation>Wire end</translation>
    </message>
</context>
<context>
    <name>LabelDialog</name>
    <message>
        <source>Метка</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Надпись: введите текст; пустую надпись не видно на схеме, и её нельзя выбрать</source>
        <translation>Inscription: enter a text; an empty inscription is invisible on the scheme and cannot be selected</translation>
    </message>
    <message>
        <source>Надпись: %1</source>
        <translation>Inscription: %1</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Прочее</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Абзац</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Рамка</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Виды не определены</source>
        <translation>No kinds defined</translation>
    </message>
    <message>
        <source>Загрузка библиотеки...</source>
        <translation>Loading the library...</translation>
    </message>
    <message>
        <source>Слишком много пометок</source>
        <translation>Too many marks</translation>
    </message>
    <message>
        <source>метка [%1]</source>
        <translation>mark [%1]</translation>
    </message>
    <message>
        <source>Много параметров (%1) вида примитива [%2]</source>
        <translation>Too many parameters (%1) in primitive kind [%2]</translation>
    </message>
    <message>
        <source>Двойное определение параметра №<byte value="xd"/>%1 вида примитива [%2]</source>
        <translation>Parameter No.<byte value="xd"/>%1 of primitive kind [%2] is defined twice</translation>
    </message>
    <message>
        <source>Добавление параметра недопустимого индекса %1 примитива вида +[%2]</source>
        <translation>Adding a parameter with invalid index %1 to primitive kind +[%2]</translation>
    </message>
    <message>
        <source>Число меток должно быть не более: %1</source>
        <translation>The number of marks must not exceed %1</translation>
    </message>
    <message>
        <source>Запрошен не определенный тип примитива [%1]</source>
        <translation>Undefined primitive type requested [%1]</translation>
    </message>
    <message>
        <source>Неверно задан идентификатор типа примитива [%1]</source>
        <translation>Invalid primitive type identifier [%1]</translation>
    </message>
    <message>
        <source>Двойное определение идентификатора типа примитива [%1]</source>
        <translation>Primitive type identifier defined twice [%1]</translation>
    </message>
    <message>
        <source>Библиотека примитивов %1<byte value="xd"/>не найдена</source>
        <translation>Primitive library %1<byte value="xd"/>not found</translation>
    </message>
    <message>
        <source>Библиотека примитивов %1<byte value="xd"/>не найдена<byte value="xd"/>%2</source>
        <translation>Primitive library %1<byte value="xd"/>not found<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Определено видов: %1</source>
        <translation>Kinds defined: %1</translation>
    </message>
    <message>
        <source>Библиотека примитивов %1</source>
        <translation>Primitive library %1</translation>
    </message>
    <message>
        <source>Неизвестная секция [%1]</source>
        <translation>Unknown section [%1]</translation>
    </message>
    <message>
        <source>Неверно задан тип [%1]</source>
        <translation>Invalid type [%1]</translation>
    </message>
    <message>
        <source>Примитив [%1]</source>
        <translation>Primitive [%1]</translation>
    </message>
    <message>
        <source>Не могу открыть образ %1</source>
        <translation>Cannot read the picture %1</translation>
    </message>
    <message>
        <source>Запрошен неопределенный идентификатор параметра [%1]</source>
        <translation>Undefined parameter identifier requested [%1]</translation>
    </message>
    <message>
        <source>Некорректно задана пометка [%1]</source>
        <translation>Invalid mark definition [%1]</translation>
    </message>
    <message>
        <source>Некорректно задана координата [%1]</source>
        <translation>Invalid coordinate [%1]</translation>
    </message>
    <message>
        <source>Некорректная точка координаты [%1]</source>
        <translation>Invalid coordinate point [%1]</translation>
    </message>
</context>
<context>
    <name>MarksDialog</name>
    <message>
        <source>Метки [%1]</source>
        <translation>Marks [%1]</translation>
    </message>
</context>
<context>
    <name>NameRule</name>
    <message>
        <source>имя не может быть пустым</source>
        <translation>the name cannot be empty</translation>
    </message>
    <message>
        <source>имя должно умещаться в одну строку, без управляющих символов</source>
        <translation>the name must fit on one line, without control characters</translation>
    </message>
    <message>
        <source>имя не может начинаться или кончаться пробелом</source>
        <translation>the name cannot begin or end with a space</translation>
    </message>
    <message>
        <source>в имени не может быть символа «%1»: символы «:», «=», «|» и «/» разделяют записи файла схемы</source>
        <translation>the name cannot contain the character “%1”: the characters “:”, “=”, “|” and “/” separate the records of a scheme file</translation>
    </message>
    <message>
        <source>имя не может начинаться с «%1»: так в файле схемы начинаются секции и пустые ссылки</source>
        <translation>the name cannot begin with “%1”: in a scheme file, sections and empty links begin so</translation>
    </message>
    <message>
        <source>в имени %1</source>
        <translation>in the name, %1</translation>
    </message>
    <message>
        <source>имя длиннее %1 символов</source>
        <translation>the name is longer than %1 characters</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1: ожидается целое число, например 1</source>
        <translation>%1: a whole number is expected, for example 1</translation>
    </message>
    <message>
        <source>%1: ожидается число, например 630 или 0,63k</source>
        <translation>%1: a number is expected, for example 630 or 0,63k</translation>
    </message>
    <message>
        <source>%1 (неизвестный множитель «%2»)</source>
        <translation>%1 (unknown multiplier “%2”)</translation>
    </message>
</context>
<context>
    <name>ParagraphEdit</name>
    <message>
        <source>Абзац, строка %1: строка «%2» в файле схемы завершает абзац, поэтому в тексте её записать нельзя</source>
        <translation>Paragraph, line %1: the line “%2” ends a paragraph in a scheme file, so it cannot be written in the text</translation>
    </message>
    <message>
        <source>Абзац, строка %1: %2</source>
        <translation>Paragraph, line %1: %2</translation>
    </message>
</context>
<context>
    <name>ParamCatalogue</name>
    <message>
        <source>целое число больше %1 и не больше %2</source>
        <translation>a whole number greater than %1 and not greater than %2</translation>
    </message>
    <message>
        <source>число больше %1 и не больше %2</source>
        <translation>a number greater than %1 and not greater than %2</translation>
    </message>
    <message>
        <source>целое число от %1 до %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>число от %1 до %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>ожидается %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>Неверно определена разрядность вывода параметра N%1</source>
        <translation>Invalid number of shown digits for parameter N%1</translation>
    </message>
</context>
<context>
    <name>ParamDialog</name>
    <message>
        <source>Параметры [%1]</source>
        <translation>Parameters [%1]</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Не могу загрузить рисунок<byte value="xd"/>%1</source>
        <translation>Cannot load the picture<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>PictureEdit</name>
    <message>
        <source>Рисунок, имя файла: %1</source>
        <translation>Picture, file name: %1</translation>
    </message>
</context>
<context>
    <name>PictureShapes</name>
    <message>
        <source>PLine: Нет скобки [ в %1</source>
        <translation>PLine: no bracket [ in %1</translation>
    </message>
    <message>
        <source>PLine: Нет запятой , в %1</source>
        <translation>PLine: no comma , in %1</translation>
    </message>
    <message>
        <source>PLine: Неверное число X: %1</source>
        <translation>PLine: invalid X number: %1</translation>
    </message>
    <message>
        <source>PLine: Неверное число Y: %1</source>
        <translation>PLine: invalid Y number: %1</translation>
    </message>
    <message>
        <source>Ошибочная координата %1</source>
        <translation>Invalid coordinate %1</translation>
    </message>
    <message>
        <source>Не заданы параметры графпримитива %1</source>
        <translation>No parameters given for the drawing shape %1</translation>
    </message>
    <message>
        <source>Не могу создать графпримитив %1</source>
        <translation>Cannot create the drawing shape %1</translation>
    </message>
</context>
<context>
    <name>PinDialog</name>
    <message>
        <source>Вывод [%1]</source>
        <translation>Pin [%1]</translation>
    </message>
    <message>
        <source>Владелец: %1</source>
        <translation>Owner: %1</translation>
    </message>
</context>
<context>
    <name>Primitive</name>
    <message>
        <source>Имя не может быть пустым: по нему файл схемы связывает примитивы</source>
        <translation>The name cannot be empty: the scheme file links primitives by it</translation>
    </message>
    <message>
        <source>Создание параметра %1 пустого типа </source>
        <translation>Creating parameter %1 of an empty type</translation>
    </message>
    <message>
        <source>Присвоение значения определяемого параметра%1</source>
        <translation>Assigning a value to computed parameter %1</translation>
    </message>
    <message>
        <source>Запись не созданного параметра %1</source>
        <translation>Writing parameter %1, which was not created</translation>
    </message>
    <message>
        <source>Имя «%1»: %2</source>
        <translation>Name “%1”: %2</translation>
    </message>
    <message>
        <source>Имя «%1» уже занято другим элементом или соединителем схемы</source>
        <translation>The name “%1” is already taken by another element or connector of the scheme</translation>
    </message>
    <message>
        <source>%1 (%2): ожидается комплексное число, например 0,5+j0,3</source>
        <translation>%1 (%2): a complex number is expected, for example 0,5+j0,3</translation>
    </message>
    <message>
        <source>Чтение не созданного параметра %1</source>
        <translation>Reading parameter %1, which was not created</translation>
    </message>
</context>
<context>
    <name>ReadReport</name>
    <message>
        <source>Схема прочитана с ошибками: она отличается от своего файла.</source>
        <translation>The scheme was read with errors: it differs from its file.</translation>
    </message>
    <message>
        <source>Ошибки в файле</source>
        <translation>Errors in the file</translation>
    </message>
    <message>
        <source>Примитивы видов, которых нет в библиотеке, сохранены без изменений и будут записаны обратно</source>
        <translation>Primitives of kinds the library lacks are kept unchanged and will be written back</translation>
    </message>
    <message>
        <source>Строки параметров и пометок, которых нет в библиотеке, сохранены без изменений</source>
        <translation>Parameter and mark lines the library lacks are kept unchanged</translation>
    </message>
    <message>
        <source>Значения, которые не удалось прочитать, сохранены как в файле (в расчете они равны 0)</source>
        <translation>Values that could not be read are kept as in the file (they count as 0 in the calculation)</translation>
    </message>
    <message>
        <source>Имена, которые программа не дала бы новому примитиву, оставлены как в файле</source>
        <translation>Names the program would not give a new primitive are left as in the file</translation>
    </message>
    <message>
        <source>Схема загружена</source>
        <translation>Scheme loaded</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>вид %1, %2</source>
        <translation>kind %1, %2</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <translation>%1 (%2):</translation>
    </message>
    <message>
        <source>Схема загружена с ошибками (%1)</source>
        <translation>Scheme loaded with errors (%1)</translation>
    </message>
    <message>
        <source>; не определены в библиотеке и сохранены примитивы: %1</source>
        <translation>; primitives not defined in the library and kept: %1</translation>
    </message>
    <message>
        <source>; строки параметров и пометок: %1</source>
        <translation>; parameter and mark lines: %1</translation>
    </message>
    <message>
        <source>; нечитаемые значения: %1</source>
        <translation>; unreadable values: %1</translation>
    </message>
    <message>
        <source>; имена не по правилам: %1</source>
        <translation>; names against the rules: %1</translation>
    </message>
    <message>
        <source>вид не определен в библиотеке, запись сохранена: %1</source>
        <translation>kind not defined in the library, record kept: %1</translation>
    </message>
    <message>
        <source>параметр или пометка не определены в библиотеке, строка сохранена: %1</source>
        <translation>parameter or mark not defined in the library, line kept: %1</translation>
    </message>
    <message>
        <source>значение не прочитано, в расчете 0, текст сохранен: %1</source>
        <translation>value not read, 0 in the calculation, text kept: %1</translation>
    </message>
    <message>
        <source>имя не годится для нового примитива, оставлено как в файле: %1</source>
        <translation>name not valid for a new primitive, left as in the file: %1</translation>
    </message>
    <message>
        <source>ошибка в файле: %1</source>
        <translation>error in the file: %1</translation>
    </message>
</context>
<context>
    <name>ReportSave</name>
    <message>
        <source>Сохранение</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>не удалось создать книгу</source>
        <translation>could not create the workbook</translation>
    </message>
    <message>
        <source>Нечего сохранять</source>
        <translation>Nothing to save</translation>
    </message>
    <message>
        <source>Символы, которых нет в кодовой странице 1251, записаны как &quot;?&quot;</source>
        <translation>Characters missing from code page 1251 were written as &quot;?&quot;</translation>
    </message>
    <message>
        <source>Ошибка создания [%1]<byte value="xd"/>
%2</source>
        <translation>Error creating [%1]<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Файл [%1] сохранен</source>
        <translation>File [%1] saved</translation>
    </message>
</context>
<context>
    <name>SchemeEditor</name>
    <message>
        <source>Предостережение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Изм</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Файл %1 не сохранен.<byte value="xd"/>
Сохранить?</source>
        <translation>File %1 is not saved.<byte value="xd"/>
Save it?</translation>
    </message>
</context>
<context>
    <name>SchemeFile</name>
    <message>
        <source>Сохранение взаимосвязей...</source>
        <translation>Saving links...</translation>
    </message>
    <message>
        <source>Сохранение примитивов...</source>
        <translation>Saving primitives...</translation>
    </message>
    <message>
        <source>Схема сохранена</source>
        <translation>Scheme saved</translation>
    </message>
    <message>
        <source>Символы, которых нет в кодировке файла, записаны как &quot;?&quot;</source>
        <translation>Characters missing from the file&apos;s encoding were written as &quot;?&quot;</translation>
    </message>
    <message>
        <source>Открытие файла...</source>
        <translation>Opening the file...</translation>
    </message>
    <message>
        <source>Файл только для чтения. Сохранить всё равно?</source>
        <translation>The file is read-only. Save anyway?</translation>
    </message>
    <message>
        <source>Файл только для чтения: %1</source>
        <translation>Read-only file: %1</translation>
    </message>
    <message>
        <source>Ошибка создания %1: %2</source>
        <translation>Error creating %1: %2</translation>
    </message>
    <message>
        <source>Ошибка открытия файла [%1]: %2</source>
        <translation>Error opening the file [%1]: %2</translation>
    </message>
</context>
<context>
    <name>SchemeReader</name>
    <message>
        <source>Имя %1 носят несколько элементов: ссылки по нему ведут к первому</source>
        <translation>Several elements are named %1: links by this name lead to the first</translation>
    </message>
    <message>
        <source>Имя %1 носят несколько соединителей: ссылки по нему ведут к первому</source>
        <translation>Several connectors are named %1: links by this name lead to the first</translation>
    </message>
    <message>
        <source>Чтение секции примитивов...</source>
        <translation>Reading the primitives section...</translation>
    </message>
    <message>
        <source>Вставка примитивов...</source>
        <translation>Pasting primitives...</translation>
    </message>
    <message>
        <source>Чтение секции взаимосвязей...</source>
        <translation>Reading the links section...</translation>
    </message>
    <message>
        <source>Расстановка взаимосвязей...</source>
        <translation>Setting up links...</translation>
    </message>
    <message>
        <source>Попытка создания соединителя недопустимого типа</source>
        <translation>Attempt to create a connector of an invalid kind</translation>
    </message>
    <message>
        <source>Попытка создания элемента недопустимого типа</source>
        <translation>Attempt to create an element of an invalid kind</translation>
    </message>
    <message>
        <source>Нет секции %1: файл пуст или оборван</source>
        <translation>No section %1: the file is empty or cut short</translation>
    </message>
    <message>
        <source>Нет секции %1: файл оборван</source>
        <translation>No section %1: the file is cut short</translation>
    </message>
    <message>
        <source>Нет записи ссылок примитива [%1]</source>
        <translation>No link record for primitive [%1]</translation>
    </message>
    <message>
        <source>Нет записей ссылок ещё у %1 примитивов</source>
        <translation>%1 more primitives have no link records</translation>
    </message>
    <message>
        <source>Примитив вида [%1] записан без имени: ему дано имя [%2]</source>
        <translation>A primitive of kind [%1] was written without a name: it was named [%2]</translation>
    </message>
    <message>
        <source>Имя %1 носят примитив и запись вида, которого нет в библиотеке: ссылки по нему ведут к примитиву</source>
        <translation>A primitive and a record of a kind the library lacks are both named %1: links by this name lead to the primitive</translation>
    </message>
    <message>
        <source>%1: это имя носят и элемент, и соединитель</source>
        <translation>%1: both an element and a connector have this name</translation>
    </message>
    <message>
        <source>Неизвестная секция [%1]...</source>
        <translation>Unknown section [%1]...</translation>
    </message>
    <message>
        <source>Неучтенная строка [%1]</source>
        <translation>Unexpected line [%1]</translation>
    </message>
    <message>
        <source>Неверно задана базовая координата [%1]</source>
        <translation>Invalid base coordinate [%1]</translation>
    </message>
    <message>
        <source>Неизвестный тип примитива [%1]</source>
        <translation>Unknown primitive kind [%1]</translation>
    </message>
    <message>
        <source>Не могу создать соединитель [%1]</source>
        <translation>Cannot create connector [%1]</translation>
    </message>
    <message>
        <source>Не могу создать элемент [%1]</source>
        <translation>Cannot create element [%1]</translation>
    </message>
    <message>
        <source>пометка %1</source>
        <translation>mark %1</translation>
    </message>
    <message>
        <source>Определение ссылок несуществующего примитива [%1]</source>
        <translation>Links defined for a primitive that does not exist [%1]</translation>
    </message>
    <message>
        <source>Ссылка примитива [%1] на несуществующий примитив [%2]</source>
        <translation>Primitive [%1] links to a primitive that does not exist [%2]</translation>
    </message>
    <message>
        <source>Ссылки примитива [%1] оборваны: файл оборван</source>
        <translation>The links of primitive [%1] are cut off: the file is cut short</translation>
    </message>
</context>
<context>
    <name>SchemeText</name>
    <message>
        <source>Недопустимый класс</source>
        <translation>Invalid class</translation>
    </message>
    <message>
        <source>Поиск границ</source>
        <translation>Finding bounds</translation>
    </message>
    <message>
        <source>Недопустимый объект!</source>
        <translation>Invalid object!</translation>
    </message>
    <message>
        <source>Копирование</source>
        <translation>Copying</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Выделение пустого объекта!</source>
        <translation>Selecting a null object!</translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Снятие выделения: недопустимый объект!</source>
        <translation>Deselecting: invalid object!</translation>
    </message>
    <message>
        <source>Снятие выделения</source>
        <translation>Deselection</translation>
    </message>
    <message>
        <source>Выделение всех примитивов...</source>
        <translation>Selecting all primitives...</translation>
    </message>
    <message>
        <source>Выделение объекта недопустимого класса: %1</source>
        <translation>Selecting an object of an invalid class: %1</translation>
    </message>
    <message>
        <source>Выбрано примитивов: %1</source>
        <translation>Primitives selected: %1</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Сводка создана</source>
        <translation>Summary created</translation>
    </message>
    <message>
        <source>Формирование сводки...</source>
        <translation>Building the summary...</translation>
    </message>
    <message>
        <source>Ошибка создания сводки</source>
        <translation>Error creating the summary</translation>
    </message>
    <message>
        <source>%1 МЭК</source>
        <translation>%1 IEC</translation>
    </message>
    <message>
        <source>Слишком много параметров ключа сводки [%1]</source>
        <translation>Too many parameters in the summary key [%1]</translation>
    </message>
    <message>
        <source>Сводка [%1]</source>
        <translation>Summary [%1]</translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>(не определен)</source>
        <translation>(not defined)</translation>
    </message>
    <message>
        <source>(нет столбцов)</source>
        <translation>(no columns)</translation>
    </message>
    <message>
        <source>Толщина вертикальных линий должна быть от 0 до %1 пикселей (введено %2)</source>
        <translation>The width of vertical lines must be from 0 to %1 pixels (entered: %2)</translation>
    </message>
    <message>
        <source>Толщина горизонтальных линий должна быть от 0 до %1 пикселей (введено %2)</source>
        <translation>The width of horizontal lines must be from 0 to %1 pixels (entered: %2)</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>табуляция разделяет ячейки файла шаблона</source>
        <translation>a tab separates the cells of a template file</translation>
    </message>
    <message>
        <source>ячейка не может начинаться с пробела</source>
        <translation>a cell cannot begin with a space</translation>
    </message>
    <message>
        <source>ячейка не может начинаться с «;»: так в файле начинается комментарий</source>
        <translation>a cell cannot begin with “;”: a comment begins so in the file</translation>
    </message>
    <message>
        <source>Не могу открыть шаблон %1<byte value="xd"/>%2</source>
        <translation>Cannot open the template %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Ошибка %1<byte value="xd"/>Не могу открыть шаблон %2<byte value="xd"/>Создать новый? </source>
        <translation>Error %1<byte value="xd"/>Cannot open the template %2<byte value="xd"/>Create a new one? </translation>
    </message>
    <message>
        <source>Не могу создать шаблон %1<byte value="xd"/>%2</source>
        <translation>Cannot create the template %1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Шаблон, строка %1, %2: %3</source>
        <translation>Template, row %1, %2: %3</translation>
    </message>
    <message>
        <source>Шаблон не сохранен.<byte value="xd"/>%1</source>
        <translation>The template was not saved.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Сохранить шаблон?<byte value="xd"/>(%1)</source>
        <translation>Save the template?<byte value="xd"/>(%1)</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>файл больше %1 МБ</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>символьная ссылка %1 принадлежит другому пользователю и лежит в общей папке с битом закрепления</source>
        <translation>the symbolic link %1 belongs to another user and lies in a shared folder with the sticky bit</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Определение меток...</source>
        <translation>Naming primitives...</translation>
    </message>
    <message>
        <source>Копирование примитивов...</source>
        <translation>Copying primitives...</translation>
    </message>
    <message>
        <source>Примитивы скопированы</source>
        <translation>Primitives copied</translation>
    </message>
</context>
<context>
    <name>TypedText</name>
    <message>
        <source>текст должен умещаться в одну строку (перевод строки записать нельзя)</source>
        <translation>the text must fit on one line (a line break cannot be written)</translation>
    </message>
    <message>
        <source>символ %1 нельзя записать в файл схемы (кодировка 1251); можно написать: «%2»</source>
        <translation>the character %1 cannot be written to a scheme file (code page 1251); you may write: “%2”</translation>
    </message>
    <message>
        <source>символы %1 нельзя записать в файл схемы (кодировка 1251); можно написать: «%2»</source>
        <translation>the characters %1 cannot be written to a scheme file (code page 1251); you may write: “%2”</translation>
    </message>
    <message>
        <source>символ %1 нельзя записать в файл схемы (кодировка 1251)</source>
        <translation>the character %1 cannot be written to a scheme file (code page 1251)</translation>
    </message>
    <message>
        <source>символы %1 нельзя записать в файл схемы (кодировка 1251)</source>
        <translation>the characters %1 cannot be written to a scheme file (code page 1251)</translation>
    </message>
    <message>
        <source>Шрифт «%1»: %2</source>
        <translation>Font “%1”: %2</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Перемещение вывода</source>
        <translation>Moving a pin</translation>
    </message>
    <message>
        <source>Перемещение сегмента</source>
        <translation>Moving a segment</translation>
    </message>
    <message>
        <source>Перемещение метки</source>
        <translation>Moving a mark</translation>
    </message>
    <message>
        <source>Возврат действия</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Выполнение действия</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Загрузка схемы</source>
        <translation>Loading the scheme</translation>
    </message>
    <message>
        <source>Создание примитива</source>
        <translation>Creating a primitive</translation>
    </message>
    <message>
        <source>Создание нескольких примитивов</source>
        <translation>Creating several primitives</translation>
    </message>
    <message>
        <source>Перемещение примитива</source>
        <translation>Moving a primitive</translation>
    </message>
    <message>
        <source>Перемещение нескольких примитивов</source>
        <translation>Moving several primitives</translation>
    </message>
    <message>
        <source>Изменение свойств примитива</source>
        <translation>Changing the properties of a primitive</translation>
    </message>
    <message>
        <source>Изменение свойств нескольких примитивов</source>
        <translation>Changing the properties of several primitives</translation>
    </message>
    <message>
        <source>Удаление примитива</source>
        <translation>Deleting a primitive</translation>
    </message>
    <message>
        <source>Удаление нескольких примитивов</source>
        <translation>Deleting several primitives</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Действие над ничем</source>
        <translation>Action on nothing</translation>
    </message>
    <message>
        <source>Регистрация объекта</source>
        <translation>Object registration</translation>
    </message>
    <message>
        <source>Недопустимый объект!</source>
        <translation>Invalid object!</translation>
    </message>
    <message>
        <source>Дамп свойств</source>
        <translation>Property dump</translation>
    </message>
    <message>
        <source>Не задан указатель на координату перемещения</source>
        <translation>No move offset given</translation>
    </message>
    <message>
        <source>Попытка запомнить недопустимое действие</source>
        <translation>Attempt to record an invalid action</translation>
    </message>
    <message>
        <source>Чтение свойств...</source>
        <translation>Reading properties...</translation>
    </message>
    <message>
        <source>Отмена перемещения: нет &quot;,&quot;</source>
        <translation>Undoing a move: no &quot;,&quot;</translation>
    </message>
    <message>
        <source>Отмена перемещения: Prim=nil</source>
        <translation>Undoing a move: Prim=nil</translation>
    </message>
    <message>
        <source>Коррекция взаимосвязей...</source>
        <translation>Correcting links...</translation>
    </message>
    <message>
        <source>Попытка вспомнить недопустимое действие</source>
        <translation>Attempt to replay an invalid action</translation>
    </message>
    <message>
        <source>Сбой отмены действия</source>
        <translation>Undo failed</translation>
    </message>
    <message>
        <source>Выбрано действий: %1</source>
        <translation>Actions chosen: %1</translation>
    </message>
    <message>
        <source>Ошибка регистрации объекта класса: %1</source>
        <translation>Error registering an object of class: %1</translation>
    </message>
    <message>
        <source>Чтение свойств: неизвестный объект [%1]</source>
        <translation>Reading properties: unknown object [%1]</translation>
    </message>
    <message>
        <source>Чтение свойств: незарегистрированный объект [%1]</source>
        <translation>Reading properties: unregistered object [%1]</translation>
    </message>
    <message>
        <source>Повтор: %1...</source>
        <translation>Redo: %1...</translation>
    </message>
    <message>
        <source>Отмена: %1...</source>
        <translation>Undo: %1...</translation>
    </message>
    <message>
        <source>%1 повторено</source>
        <translation>%1 redone</translation>
    </message>
    <message>
        <source>%1 отменено</source>
        <translation>%1 undone</translation>
    </message>
</context>
<context>
    <name>Wire</name>
    <message>
        <source>Обращение к несуществующему куску провода %1</source>
        <translation>Access to wire segment %1, which does not exist</translation>
    </message>
</context>
</TS>
