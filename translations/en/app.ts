<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ColorDepth</name>
    <message>
        <source>(цвета экрана)</source>
        <translation>(screen colours)</translation>
    </message>
    <message>
        <source>1 бит (2 цвета)</source>
        <translation>1 bit (2 colours)</translation>
    </message>
    <message>
        <source>4 бита (16 цветов)</source>
        <translation>4 bits (16 colours)</translation>
    </message>
    <message>
        <source>8 бит (256 цветов)</source>
        <translation>8 bits (256 colours)</translation>
    </message>
    <message>
        <source>15 бит</source>
        <translation>15 bits</translation>
    </message>
    <message>
        <source>16 бит</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>24 бит</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>32 бит</source>
        <translation>32 bits</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Создание, открытие, сохранение и печать схем или выход</source>
        <translation>Create, open, save and print schemes, or exit</translation>
    </message>
    <message>
        <source>П&amp;равка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Отмена, копирование, выделение, удаление, замена и поиск</source>
        <translation>Undo, copy, select, delete, replace and find</translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>Анализ схемы на уставки защит, потери напряжения, сводки по примитивам</source>
        <translation>Check the scheme&apos;s protective device settings and voltage losses, summaries of primitives</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Панели инструментов, окна</source>
        <translation>Toolbars, windows</translation>
    </message>
    <message>
        <source>&amp;Опции</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Настройки редактора, библиотеки, средств анализа, схемы</source>
        <translation>Settings of the editor, the library, the analysis and the scheme</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Новый</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Создает новую схему</source>
        <translation>Creates a new scheme</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Открывает схему</source>
        <translation>Opens a scheme</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохраняет схему</source>
        <translation>Saves the scheme</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Сохраняет схему в заданном формате</source>
        <translation>Saves the scheme in the chosen format</translation>
    </message>
    <message>
        <source>&amp;DXF...</source>
        <translation>&amp;DXF...</translation>
    </message>
    <message>
        <source>Сохраняет схему как чертеж DXF для программ САПР</source>
        <translation>Saves the scheme as a DXF drawing for CAD programs</translation>
    </message>
    <message>
        <source>&amp;SVG...</source>
        <translation>&amp;SVG...</translation>
    </message>
    <message>
        <source>Сохраняет схему как векторный рисунок SVG</source>
        <translation>Saves the scheme as an SVG vector picture</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Закрывает схему</source>
        <translation>Closes the scheme</translation>
    </message>
    <message>
        <source>Н&amp;астройка печати...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>Изменяет параметры печати</source>
        <translation>Changes the print settings</translation>
    </message>
    <message>
        <source>П&amp;росмотр...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>Отображает страницы так, как они будут напечатаны</source>
        <translation>Shows the pages as they will be printed</translation>
    </message>
    <message>
        <source>&amp;Печать...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Печатает схему</source>
        <translation>Prints the scheme</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Завершает программу с запросом о сохранении схемы</source>
        <translation>Ends the program, asking to save changed schemes</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Отменяет последнюю операцию</source>
        <translation>Undoes the last operation</translation>
    </message>
    <message>
        <source>&amp;Возврат</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Возвращает последнюю отмененную операцию</source>
        <translation>Redoes the last undone operation</translation>
    </message>
    <message>
        <source>&amp;История...</source>
        <translation>&amp;History...</translation>
    </message>
    <message>
        <source>Показывает список последних команд</source>
        <translation>Shows the list of the last commands</translation>
    </message>
    <message>
        <source>В&amp;ырезать</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Вырезает выделение и помещает его в буфер обмена</source>
        <translation>Cuts the selection and puts it on the clipboard</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Копирует выделение в буфер обмена</source>
        <translation>Copies the selection to the clipboard</translation>
    </message>
    <message>
        <source>В&amp;ставить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Вставляет содержимое буфера обмена в точку ввода</source>
        <translation>Pastes the clipboard at the insertion point</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Удаляет выделение</source>
        <translation>Deletes the selection</translation>
    </message>
    <message>
        <source>Выделить вс&amp;е</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Выделяет все примитивы схемы</source>
        <translation>Selects every primitive of the scheme</translation>
    </message>
    <message>
        <source>&amp;Найти...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>Ищет примитив по наименованию или обозначению</source>
        <translation>Finds a primitive by its name or designation</translation>
    </message>
    <message>
        <source>Найти &amp;далее</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Переходит к следующему найденному примитиву</source>
        <translation>Goes to the next primitive found</translation>
    </message>
    <message>
        <source>&amp;Взаимосвязи</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Проверяет корректность ссылок примитивов друг на друга</source>
        <translation>Checks that the primitives refer to each other correctly</translation>
    </message>
    <message>
        <source>&amp;Защита</source>
        <translation>&amp;Protection</translation>
    </message>
    <message>
        <source>Проверяет правильность уставок защиты</source>
        <translation>Checks the settings of the protective devices</translation>
    </message>
    <message>
        <source>&amp;Напряжение</source>
        <translation>&amp;Voltage</translation>
    </message>
    <message>
        <source>Проверяет допустимость потерь напряжения</source>
        <translation>Checks that the voltage losses are acceptable</translation>
    </message>
    <message>
        <source>К&amp;омплексный...</source>
        <translation>Co&amp;mprehensive...</translation>
    </message>
    <message>
        <source>Производит заданный анализ</source>
        <translation>Runs the chosen checks</translation>
    </message>
    <message>
        <source>&amp;Кабели</source>
        <translation>&amp;Cables</translation>
    </message>
    <message>
        <source>Выводит сводку по кабелям</source>
        <translation>Shows the cable journal</translation>
    </message>
    <message>
        <source>&amp;Токи КЗ</source>
        <translation>&amp;Short-Circuit Currents</translation>
    </message>
    <message>
        <source>Выводит сводку по точкам короткого замыкания</source>
        <translation>Shows the summary of the short-circuit points</translation>
    </message>
    <message>
        <source>&amp;Сводка текущего...</source>
        <translation>Kind S&amp;ummary...</translation>
    </message>
    <message>
        <source>Выводит сводку по примитивам заданного вида</source>
        <translation>Shows the summary of the primitives of a chosen kind</translation>
    </message>
    <message>
        <source>&amp;Панель инструментов</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Включает или выключает панель инструментов</source>
        <translation>Shows or hides the toolbar</translation>
    </message>
    <message>
        <source>&amp;Статус строка</source>
        <translation>Status &amp;Bar</translation>
    </message>
    <message>
        <source>Включает или выключает статус строку</source>
        <translation>Shows or hides the status bar</translation>
    </message>
    <message>
        <source>Пали&amp;тра</source>
        <translation>Pa&amp;lette</translation>
    </message>
    <message>
        <source>Включает или выключает палитру примитивов с их изображениями</source>
        <translation>Shows or hides the palette of primitives with their pictures</translation>
    </message>
    <message>
        <source>&amp;Масштаб 100 %</source>
        <translation>Zoom &amp;100 %</translation>
    </message>
    <message>
        <source>Показывает схему в натуральную величину</source>
        <translation>Shows the scheme at its actual size</translation>
    </message>
    <message>
        <source>Ув&amp;еличить</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>Увеличивает масштаб схемы</source>
        <translation>Enlarges the scheme</translation>
    </message>
    <message>
        <source>Уме&amp;ньшить</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>Уменьшает масштаб схемы</source>
        <translation>Reduces the scheme</translation>
    </message>
    <message>
        <source>По ра&amp;змеру окна</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>Показывает всю схему в окне</source>
        <translation>Shows the whole scheme in the window</translation>
    </message>
    <message>
        <source>В&amp;ыделенное</source>
        <translation>Zoom to &amp;Selection</translation>
    </message>
    <message>
        <source>Показывает выделенные примитивы во все окно</source>
        <translation>Shows the selected primitives across the whole window</translation>
    </message>
    <message>
        <source>&amp;Каскад</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Размещает окна каскадом</source>
        <translation>Arranges the windows in a cascade</translation>
    </message>
    <message>
        <source>С&amp;верху вниз</source>
        <translation>Tile Top to Botto&amp;m</translation>
    </message>
    <message>
        <source>Размещает окна сверху вниз</source>
        <translation>Arranges the windows from top to bottom</translation>
    </message>
    <message>
        <source>С&amp;лева направо</source>
        <translation>Tile Left to Ri&amp;ght</translation>
    </message>
    <message>
        <source>Размещает окна слева направо</source>
        <translation>Arranges the windows from left to right</translation>
    </message>
    <message>
        <source>&amp;Упорядочить</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>Упорядочивает значки свернутых окон</source>
        <translation>Arranges the icons of the minimized windows</translation>
    </message>
    <message>
        <source>&amp;Освежить</source>
        <translation>&amp;Repaint</translation>
    </message>
    <message>
        <source>Перерисовывает экран</source>
        <translation>Repaints the screen</translation>
    </message>
    <message>
        <source>О&amp;бновить поля</source>
        <translation>Update Fi&amp;elds</translation>
    </message>
    <message>
        <source>Переопределяет содержание меток и таблиц</source>
        <translation>Recomputes the contents of the marks and tables</translation>
    </message>
    <message>
        <source>&amp;Редактор...</source>
        <translation>&amp;Editor...</translation>
    </message>
    <message>
        <source>Изменяет настройки редактора схемы</source>
        <translation>Changes the settings of the scheme editor</translation>
    </message>
    <message>
        <source>&amp;Библиотека...</source>
        <translation>Li&amp;brary...</translation>
    </message>
    <message>
        <source>Определяет файлы библиотеки примитивов</source>
        <translation>Chooses the files of the primitive library</translation>
    </message>
    <message>
        <source>&amp;Анализатор...</source>
        <translation>&amp;Analyser...</translation>
    </message>
    <message>
        <source>Изменяет настройку средств анализа схемы</source>
        <translation>Changes the settings of the scheme checks</translation>
    </message>
    <message>
        <source>&amp;Язык...</source>
        <translation>&amp;Language...</translation>
    </message>
    <message>
        <source>Выбирает язык интерфейса программы</source>
        <translation>Chooses the language of the program&apos;s interface</translation>
    </message>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Показывает содержание справки</source>
        <translation>Shows the contents of the user guide</translation>
    </message>
    <message>
        <source>&amp;Поиск темы...</source>
        <translation>&amp;Search for a Topic...</translation>
    </message>
    <message>
        <source>Ищет указанный раздел справки</source>
        <translation>Searches the user guide for a topic</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Показывает сведения о программе и разработчике</source>
        <translation>Shows information about the program and its developers</translation>
    </message>
    <message>
        <source>&amp;Экспорт</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>Сохраняет схему как чертеж для других программ</source>
        <translation>Saves the scheme as a drawing for other programs</translation>
    </message>
</context>
<context>
    <name>LibraryOptions</name>
    <message>
        <source>в ней не определено ни одного вида</source>
        <translation>it defines no kind</translation>
    </message>
    <message>
        <source>файл не прочитан</source>
        <translation>the file was not read</translation>
    </message>
    <message>
        <source>Библиотека не перечитана:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Остается загруженная библиотека %2 (определено видов: %3).</source>
        <translation>The library was not reloaded:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The loaded library %2 stays (kinds defined: %3).</translation>
    </message>
    <message>
        <source>Библиотека</source>
        <translation>Library</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Схемы (*.%1)</source>
        <translation>Schemes (*.%1)</translation>
    </message>
    <message>
        <source>Рисунки (*.bmp)</source>
        <translation>Pictures (*.bmp)</translation>
    </message>
    <message>
        <source>Чертежи DXF (*.dxf)</source>
        <translation>DXF drawings (*.dxf)</translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg)</source>
        <translation>SVG pictures (*.svg)</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Слишком много страниц для печати: %1 (не более %2)</source>
        <translation>Too many pages to print: %1 (at most %2)</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>Масштаб: %1 %</source>
        <translation>Scale: %1 %</translation>
    </message>
    <message>
        <source>Область печати: %1 x %2 мм</source>
        <translation>Printable area: %1 x %2 mm</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Расчет однолинейных схем электроснабжения</source>
        <translation>Calculation of single-line power-supply diagrams</translation>
    </message>
    <message>
        <source>Схема %1 не найдена</source>
        <translation>Scheme %1 not found</translation>
    </message>
    <message>
        <source>Главная форма не найдена.<byte value="xd"/>
Схему %1 не удалось загрузить</source>
        <translation>The main window was not found.<byte value="xd"/>
Scheme %1 could not be loaded</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Схема %1 не была сохранена: программа завершилась, не закрыв ее.<byte value="xd"/>
Копия схемы записана %2.<byte value="xd"/>
<byte value="xd"/>
Открыть копию как измененную схему?<byte value="xd"/>
(Нет - удалить копию, Отмена - спросить при следующем запуске)</source>
        <translation>Scheme %1 was not saved: the program ended without closing it.<byte value="xd"/>
A copy of the scheme was written %2.<byte value="xd"/>
<byte value="xd"/>
Open the copy as a changed scheme?<byte value="xd"/>
(No - delete the copy, Cancel - ask at the next start)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Ошибка чтения файла настроек %1<byte value="xd"/>
строка %2: %3<byte value="xd"/>
Неверное целое значение ключа %4</source>
        <translation>Error reading the settings file %1<byte value="xd"/>
line %2: %3<byte value="xd"/>
Invalid integer value of the key %4</translation>
    </message>
</context>
<context>
    <name>WorkFiles</name>
    <message>
        <source>Открывает %1</source>
        <translation>Opens %1</translation>
    </message>
</context>
<context>
    <name>velmora::AboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Редактор и калькулятор однолинейных схем сетей электроснабжения</source>
        <translation>Editor and calculator of single-line diagrams of power-supply networks</translation>
    </message>
</context>
<context>
    <name>velmora::EditorOptionsDialog</name>
    <message>
        <source>Редактор</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Соединитель</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>&amp;Толщина линии</source>
        <translation>Line &amp;width</translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Пока&amp;зывать</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>Элемент</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Таскать &amp;с соединителями</source>
        <translation>Dra&amp;g with wires</translation>
    </message>
    <message>
        <source>&amp;Удалять с соединителями</source>
        <translation>&amp;Delete with wires</translation>
    </message>
    <message>
        <source>Толщина &amp;линии</source>
        <translation>Li&amp;ne width</translation>
    </message>
    <message>
        <source>Шрифты</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>&amp;Метки...</source>
        <translation>&amp;Marks...</translation>
    </message>
    <message>
        <source>&amp;Надписи...</source>
        <translation>&amp;Inscriptions...</translation>
    </message>
    <message>
        <source>Показать &amp;разбивку страниц</source>
        <translation>Show the &amp;page grid</translation>
    </message>
    <message>
        <source> мин</source>
        <translation> min</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Как часто измененные схемы копируются для восстановления после сбоя</source>
        <translation>How often changed schemes are copied for recovery after a crash</translation>
    </message>
    <message>
        <source>&amp;История команд</source>
        <translation>&amp;Undo steps</translation>
    </message>
    <message>
        <source>&amp;Автосохранение</source>
        <translation>&amp;Autosave</translation>
    </message>
    <message>
        <source>Цвет точек КЗ</source>
        <translation>Short-circuit point colour</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>&amp;Глубина цвета сохраняемого рисунка</source>
        <translation>Colour dep&amp;th of saved pictures</translation>
    </message>
</context>
<context>
    <name>velmora::KindPalette</name>
    <message>
        <source>Палитра</source>
        <translation>Palette</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation>The language changes at the next start of the program.</translation>
    </message>
</context>
<context>
    <name>velmora::LibraryOptionsDialog</name>
    <message>
        <source>Библиотека</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Выбрать...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>П&amp;еречитать</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>П&amp;уть к шаблонам и ББФ</source>
        <translation>&amp;Path to the templates and the base library file</translation>
    </message>
    <message>
        <source>&amp;Базовый библиотечный файл</source>
        <translation>&amp;Base library file</translation>
    </message>
    <message>
        <source>Базовый библиотечный файл</source>
        <translation>Base library file</translation>
    </message>
    <message>
        <source>ББФ (*.ini)</source>
        <translation>Base library files (*.ini)</translation>
    </message>
    <message>
        <source>ББФ (*)</source>
        <translation>Base library files (*)</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Группа примитивов</source>
        <translation>Primitive group</translation>
    </message>
    <message>
        <source>Выбор группы примитивов</source>
        <translation>Chooses the group of primitives</translation>
    </message>
    <message>
        <source>Вид примитива</source>
        <translation>Primitive kind</translation>
    </message>
    <message>
        <source>Выбор вида примитива</source>
        <translation>Chooses the kind of primitive</translation>
    </message>
    <message>
        <source>Не могу открыть схему %1:<byte value="xd"/>
%2</source>
        <translation>Cannot open scheme %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Открытие схемы</source>
        <translation>Opening a scheme</translation>
    </message>
    <message>
        <source>Схема %1 передана без полного пути к файлу и не открыта</source>
        <translation>Scheme %1 was handed over without the full path of its file and was not opened</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Сохранение</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Файл %1 открыт в другом окне.<byte value="xd"/>
Закройте его или выберите другое имя.</source>
        <translation>File %1 is open in another window.<byte value="xd"/>
Close it or choose another name.</translation>
    </message>
    <message>
        <source>Экспорт в DXF</source>
        <translation>Export to DXF</translation>
    </message>
    <message>
        <source>Экспорт в SVG</source>
        <translation>Export to SVG</translation>
    </message>
    <message>
        <source>Не удалось записать список последних файлов %1<byte value="xd"/>
%2</source>
        <translation>Could not write the list of recent files %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Открытие старого файла</source>
        <translation>Opening a recent file</translation>
    </message>
    <message>
        <source>Не могу открыть %1.<byte value="xd"/>
Возможно файл перемещен. Хотите его найти самостоятельно?</source>
        <translation>Cannot open %1.<byte value="xd"/>
The file may have been moved. Do you want to find it yourself?</translation>
    </message>
    <message>
        <source>Применение настроек редактора...</source>
        <translation>Applying the editor settings...</translation>
    </message>
    <message>
        <source>Не удалось записать копию схемы %1 для восстановления в %2: %3</source>
        <translation>Could not write the recovery copy of scheme %1 to %2: %3</translation>
    </message>
    <message>
        <source>Восстановление схемы</source>
        <translation>Scheme recovery</translation>
    </message>
    <message>
        <source>Не могу прочитать копию %1</source>
        <translation>Cannot read the copy %1</translation>
    </message>
</context>
<context>
    <name>velmora::StatusPanel</name>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Токи КЗ: %1</source>
        <translation>Short-circuit currents: %1</translation>
    </message>
    <message>
        <source>Библиотека примитивов не подключена</source>
        <translation>No primitive library is loaded</translation>
    </message>
</context>
</TS>
