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
    <message id="ID_MeetingChatList_Hours">
        <source>h</source>
        <translation>h</translation>
    </message>
    <message id="ID_hours">
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message id="ID_minutes">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="ID_LMS_Course_OnlySupportSomeLessonDuration">
        <source>Lessons last at most %1 %2. </source>
        <translation>Lessons last at most %1 %2. </translation>
    </message>
    <message id="ID_LMS_Course_OnlySupportSomeLessonDurationHourMin">
        <source>Lessons last at most %1 %2 %3 %4. </source>
        <translation>Lessons last at most %1 %2 %3 %4. </translation>
    </message>
    <message id="ID_NONETITLE_LMSCourse_Upgrade">
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message id="ID_LMS_Course_ToUse">
        <source> to use longer lessons</source>
        <translation> to use longer lessons</translation>
    </message>
</context>
</TS>
