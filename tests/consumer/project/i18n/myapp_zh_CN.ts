<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MyApp</name>
    <message>
        <source>Open a file</source>
        <translation>打开文件</translation>
    </message>
</context>
</TS>
