<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MyApp</name>
    <message>
        <source>Open a file</source>
        <translation>Eine Datei öffnen</translation>
    </message>
</context>
</TS>
