<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>velmora::HelpWindow</name>
    <message>
        <source>Справка Velmora</source>
        <translation>Velmora Help</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Указатель</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>&lt; Назад</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Вперед &gt;</source>
        <translation>Forward &gt;</translation>
    </message>
    <message>
        <source>Справка недоступна: %1</source>
        <translation>Help is unavailable: %1</translation>
    </message>
    <message>
        <source>&amp;Ключевое слово:</source>
        <translation>&amp;Keyword:</translation>
    </message>
</context>
</TS>
