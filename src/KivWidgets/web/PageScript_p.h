#pragma once

#include "kivwidgets_global.h"

#include <QJsonObject>
#include <QLatin1String>
#include <QString>
#include <QStringView>

// A script for the page, written into one buffer. JSON goes in just as
// QJsonDocument::toJson(Compact) writes it, read back as text; "escaped"
// text gets a backslash before every backslash and apostrophe, so that it can
// stand between a script's apostrophes. Replies can be large: this spares
// them the UTF-8 detour and the copies of each separate step.
class KIVWIDGETS_AUTOTEST_EXPORT PageScript
{
public:
    explicit PageScript(qsizetype reserve = 0);

    PageScript &append(QLatin1String text);
    PageScript &append(QStringView text, bool escape);
    PageScript &appendJson(const QJsonValue &value, bool escape);
    // The text as a JSON string.
    PageScript &appendJsonString(QStringView text, bool escape);
    // KivUtils::catchedJs's text before and after the script it wraps, so a
    // wrapped script can be written in one go.
    PageScript &appendCatchHead();
    PageScript &appendCatchTail();
    // The length of KivUtils::catchedJs's head and tail together.
    static qsizetype catchLength();

    qsizetype size() const { return m_size; }
    QString take();

private:
    // Where the next count characters go; the text is sized ahead of them.
    QChar *room(qsizetype count);
    // What has been written now ends at end.
    void written(const QChar *end);
    void value(const QJsonValue &value);
    void string(QStringView text);

    QString m_text; // the first m_size characters are the script
    qsizetype m_size = 0;
    bool m_escape = false;
};
