#pragma once

#include "kivwidgets_global.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The envelope a page hands to postMessage: {"type", "cbId", "msgId", "data"}.
//
// Most messages only pass through to the host, which gets their data as
// compact JSON text. A page's "data" object that is already written the way
// the JSON writer would write it is kept as the page's own text, so a large
// message is not parsed and written out again on its way.
class KIVWIDGETS_AUTOTEST_EXPORT PageMessage
{
public:
    // Text that is not a JSON object reads as an empty envelope.
    static PageMessage read(const QString &text);

    bool isObject() const { return m_isObject; }
    // Through their variant form, as text.
    QString type() const;
    QString cbId() const;
    QString msgId() const;
    // The envelope's "data" value.
    QJsonValue data() const;
    // "data" as an object; any other value gives an empty one.
    QJsonObject dataObject() const;
    // dataObject() as compact JSON text.
    QString dataText() const;
    // Whether dataText() is the page's own text, read without the parser.
    bool keepsPageText() const { return !m_dataText.isNull(); }

    // Whether text is, in whole, one JSON object just as the compact JSON
    // writer writes it (key order, no blanks, the writer's escapes).
    static bool isCompactObject(QStringView text);

private:
    QString text(const QString &key) const;

    QJsonObject m_envelope; // "data" stands as {} here while m_dataText holds it
    QString m_dataText; // null unless the page's own text of "data" is kept
    bool m_isObject = false;
};
