<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n h old; download again
</source>
        <translation>
            <numerusform>Next 24 hours: the stored forecast is %n hour old; download again
</numerusform>
            <numerusform>Next 24 hours: the stored forecast is %n hours old; download again
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Next 24 hours: the stored forecast is %n days old; download again
</source>
        <extracomment>%n the forecast&apos;s age in days</extracomment>
        <translation>
            <numerusform>Next 24 hours: the stored forecast is %n day old; download again
</numerusform>
            <numerusform>Next 24 hours: the stored forecast is %n days old; download again
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main::TDataPanel</name>
    <message numerus="yes">
        <source>%n in force</source>
        <comment>watches, warnings and alerts</comment>
        <extracomment>%n how many watches, warnings and alerts are in force</extracomment>
        <translation>
            <numerusform>%n in force</numerusform>
            <numerusform>%n in force</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n minutes, as 20 min ago; said of a forecast, an observation, a message or the solar wind alike</extracomment>
        <translation>
            <numerusform>%n min ago</numerusform>
            <numerusform>%n min ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n hours, as 23 h ago</extracomment>
        <translation>
            <numerusform>%n h ago</numerusform>
            <numerusform>%n h ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <comment>age</comment>
        <extracomment>How long ago something was issued or measured: %n days, as 4 days ago</extracomment>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main::TMessagesDialog</name>
    <message numerus="yes">
        <source>%n in force of %1 listed.</source>
        <comment>watches, warnings and alerts</comment>
        <translation>
            <numerusform>%n in force of %1 listed.</numerusform>
            <numerusform>%n in force of %1 listed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message numerus="yes">
        <source>%n min</source>
        <comment>age</comment>
        <extracomment>An age in minutes, as 20 min, in Forecast issued 20 min ago and in --format&apos;s {age}</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>age</comment>
        <extracomment>An age in hours, as 23 h</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>age</comment>
        <extracomment>An age in days, as 4 days</extracomment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
</TS>
