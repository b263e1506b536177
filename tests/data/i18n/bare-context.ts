<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Язык</source>
        <translation>Language, found under the bare class name</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageDialog</name>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language, found under the full name</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
</context>
</TS>
