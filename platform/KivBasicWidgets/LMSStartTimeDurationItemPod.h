#pragma once

#include <QMetaType>
#include <QString>

// One row of the lesson start-time and duration lists: its label, its value
// (an hour, a minute) and a flag the delegate sets on the copy it reports
// for a click on an unusable row.
struct LMSStartTimeDurationItemPod {
    LMSStartTimeDurationItemPod() = default;
    LMSStartTimeDurationItemPod(QString text, int value, bool flag);

    // "text=<text> value=<value> flag=<0|1>", for log lines.
    QString toString() const;

    QString text;
    int value = 0;
    bool flag = false;
};

Q_DECLARE_METATYPE(LMSStartTimeDurationItemPod)
