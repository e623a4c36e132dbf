<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FilesPage</name>
    <message numerus="yes">
        <location filename="../filespage.cpp" line="133"/>
        <source>A later start sent %n argument(s): %1
from the folder %2</source>
        <translation>
            <numerusform>A later start sent %n argument: %1
from the folder %2</numerusform>
            <numerusform>A later start sent %n arguments: %1
from the folder %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message numerus="yes">
        <location filename="../updatepage.cpp" line="145"/>
        <source>yes, by %n key(s) of the product</source>
        <translation>
            <numerusform>yes, by %n key of the product</numerusform>
            <numerusform>yes, by one of %n keys of the product</numerusform>
        </translation>
    </message>
</context>
</TS>
