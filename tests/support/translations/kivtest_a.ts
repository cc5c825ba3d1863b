<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="ID_Copy">
        <source>Copy</source>
        <translation>Copy (A)</translation>
    </message>
    <message id="ID_AiCmdExample_ForExample">
        <source>For example: %1</source>
        <translation>For example: %1</translation>
    </message>
    <message id="ID_Paste">
        <source>Paste</source>
        <translation>Paste (A)</translation>
    </message>
    <message id="ID_WelcomeUser">
        <source>Welcome, %1!</source>
        <translation>Welcome, %1!</translation>
    </message>
</context>
</TS>
