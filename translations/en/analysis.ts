<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Analysis</name>
    <message>
        <source>Проверка взаимосвязей...</source>
        <translation>Checking links...</translation>
    </message>
    <message>
        <source>Проверка уставок защит...</source>
        <translation>Checking protection settings...</translation>
    </message>
    <message>
        <source>Проверка потерь напряжения...</source>
        <translation>Checking voltage losses...</translation>
    </message>
    <message>
        <source>Проверка условий отключения...</source>
        <translation>Checking disconnection conditions...</translation>
    </message>
    <message>
        <source>Проверка отключающей способности...</source>
        <translation>Checking breaking capacity...</translation>
    </message>
    <message>
        <source>Проверка кабелей...</source>
        <translation>Checking cables...</translation>
    </message>
    <message>
        <source>Анализ [%1]</source>
        <extracomment>The analysis window&apos;s caption; %1 the caption of the scheme window it checks.</extracomment>
        <translation>Analysis [%1]</translation>
    </message>
    <message>
        <source>Анализ завершен</source>
        <translation>Analysis complete</translation>
    </message>
    <message>
        <source>Анализ: исправления</source>
        <translation>Analysis: repairs</translation>
    </message>
    <message>
        <source>Игнорировать</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Обнулять</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Удалять</source>
        <translation>Delete the pin</translation>
    </message>
    <message>
        <source>Исправлять</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Спрашивать</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>По надежности</source>
        <translation>By reliability</translation>
    </message>
    <message>
        <source>По чувствительности</source>
        <translation>By sensitivity</translation>
    </message>
    <message>
        <source>По чувствительности в резерве</source>
        <translation>By backup sensitivity</translation>
    </message>
    <message>
        <source>Спросить</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>Потребители</source>
        <translation>Consumers</translation>
    </message>
    <message>
        <source>Конечные</source>
        <translation>End elements</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Kч (Коэффициент чувствительности)</source>
        <translation>Kч (sensitivity factor)</translation>
    </message>
    <message>
        <source>Kч.рез (Коэффициент чувствительности в резерве)</source>
        <translation>Kч.рез (backup sensitivity factor)</translation>
    </message>
    <message>
        <source>Kнад (Коэффициент надежности)</source>
        <translation>Kнад (reliability factor)</translation>
    </message>
    <message>
        <source>dU (Относительная потеря напряжения)</source>
        <translation>dU (relative voltage loss)</translation>
    </message>
    <message>
        <source>3·Iуст</source>
        <translation>3·Iуст</translation>
    </message>
    <message>
        <source>%1·Iмгн</source>
        <translation>%1·Iмгн</translation>
    </message>
    <message>
        <source>===Проверка условий отключения===</source>
        <translation>===Disconnection conditions check===</translation>
    </message>
    <message>
        <source>Условия отключения проверяются по однофазным токам КЗ: выберите метод расчета токов КЗ ГОСТ 28249-93 или IEC 60909-0 в настройках анализатора</source>
        <translation>Disconnection conditions are checked by single-phase short-circuit currents: choose the short-circuit calculation method GOST 28249-93 or IEC 60909-0 in the analyser settings</translation>
    </message>
    <message>
        <source>%1 - нет Z0: условие отключения не проверено</source>
        <translation>%1 - no Z0: disconnection condition not checked</translation>
    </message>
    <message>
        <source>%1 - не обеспечено отключение: Iкз1мин=%2 (%3) &lt; %4=%5</source>
        <extracomment>%1 the device, %2 the least single-phase fault current of its zone, %3 where it is, %4 the multiple of the setting it must reach, %5 that current.</extracomment>
        <translation>%1 - disconnection not ensured: Iкз1мин=%2 (%3) &lt; %4=%5</translation>
    </message>
    <message>
        <source>Проверено аппаратов: %1</source>
        <translation>Devices checked: %1</translation>
    </message>
    <message>
        <source>Не обеспечено отключение: %1</source>
        <translation>Disconnection not ensured: %1</translation>
    </message>
    <message>
        <source>Не проверено (нет Z0): %1</source>
        <translation>Not checked (no Z0): %1</translation>
    </message>
    <message>
        <source>===Проверка отключающей способности===</source>
        <translation>===Breaking capacity check===</translation>
    </message>
    <message>
        <source>%1 - Iотк не задан</source>
        <translation>%1 - Iотк not given</translation>
    </message>
    <message>
        <source>%1 - отключающая способность: Iкз3=%2 &gt; Iотк=%3</source>
        <translation>%1 - breaking capacity: Iкз3=%2 &gt; Iотк=%3</translation>
    </message>
    <message>
        <source>Недостаточна отключающая способность: %1</source>
        <translation>Insufficient breaking capacity: %1</translation>
    </message>
    <message>
        <source>Iотк не задан: %1</source>
        <translation>Iотк not given: %1</translation>
    </message>
    <message>
        <source>===Проверка кабелей===</source>
        <translation>===Cable check===</translation>
    </message>
    <message>
        <source>%1 - перегрузка: Iрасч=%2 &gt; Iдоп=%3</source>
        <translation>%1 - overload: Iрасч=%2 &gt; Iдоп=%3</translation>
    </message>
    <message>
        <source>%1 А</source>
        <translation>%1 A</translation>
    </message>
    <message>
        <source>%1 - защита от перегрузки: Iуст(%2)=%3 &gt; Iдоп=%4</source>
        <translation>%1 - overload protection: Iуст(%2)=%3 &gt; Iдоп=%4</translation>
    </message>
    <message>
        <source>%1 - термическая стойкость: tдоп=%2 с &lt; t=%3 с</source>
        <translation>%1 - thermal withstand: tдоп=%2 s &lt; t=%3 s</translation>
    </message>
    <message>
        <source>Проверено кабелей: %1</source>
        <translation>Cables checked: %1</translation>
    </message>
    <message>
        <source>Кабелей с нарушениями: %1</source>
        <translation>Cables with violations: %1</translation>
    </message>
    <message>
        <source>Без Iдоп (нагрузка и защита не проверены): %1</source>
        <translation>Without Iдоп (load and protection not checked): %1</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal mark of the numbers in the findings of the checks.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>завышена: Kч=%1</source>
        <translation>too high: Kч=%1</translation>
    </message>
    <message>
        <source>завышена: Kч.рез=%1</source>
        <translation>too high: Kч.рез=%1</translation>
    </message>
    <message>
        <source>перегружена: Kнад=%1</source>
        <translation>overloaded: Kнад=%1</translation>
    </message>
    <message>
        <source>установлено по надежности</source>
        <translation>set by reliability</translation>
    </message>
    <message>
        <source>установлено по Iав</source>
        <translation>set by the fault current</translation>
    </message>
    <message>
        <source>установлено по Iав.рез</source>
        <translation>set by the backup fault current</translation>
    </message>
    <message>
        <source>Iуст (Уставка защиты)</source>
        <translation>Iуст (protection setting)</translation>
    </message>
    <message>
        <source>игнорировано</source>
        <translation>ignored</translation>
    </message>
    <message>
        <source>переопределено</source>
        <translation>overridden</translation>
    </message>
    <message>
        <source>пропущено</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>===Проверка уставок защиты===</source>
        <translation>===Protection settings check===</translation>
    </message>
    <message>
        <source>защита невозможна</source>
        <translation>protection impossible</translation>
    </message>
    <message>
        <source>резервная защита невозможна</source>
        <translation>backup protection impossible</translation>
    </message>
    <message>
        <source>Проверка прервана на %1: проверено защит %2 из %3</source>
        <translation>Check aborted at %1: %2 of %3 protective devices checked</translation>
    </message>
    <message>
        <source>оставлено без изменений</source>
        <translation>left unchanged</translation>
    </message>
    <message>
        <source>Всего защит: %1</source>
        <translation>Protective devices: %1</translation>
    </message>
    <message>
        <source>Слабых защит: %1</source>
        <translation>Weak protective devices: %1</translation>
    </message>
    <message>
        <source>Исправлено защит: %1</source>
        <translation>Protective devices corrected: %1</translation>
    </message>
    <message>
        <source>потеря напряжения %1 % &gt; %2 %</source>
        <translation>voltage loss %1 % &gt; %2 %</translation>
    </message>
    <message>
        <source>потеря напряжения не определена</source>
        <translation>voltage loss undefined</translation>
    </message>
    <message>
        <source>потеря напряжения oo &gt; %1 %</source>
        <translation>voltage loss oo &gt; %1 %</translation>
    </message>
    <message>
        <source>===Проверка потерь напряжения===</source>
        <translation>===Voltage loss check===</translation>
    </message>
    <message>
        <source>ввод %1: %2</source>
        <extracomment>The loss at one input of a two-input element: %1 the input, %2 the loss.</extracomment>
        <translation>input %1: %2</translation>
    </message>
    <message>
        <source>Проверено элементов: %1</source>
        <translation>Elements checked: %1</translation>
    </message>
    <message>
        <source>Неустойчивых элементов: %1</source>
        <translation>Elements over the limit: %1</translation>
    </message>
</context>
<context>
    <name>LinkCheck</name>
    <message>
        <source>Игнорировать|Обнулить|Удалить|Исправить</source>
        <extracomment>The choices of the question about an element&apos;s one-sided link, in this order, separated by |.</extracomment>
        <translation>Ignore|Clear|Delete the pin|Repair</translation>
    </message>
    <message>
        <source>Игнорировать|Обнулить|Исправить</source>
        <extracomment>The choices of the question about a wire&apos;s one-sided link, in this order, separated by |.</extracomment>
        <translation>Ignore|Clear|Repair</translation>
    </message>
    <message>
        <source>===Проверка взаимосвязей===</source>
        <translation>===Link check===</translation>
    </message>
    <message>
        <source>Проверено примитивов: %1</source>
        <translation>Primitives checked: %1</translation>
    </message>
    <message>
        <source>Примитивов с ошибками: %1</source>
        <translation>Primitives with errors: %1</translation>
    </message>
    <message>
        <source>Исправлено примитивов: %1</source>
        <translation>Primitives repaired: %1</translation>
    </message>
    <message>
        <source>Проверка прервана на %1: проверено примитивов %2 из %3</source>
        <translation>Check aborted at %1: %2 of %3 primitives checked</translation>
    </message>
    <message>
        <source>%1 ссылается на %2, а %2 на %3 не ссылается</source>
        <extracomment>%1 the pin or end that links, %2 the primitive it names, %3 the primitive of %1.</extracomment>
        <translation>%1 links to %2, but %2 does not link to %3</translation>
    </message>
    <message>
        <source>%1: удалено пустых выводов... %2</source>
        <translation>%1: free pins deleted... %2</translation>
    </message>
    <message>
        <source>Односторонняя ссылка элемента на провод</source>
        <translation>One-sided link from an element to a wire</translation>
    </message>
    <message>
        <source>Односторонняя ссылка элемента на элемент</source>
        <translation>One-sided link from an element to an element</translation>
    </message>
    <message>
        <source>%1: односторонняя ссылка на %2... %3</source>
        <translation>%1: one-sided link to %2... %3</translation>
    </message>
    <message>
        <source>обнулена</source>
        <translation>cleared</translation>
    </message>
    <message>
        <source>вывод удален</source>
        <translation>pin deleted</translation>
    </message>
    <message>
        <source>игнорирована</source>
        <translation>ignored</translation>
    </message>
    <message>
        <source>ТКЗ соединителя занята!</source>
        <translation>the wire&apos;s fault point is taken!</translation>
    </message>
    <message>
        <source>ТКЗ соединителя</source>
        <translation>as the wire&apos;s fault point</translation>
    </message>
    <message>
        <source>соединитель занят!</source>
        <translation>the wire is taken!</translation>
    </message>
    <message>
        <source>свободное начало</source>
        <translation>free start</translation>
    </message>
    <message>
        <source>свободный конец</source>
        <translation>free end</translation>
    </message>
    <message>
        <source>на ближайший: начало</source>
        <translation>to the nearest: start</translation>
    </message>
    <message>
        <source>на ближайший: конец</source>
        <translation>to the nearest: end</translation>
    </message>
    <message>
        <source>все входы заняты</source>
        <translation>all inputs taken</translation>
    </message>
    <message>
        <source>сослан на вход элемента</source>
        <translation>linked to an input of the element</translation>
    </message>
    <message>
        <source>добавлен вход элемента</source>
        <translation>input added to the element</translation>
    </message>
    <message>
        <source>добавлен выход элемента</source>
        <translation>output added to the element</translation>
    </message>
    <message>
        <source>Односторонняя ссылка провода на элемент</source>
        <translation>One-sided link from a wire to an element</translation>
    </message>
    <message>
        <source>%1: односторонняя ссылка на элемент %2... %3</source>
        <translation>%1: one-sided link to element %2... %3</translation>
    </message>
</context>
<context>
    <name>velmora::AnalyserOptionsDialog</name>
    <message>
        <source>Анализатор</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Общее</source>
        <translation>General</translation>
    </message>
    <message>
        <source>&amp;Начать при показе диалога</source>
        <translation>&amp;Start when the window opens</translation>
    </message>
    <message>
        <source>Кпр кабеля по та&amp;блице</source>
        <translation>Cable reduction factor from the ta&amp;ble</translation>
    </message>
    <message>
        <source>Токи КЗ</source>
        <translation>Short-circuit currents</translation>
    </message>
    <message>
        <source>&amp;Метод расчета токов КЗ</source>
        <translation>Short-circuit calculation &amp;method</translation>
    </message>
    <message>
        <source>&amp;Температура жил для Iкз мин, °C</source>
        <translation>Conductor &amp;temperature for the minimum fault currents, °C</translation>
    </message>
    <message>
        <source>&amp;Время отключения КЗ, с</source>
        <translation>Fault clearing t&amp;ime, s</translation>
    </message>
</context>
<context>
    <name>velmora::AnalysisCommands</name>
    <message>
        <source>Нельзя создать сводку по данному виду</source>
        <translation>No summary can be made for this kind</translation>
    </message>
    <message>
        <source>Сводка</source>
        <translation>Summary</translation>
    </message>
</context>
<context>
    <name>velmora::AnalysisWindow</name>
    <message>
        <source>&amp;Взаимосвязи</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Н&amp;астройка</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>&amp;Уставки защиты</source>
        <translation>&amp;Protection settings</translation>
    </message>
    <message>
        <source>На&amp;стройка</source>
        <translation>Sett&amp;ings</translation>
    </message>
    <message>
        <source>П&amp;отери напряжения</source>
        <translation>&amp;Voltage losses</translation>
    </message>
    <message>
        <source>Нас&amp;тройка</source>
        <translation>Settin&amp;gs</translation>
    </message>
    <message>
        <source>Условия отклю&amp;чения</source>
        <translation>&amp;Disconnection conditions</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Отключающая с&amp;пособность</source>
        <translation>&amp;Breaking capacity</translation>
    </message>
    <message>
        <source>&amp;Кабели</source>
        <translation>C&amp;ables</translation>
    </message>
    <message>
        <source>Анализировать</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>&amp;Начать</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ошибочных</source>
        <translation>Faulty</translation>
    </message>
    <message>
        <source>Исправленных</source>
        <translation>Repaired</translation>
    </message>
    <message>
        <source>Окно тестирования</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation>&amp;Save...</translation>
    </message>
</context>
<context>
    <name>velmora::AnswerDialog</name>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Примите решение</source>
        <translation>Decide</translation>
    </message>
    <message>
        <source>&amp;Прервать</source>
        <translation>&amp;Abort</translation>
    </message>
</context>
<context>
    <name>velmora::LinkCheckOptionsDialog</name>
    <message>
        <source>Анализ взаимосвязей</source>
        <translation>Link check</translation>
    </message>
    <message>
        <source>Элементы</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>Удалять пустые выводы</source>
        <translation>Delete free pins</translation>
    </message>
    <message>
        <source>Односторонняя ссылка на соединитель</source>
        <translation>One-sided link to a wire</translation>
    </message>
    <message>
        <source>Односторонняя ссылка на элемент</source>
        <translation>One-sided link to an element</translation>
    </message>
    <message>
        <source>Соединители</source>
        <translation>Wires</translation>
    </message>
</context>
<context>
    <name>velmora::ProtectionCheckOptionsDialog</name>
    <message>
        <source>Чу&amp;вствительность</source>
        <translation>&amp;Sensitivity</translation>
    </message>
    <message>
        <source>Чувствительность в &amp;резерве</source>
        <translation>Sensitivity in &amp;backup</translation>
    </message>
    <message>
        <source>&amp;Надежность</source>
        <translation>&amp;Reliability</translation>
    </message>
    <message>
        <source>Анализ уставок защиты</source>
        <translation>Protection settings check</translation>
    </message>
    <message>
        <source>Проверять</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>&amp;Исправлять</source>
        <translation>Correct&amp;ion</translation>
    </message>
</context>
<context>
    <name>velmora::SettingQuestionDialog</name>
    <message>
        <source>Уставка защиты</source>
        <translation>Protection setting</translation>
    </message>
    <message>
        <source>Элемент</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Обозначение:</source>
        <translation>Designation:</translation>
    </message>
    <message>
        <source>Аварийный ток, А</source>
        <translation>Fault current, A</translation>
    </message>
    <message>
        <source>Резервный аварийный ток, А</source>
        <translation>Backup fault current, A</translation>
    </message>
    <message>
        <source>Ток нагрузки, А</source>
        <translation>Load current, A</translation>
    </message>
    <message>
        <source>Уставка защиты, A</source>
        <translation>Protection setting, A</translation>
    </message>
    <message>
        <source>&amp;Принять</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>&amp;Дальше</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>П&amp;рервать</source>
        <translation>A&amp;bort</translation>
    </message>
</context>
<context>
    <name>velmora::VoltageLossOptionsDialog</name>
    <message>
        <source>Анализ потерь напряжения</source>
        <translation>Voltage loss check</translation>
    </message>
    <message>
        <source>Относительная потеря напряжения (доля от Uн)</source>
        <translation>Relative voltage loss (fraction of the nominal voltage)</translation>
    </message>
    <message>
        <source>Проверять элементы</source>
        <translation>Check elements</translation>
    </message>
</context>
</TS>
