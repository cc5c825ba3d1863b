<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- English texts by text id: the host's own and those of the library's widgets it shows. -->
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="ID_Copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="ID_Cut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="ID_Delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="ID_Paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="ID_host_Emoji">
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message id="ID_host_Greeting">
        <source>Hello from the host.</source>
        <translation>Hello from the host.</translation>
    </message>
    <message id="ID_host_Title">
        <source>KivWidgets host</source>
        <translation>KivWidgets host</translation>
    </message>
</context>
</TS>
