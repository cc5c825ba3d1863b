#include "PageMessage_p.h"

#include "GlobalWebBridge_p.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

// Deeper objects are rare; they go through the parser.
constexpr int kMaxCompactDepth = 64;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

int skipBlanks(QStringView text, int i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// Index past the string that opens at i, -1 when it does not close.
int skipString(QStringView text, int i)
{
    for (++i; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\'))
            ++i;
        else if (text[i] == QLatin1Char('"'))
            return i + 1;
    }
    return -1;
}

// Index past the value that starts at i, -1 when it does not end. It only
// finds the members: the parser judges the text afterwards.
int skipValue(QStringView text, int i)
{
    if (i >= text.size())
        return -1;
    if (text[i] == QLatin1Char('"'))
        return skipString(text, i);
    if (text[i] == QLatin1Char('{') || text[i] == QLatin1Char('[')) {
        int depth = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if (c == QLatin1Char('"')) {
                i = skipString(text, i);
                if (i < 0)
                    return -1;
                continue;
            }
            if (c == QLatin1Char('{') || c == QLatin1Char('['))
                ++depth;
            else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
                return i + 1;
            ++i;
        }
        return -1;
    }
    while (i < text.size() && !isBlank(text[i]) && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('}')
        && text[i] != QLatin1Char(']'))
        ++i;
    return i;
}

// Reads the compact writer's form, and only the part of it whose every
// character the writer gives back unchanged: keys of plain ASCII in the
// writer's order, whole numbers of up to 15 digits, the short escapes.
class CompactReader
{
public:
    explicit CompactReader(QStringView text) : m_p(text.begin()), m_end(text.end()) { }

    bool object() { return at(QLatin1Char('{')) && objectRest(1) && m_p == m_end; }
    // The length of the compact object that opens the text, -1 when none does.
    qsizetype objectLength()
    {
        const QChar *const start = m_p;
        return at(QLatin1Char('{')) && objectRest(1) ? m_p - start : -1;
    }

private:
    bool at(QLatin1Char c) const { return m_p != m_end && *m_p == c; }

    bool value(int depth)
    {
        if (m_p == m_end)
            return false;
        switch (m_p->unicode()) {
        case '{':
            return depth < kMaxCompactDepth && objectRest(depth + 1);
        case '[':
            return depth < kMaxCompactDepth && arrayRest(depth + 1);
        case '"':
            return string();
        case 't':
            return word(QLatin1String("true"));
        case 'f':
            return word(QLatin1String("false"));
        case 'n':
            return word(QLatin1String("null"));
        default:
            return number();
        }
    }

    // After the opening brace.
    bool objectRest(int depth)
    {
        ++m_p;
        if (at(QLatin1Char('}'))) {
            ++m_p;
            return true;
        }
        QStringView previous;
        for (;;) {
            const QChar *keyStart = m_p + 1;
            if (!key())
                return false;
            const QStringView name(keyStart, m_p - 1 - keyStart);
            // The writer keeps the keys sorted, each once.
            if (!previous.isNull() && !(previous < name))
                return false;
            previous = name;
            if (!at(QLatin1Char(':')))
                return false;
            ++m_p;
            if (!value(depth))
                return false;
            if (at(QLatin1Char('}'))) {
                ++m_p;
                return true;
            }
            if (!at(QLatin1Char(',')))
                return false;
            ++m_p;
        }
    }

    bool arrayRest(int depth)
    {
        ++m_p;
        if (at(QLatin1Char(']'))) {
            ++m_p;
            return true;
        }
        for (;;) {
            if (!value(depth))
                return false;
            if (at(QLatin1Char(']'))) {
                ++m_p;
                return true;
            }
            if (!at(QLatin1Char(',')))
                return false;
            ++m_p;
        }
    }

    bool key()
    {
        if (!at(QLatin1Char('"')))
            return false;
        for (++m_p; m_p != m_end; ++m_p) {
            const ushort c = m_p->unicode();
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c < 0x20 || c > 0x7e || c == '\\')
                return false;
        }
        return false;
    }

    bool string()
    {
        for (++m_p; m_p != m_end; ++m_p) {
            const ushort c = m_p->unicode();
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
                continue;
            if (c == '"') {
                ++m_p;
                return true;
            }
            // The parser's UTF-8 reading drops a byte order mark that opens a string.
            if (c < 0x20 || c == 0xfeff)
                return false;
            if (c == '\\') {
                if (++m_p == m_end)
                    return false;
                const ushort e = m_p->unicode();
                if (e != '"' && e != '\\' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
                    return false;
            } else if (QChar::isHighSurrogate(c)) {
                if (++m_p == m_end || !m_p->isLowSurrogate())
                    return false;
            } else if (QChar::isLowSurrogate(c)) {
                return false;
            }
        }
        return false;
    }

    bool word(QLatin1String w)
    {
        if (m_end - m_p < w.size() || QStringView(m_p, w.size()) != w)
            return false;
        m_p += w.size();
        return true;
    }

    bool number()
    {
        const bool negative = at(QLatin1Char('-'));
        if (negative)
            ++m_p;
        const QChar *digits = m_p;
        while (m_p != m_end && m_p->unicode() >= '0' && m_p->unicode() <= '9')
            ++m_p;
        const auto count = m_p - digits;
        // No leading zeros and no -0: the writer would not give them back.
        if (count == 0 || count > 15 || (*digits == QLatin1Char('0') && (count > 1 || negative)))
            return false;
        return m_p == m_end || (*m_p != QLatin1Char('.') && *m_p != QLatin1Char('e') && *m_p != QLatin1Char('E'));
    }

    const QChar *m_p;
    const QChar *const m_end;
};

struct Span {
    int begin = -1;
    int end = -1;
};

// Where the value of the envelope's top-level "data" member stands, read in
// the same pass as the members around it; nowhere when it is missing, given
// twice, not a compact object, or when a key is written with escapes.
Span findCompactData(QStringView text)
{
    Span found;
    int i = skipBlanks(text, 0);
    if (i >= text.size() || text[i] != QLatin1Char('{'))
        return {};
    i = skipBlanks(text, i + 1);
    for (;;) {
        if (i >= text.size() || text[i] != QLatin1Char('"'))
            return {};
        const int keyEnd = skipString(text, i);
        if (keyEnd < 0)
            return {};
        const QStringView key = text.mid(i + 1, keyEnd - i - 2);
        if (key.indexOf(QLatin1Char('\\')) >= 0)
            return {};
        i = skipBlanks(text, keyEnd);
        if (i >= text.size() || text[i] != QLatin1Char(':'))
            return {};
        i = skipBlanks(text, i + 1);
        int valueEnd = -1;
        if (key == QLatin1String("data")) {
            const qsizetype length = found.begin < 0 ? CompactReader(text.mid(i)).objectLength() : -1;
            if (length < 0)
                return {};
            valueEnd = i + int(length);
            found = { i, valueEnd };
        } else {
            valueEnd = skipValue(text, i);
            if (valueEnd < 0)
                return {};
        }
        i = skipBlanks(text, valueEnd);
        if (i < text.size() && text[i] == QLatin1Char('}'))
            return found;
        if (i >= text.size() || text[i] != QLatin1Char(','))
            return {};
        i = skipBlanks(text, i + 1);
    }
}

} // namespace

bool PageMessage::isCompactObject(QStringView text)
{
    return CompactReader(text).object();
}

PageMessage PageMessage::read(const QString &text)
{
    PageMessage message;
    const Span data = findCompactData(text);
    if (data.begin >= 0) {
        // The rest of the envelope through the parser, with an empty object in the data's place.
        const QStringView whole(text);
        QByteArray rest = whole.left(data.begin).toUtf8();
        rest += "{}";
        rest += whole.mid(data.end).toUtf8();
        const QJsonDocument document = QJsonDocument::fromJson(rest);
        if (document.isObject() && document.object().value(kData) == QJsonValue(QJsonObject())) {
            message.m_envelope = document.object();
            message.m_dataText = text.mid(data.begin, data.end - data.begin);
            message.m_isObject = true;
            return message;
        }
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    message.m_envelope = document.object();
    message.m_isObject = document.isObject();
    return message;
}

QString PageMessage::text(const QString &key) const
{
    const QJsonValue value = m_envelope.value(key);
    return value.isString() ? value.toString() : value.toVariant().toString();
}

QString PageMessage::type() const
{
    return text(kType);
}

QString PageMessage::cbId() const
{
    return text(kCbId);
}

QString PageMessage::msgId() const
{
    return text(kMsgId);
}

QJsonValue PageMessage::data() const
{
    return m_dataText.isNull() ? m_envelope.value(kData) : QJsonValue(dataObject());
}

QJsonObject PageMessage::dataObject() const
{
    if (m_dataText.isNull())
        return m_envelope.value(kData).toObject();
    return QJsonDocument::fromJson(m_dataText.toUtf8()).object();
}

QString PageMessage::dataText() const
{
    return m_dataText.isNull() ? compact(dataObject()) : m_dataText;
}
