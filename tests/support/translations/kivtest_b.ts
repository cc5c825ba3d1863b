<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="ID_Copy">
        <source>Copy</source>
        <translation>Kopieren (B)</translation>
    </message>
</context>
</TS>
