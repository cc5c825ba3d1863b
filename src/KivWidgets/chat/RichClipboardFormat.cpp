#include "RichClipboardFormat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <QXmlStreamReader>

#include <cmath>

namespace RichClipboard {

namespace {

const QLatin1String kElementName("EditElement");

bool knownType(int type)
{
    return type == TextElement || type == PictureElement || type == EmojiElement || type == FileElement
        || type == CloudFileElement;
}

// Appends text up to limit characters; false once something had to be left out.
bool appendBounded(QString &target, QStringRef text, int limit)
{
    const int room = limit - target.size();
    if (text.size() <= room) {
        target.append(text);
        return true;
    }
    int keep = qMax(0, room);
    // Never keep the first half of a pair without the second.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    target.append(text.left(keep));
    return false;
}

class Reader
{
public:
    explicit Reader(const QString &xml) : m_xml(xml) { }

    ReadResult run()
    {
        while (!m_xml.atEnd() && !m_full) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD) {
                // The format declares nothing; a declared entity is only a way
                // to make a small paste expand without bound.
                return ReadResult { {}, false };
            }
            if (token == QXmlStreamReader::StartElement && m_xml.name() == kElementName)
                readElement();
        }
        if (m_xml.hasError() || m_full)
            m_result.complete = false;
        return std::move(m_result);
    }

private:
    QString attribute(const char *name, int limit, bool &ok) const
    {
        const QStringRef value = m_xml.attributes().value(QLatin1String(name));
        if (value.size() > limit)
            ok = false;
        return value.toString();
    }

    quint64 number(const char *name) const { return m_xml.attributes().value(QLatin1String(name)).toULongLong(); }

    enum class Overflow { Stop, SkipToEnd };

    // Gathers the text of the current element and of its children; false
    // when it outgrows limit. The reader then stands where the text ran over
    // (Stop) or on the element's end tag (SkipToEnd, as after a whole read).
    bool readText(QString &text, int limit, Overflow overflow)
    {
        bool fits = true;
        int depth = 1;
        while (depth > 0 && !m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (fits && !appendBounded(text, m_xml.text(), limit)) {
                    fits = false;
                    if (overflow == Overflow::Stop)
                        return false;
                }
                break;
            default:
                break;
            }
        }
        return fits && depth == 0 && !m_xml.hasError();
    }

    // The message content and extra data, found by name wherever they stand.
    bool readCloudFile(Element &element)
    {
        bool fits = true;
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::EndElement)
                return fits && !m_xml.hasError();
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QStringRef name = m_xml.name();
            if (name == QLatin1String("msgContent"))
                fits = readText(element.content, kMaxMessageDataLength, Overflow::SkipToEnd) && fits;
            else if (name == QLatin1String("msgExtra"))
                fits = readText(element.extra, kMaxMessageDataLength, Overflow::SkipToEnd) && fits;
            else
                m_xml.skipCurrentElement();
        }
        return false;
    }

    void readElement()
    {
        const QStringRef typeText = m_xml.attributes().value(QLatin1String("type"));
        bool isNumber = false;
        const int type = typeText.toInt(&isNumber);
        if (!isNumber || !knownType(type)) {
            m_xml.skipCurrentElement();
            return;
        }

        Element element;
        element.type = type;
        bool ok = true;
        switch (type) {
        case TextElement:
            ok = readText(element.text, kMaxPositions - m_positions, Overflow::Stop);
            if (!ok && !m_xml.hasError()) {
                // Over the bound: keep what fits and stop reading.
                m_full = true;
                ok = true;
            }
            break;
        case PictureElement:
            element.path = attribute("path", kMaxPathLength, ok);
            break;
        case EmojiElement:
            element.path = attribute("path", kMaxPathLength, ok);
            element.fake = attribute("fake", kMaxShortCodeLength, ok);
            break;
        case FileElement:
            element.path = attribute("path", kMaxPathLength, ok);
            element.filePath = attribute("filePath", kMaxPathLength, ok);
            break;
        case CloudFileElement:
            element.msgId = number("msgID");
            element.msgType = m_xml.attributes().value(QLatin1String("msgType")).toInt();
            element.iconPath = attribute("iconPath", kMaxPathLength, ok);
            element.fileName = attribute("fileName", kMaxPathLength, ok);
            element.fileSize = number("fileSize");
            element.desc = attribute("desc", kMaxPathLength, ok);
            ok = readCloudFile(element) && ok;
            break;
        }
        if (type != TextElement && type != CloudFileElement && !m_xml.hasError())
            m_xml.skipCurrentElement();
        if (!ok || m_xml.hasError())
            return;

        m_positions += type == TextElement ? element.text.size() : 1;
        if (!element.text.isEmpty() || type != TextElement)
            m_result.elements.append(std::move(element));
        if (m_positions >= kMaxPositions)
            m_full = true;
    }

    QXmlStreamReader m_xml;
    ReadResult m_result;
    int m_positions = 0;
    bool m_full = false;
};

// A JSON number or a string of decimal digits; a missing id is 0.
bool readId(const QJsonValue &value, quint64 &id)
{
    id = 0;
    if (value.isUndefined() || value.isNull())
        return true;
    if (value.isString()) {
        const QString text = value.toString();
        if (text.isEmpty() || text.size() > 20)
            return false;
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        bool ok = false;
        id = text.toULongLong(&ok);
        return ok;
    }
    if (value.isDouble()) {
        // Past 2^53 a double no longer holds every integer exactly.
        const double number = value.toDouble();
        if (!(number >= 0 && number <= 9007199254740992.0) || std::floor(number) != number)
            return false;
        id = quint64(number);
        return true;
    }
    return false;
}

} // namespace

ReadResult read(const QString &xml)
{
    return Reader(xml).run();
}

RichImage readRichImage(const QByteArray &json)
{
    RichImage image;
    if (json.size() > kMaxRichImageBytes)
        return image;
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    image.isThumbnail = object.value(QLatin1String("isThumbnail")).toVariant().toBool();
    image.idsValid = readId(object.value(QLatin1String("fileId")), image.fileId)
        && readId(object.value(QLatin1String("shareUid")), image.shareUid);
    return image;
}

} // namespace RichClipboard
