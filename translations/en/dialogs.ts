<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DialogButtons</name>
    <message>
        <source>О&amp;К</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Помо&amp;щь</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>ReportSave</name>
    <message>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Табулированный текст (*.txt)</source>
        <translation>Tab-separated text (*.txt)</translation>
    </message>
    <message>
        <source>Книга Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV для электронных таблиц (*.csv)</source>
        <translation>CSV for spreadsheets (*.csv)</translation>
    </message>
</context>
<context>
    <name>velmora::AlignmentGroup</name>
    <message>
        <source>Выравнивание</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>В&amp;лево</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>По &amp;центру</source>
        <translation>C&amp;enter</translation>
    </message>
    <message>
        <source>Вп&amp;раво</source>
        <translation>&amp;Right</translation>
    </message>
</context>
<context>
    <name>velmora::AssemblyDialog</name>
    <message>
        <source>Сборка</source>
        <translation>Assembly</translation>
    </message>
    <message>
        <source>&amp;Число ячеек</source>
        <translation>&amp;Number of cells</translation>
    </message>
    <message>
        <source>Целое число от %1 до %2 пикселей</source>
        <translation>An integer from %1 to %2 pixels</translation>
    </message>
    <message>
        <source>О&amp;тступ (пикс)</source>
        <translation>O&amp;ffset (px)</translation>
    </message>
    <message>
        <source>Расположение</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Вп&amp;раво</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>В&amp;лево</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>В&amp;низ</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>В&amp;верх</source>
        <translation>&amp;Up</translation>
    </message>
</context>
<context>
    <name>velmora::ColumnChoiceDialog</name>
    <message>
        <source>Столбцы сводки [%1]</source>
        <translation>Summary columns [%1]</translation>
    </message>
</context>
<context>
    <name>velmora::ColumnChoiceModel</name>
    <message>
        <source>П</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Identifier</translation>
    </message>
</context>
<context>
    <name>velmora::FindDialog</name>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&amp;Наименование или обозначение:</source>
        <translation>&amp;Name or designation:</translation>
    </message>
    <message>
        <source>&amp;Перейти</source>
        <translation>&amp;Go to</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Ничего не найдено</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Найдено: %1, показаны первые %2</source>
        <translation>Found: %1, the first %2 shown</translation>
    </message>
    <message>
        <source>Найдено: %1</source>
        <translation>Found: %1</translation>
    </message>
</context>
<context>
    <name>velmora::FrameDialog</name>
    <message>
        <source>Рамка</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Тип линии</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>velmora::HistoryDialog</name>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Выбрано действий: 0</source>
        <translation>Actions selected: 0</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>velmora::ImageDialog</name>
    <message>
        <source>Рисунки (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Про&amp;листать</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Авторазмер</source>
        <translation>&amp;Auto size</translation>
    </message>
    <message>
        <source>По &amp;центру</source>
        <translation>Cen&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Растянуть</source>
        <translation>&amp;Stretch</translation>
    </message>
</context>
<context>
    <name>velmora::KindDialog</name>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Группа примитивов</source>
        <translation>Group of primitives</translation>
    </message>
    <message>
        <source>Выбор группы примитивов</source>
        <translation>Choose the group of primitives</translation>
    </message>
    <message>
        <source>Вид примитива</source>
        <translation>Kind of primitive</translation>
    </message>
    <message>
        <source>Выбор вида примитива</source>
        <translation>Choose the kind of primitive</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>&amp;Вид:</source>
        <translation>&amp;Kind:</translation>
    </message>
</context>
<context>
    <name>velmora::LabelDialog</name>
    <message>
        <source>&amp;Показывать</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Вертикально</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Шрифт...</source>
        <translation>&amp;Font...</translation>
    </message>
</context>
<context>
    <name>velmora::MarksDialog</name>
    <message>
        <source>Д</source>
        <translation>E</translation>
    </message>
    <message>
        <source>П</source>
        <translation>S</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Маска</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Показ</source>
        <translation>Shown as</translation>
    </message>
</context>
<context>
    <name>velmora::PageSetupDialog</name>
    <message>
        <source>Настройка печати</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Поля (см)</source>
        <translation>Margins (cm)</translation>
    </message>
    <message>
        <source>С&amp;лева</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>Сп&amp;рава</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>С&amp;верху</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>С&amp;низу</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>Печ&amp;атать линию отреза</source>
        <translation>&amp;Print the cut line</translation>
    </message>
    <message>
        <source>&amp;Глубина цвета печати</source>
        <translation>Print color &amp;depth</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Область печати</source>
        <translation>Printable area</translation>
    </message>
    <message>
        <source>Бумага</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>%1 (%2 × %3 мм)</source>
        <translation>%1 (%2 × %3 mm)</translation>
    </message>
    <message>
        <source>&amp;Формат</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>Кни&amp;жная</source>
        <translation>Portra&amp;it</translation>
    </message>
    <message>
        <source>Аль&amp;бомная</source>
        <translation>L&amp;andscape</translation>
    </message>
    <message>
        <source>Масштаб (%)</source>
        <translation>Scale (%)</translation>
    </message>
    <message>
        <source>По &amp;ширине</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>По в&amp;ысоте</source>
        <translation>H&amp;eight</translation>
    </message>
    <message>
        <source>У&amp;местить на</source>
        <translation>&amp;Fit to</translation>
    </message>
    <message>
        <source>Листов по ширине</source>
        <translation>Sheets across</translation>
    </message>
    <message>
        <source>Листов по высоте</source>
        <translation>Sheets down</translation>
    </message>
    <message>
        <source>листов</source>
        <translation>sheets</translation>
    </message>
</context>
<context>
    <name>velmora::ParagraphDialog</name>
    <message>
        <source>Абзац</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>&amp;Текст</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Интервал, %</source>
        <translation>Line &amp;spacing, %</translation>
    </message>
    <message>
        <source>&amp;Шрифт...</source>
        <translation>&amp;Font...</translation>
    </message>
</context>
<context>
    <name>velmora::ParamDialog</name>
    <message>
        <source>Имя</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ЕИ</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&amp;Шаблон...</source>
        <translation>&amp;Template...</translation>
    </message>
    <message>
        <source>&amp;Метки...</source>
        <translation>&amp;Marks...</translation>
    </message>
    <message>
        <source>&amp;Сборка...</source>
        <translation>&amp;Assembly...</translation>
    </message>
</context>
<context>
    <name>velmora::PinDialog</name>
    <message>
        <source>Тип вывода</source>
        <translation>Pin type</translation>
    </message>
    <message>
        <source>&amp;Вход</source>
        <translation>&amp;Input</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>O&amp;utput</translation>
    </message>
    <message>
        <source>&amp;Транзит (выход сборки)</source>
        <translation>&amp;Transit (assembly output)</translation>
    </message>
</context>
<context>
    <name>velmora::PreviewDialog</name>
    <message>
        <source>Просмотр страниц</source>
        <translation>Page Preview</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Всего страниц</source>
        <translation>Total pages</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Мас&amp;штаб</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>velmora::ReportWindow</name>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Нет примитивов вида %1</source>
        <translation>No primitives of kind %1</translation>
    </message>
</context>
<context>
    <name>velmora::SchemeWindow</name>
    <message>
        <source>Схема %1</source>
        <translation>Scheme %1</translation>
    </message>
    <message>
        <source>Открытие схемы</source>
        <translation>Open Scheme</translation>
    </message>
    <message>
        <source>Схема прочитана с ошибками. Сохранить?</source>
        <translation>The scheme was read with errors. Save it?</translation>
    </message>
    <message>
        <source>Сохранение схемы</source>
        <translation>Save Scheme</translation>
    </message>
</context>
<context>
    <name>velmora::TableDialog</name>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Толщина линий, пикселей</source>
        <translation>Line width, pixels</translation>
    </message>
    <message>
        <source>от 0 до %1 пикселей</source>
        <translation>from 0 to %1 pixels</translation>
    </message>
    <message>
        <source>&amp;вертикальных</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;горизонтальных</source>
        <translation>Hori&amp;zontal</translation>
    </message>
    <message>
        <source>АБВ абв 123</source>
        <translation>ABC abc 123</translation>
    </message>
    <message>
        <source>&amp;Шрифт...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Авторазмер</source>
        <translation>&amp;Auto size</translation>
    </message>
    <message>
        <source>Столбцы по самому широкому тексту, таблица по ним</source>
        <translation>Columns fit their widest text, the table fits its columns</translation>
    </message>
    <message>
        <source>&amp;Интервал, %</source>
        <translation>Line &amp;spacing, %</translation>
    </message>
    <message>
        <source>Сводка</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Ви&amp;д...</source>
        <translation>Ki&amp;nd...</translation>
    </message>
    <message>
        <source>&amp;Параметры...</source>
        <translation>&amp;Parameters...</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Столбцы:</source>
        <translation>Columns:</translation>
    </message>
</context>
<context>
    <name>velmora::TemplateDialog</name>
    <message>
        <source>Шаблон [%1]</source>
        <translation>Template [%1]</translation>
    </message>
    <message>
        <source>&amp;Добавить</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
</TS>
