<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Assembly</name>
    <message>
        <source>Не удалось создать сборку!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пустой указатель элемента!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calc</name>
    <message>
        <source>Источник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Трансформатор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кабель</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Deletion</name>
    <message>
        <source>Удаление примитивов...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примитивы удалены</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldRefresh</name>
    <message>
        <source>Обновление меток и таблиц...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поля обновлены</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Insertion</name>
    <message>
        <source>Нет установленных типов примитивов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Непонятное имя типа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать сборку можно только на базе элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попытка создания примитива неизвестного типа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начинать нужно с выхода элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало провода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нельзя соединить два выхода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец провода</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelDialog</name>
    <message>
        <source>Метка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись: введите текст; пустую надпись не видно на схеме, и её нельзя выбрать</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Прочее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Надпись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Абзац</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рамка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виды не определены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка библиотеки...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком много пометок</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>Игнорировать|Обнулить|Удалить|Исправить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игнорировать|Обнулить|Исправить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>===Проверка взаимосвязей===</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Односторонняя ссылка элемента на провод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Односторонняя ссылка элемента на элемент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обнулена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вывод удален</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>игнорирована</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТКЗ соединителя занята!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТКЗ соединителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>соединитель занят!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свободное начало</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>свободный конец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на ближайший: начало</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на ближайший: конец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все входы заняты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сослан на вход элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавлен вход элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавлен выход элемента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Односторонняя ссылка провода на элемент</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameRule</name>
    <message>
        <source>имя не может быть пустым</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя должно умещаться в одну строку, без управляющих символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя не может начинаться или кончаться пробелом</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Primitive</name>
    <message>
        <source>Имя не может быть пустым: по нему файл схемы связывает примитивы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadReport</name>
    <message>
        <source>вид не определен в библиотеке, запись сохранена: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>параметр или пометка не определены в библиотеке, строка сохранена: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение не прочитано, в расчете 0, текст сохранен: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя не годится для нового примитива, оставлено как в файле: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка в файле: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема прочитана с ошибками: она отличается от своего файла.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибки в файле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примитивы видов, которых нет в библиотеке, сохранены без изменений и будут записаны обратно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строки параметров и пометок, которых нет в библиотеке, сохранены без изменений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения, которые не удалось прочитать, сохранены как в файле (в расчете они равны 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имена, которые программа не дала бы новому примитиву, оставлены как в файле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема загружена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSave</name>
    <message>
        <source>Сохранение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось создать книгу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нечего сохранять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символы, которых нет в кодовой странице 1251, записаны как &quot;?&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemeEditor</name>
    <message>
        <source>Предостережение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изм</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemeFile</name>
    <message>
        <source>Сохранение взаимосвязей...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранение примитивов...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема сохранена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символы, которых нет в кодировке файла, записаны как &quot;?&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытие файла...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл только для чтения. Сохранить всё равно?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemeReader</name>
    <message>
        <source>Имя %1 носят несколько элементов: ссылки по нему ведут к первому</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя %1 носят несколько соединителей: ссылки по нему ведут к первому</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтение секции примитивов...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставка примитивов...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтение секции взаимосвязей...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстановка взаимосвязей...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попытка создания соединителя недопустимого типа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попытка создания элемента недопустимого типа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemeText</name>
    <message>
        <source>Недопустимый класс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск границ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недопустимый объект!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копирование</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Выделение пустого объекта!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снятие выделения: недопустимый объект!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снятие выделения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделение всех примитивов...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Сводка создана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формирование сводки...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка создания сводки</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableEdit</name>
    <message>
        <source>(не определен)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(нет столбцов)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>табуляция разделяет ячейки файла шаблона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ячейка не может начинаться с пробела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ячейка не может начинаться с «;»: так в файле начинается комментарий</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Определение меток...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копирование примитивов...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примитивы скопированы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Перемещение вывода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемещение сегмента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемещение метки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возврат действия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнение действия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка схемы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создание примитива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создание нескольких примитивов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемещение примитива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перемещение нескольких примитивов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение свойств примитива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение свойств нескольких примитивов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаление примитива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаление нескольких примитивов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действие над ничем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрация объекта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недопустимый объект!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дамп свойств</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не задан указатель на координату перемещения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попытка запомнить недопустимое действие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чтение свойств...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена перемещения: нет &quot;,&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена перемещения: Prim=nil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коррекция взаимосвязей...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попытка вспомнить недопустимое действие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбой отмены действия</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
