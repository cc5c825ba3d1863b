#include "PageScript_p.h"

#include "KivUtilsWeb.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <utility>

namespace {

struct CatchParts {
    QString head;
    QString tail;
};

// Read off the wrapper itself, so there is one source for its text.
const CatchParts &catchParts()
{
    static const CatchParts parts = [] {
        const QChar mark(QChar::Null);
        const QString wrapped = KivUtils::catchedJs(QString(mark));
        const int at = wrapped.indexOf(mark);
        return CatchParts { wrapped.left(at), wrapped.mid(at + 1) };
    }();
    return parts;
}

// A character the JSON writer and the script escaping both leave alone.
inline bool plain(ushort c)
{
    return c >= 0x20 && c != '"' && c != '\\' && c != '\'' && (c < 0xd800 || c > 0xdfff);
}

// The first character from p on that is not plain.
const QChar *skipPlain(const QChar *p, const QChar *const end)
{
    while (p != end && plain(p->unicode()))
        ++p;
    return p;
}

// The most one character of a JSON string can become: an escaped "\u0000".
constexpr qsizetype kMaxEscape = 7;

} // namespace

PageScript::PageScript(qsizetype reserve)
{
    room(reserve);
}

QChar *PageScript::room(qsizetype count)
{
    // Grown ahead of what is written, in steps that double.
    if (m_size + count > m_text.size())
        m_text.resize(int(std::max(m_size + count, qsizetype(m_text.size()) * 2)));
    return m_text.data() + m_size;
}

void PageScript::written(const QChar *end)
{
    m_size = end - m_text.constData();
}

PageScript &PageScript::append(QLatin1String text)
{
    written(std::transform(text.begin(), text.end(), room(text.size()), [](char c) { return QLatin1Char(c); }));
    return *this;
}

PageScript &PageScript::append(QStringView text, bool escape)
{
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    QChar *d = room(text.size());
    while (p != end) {
        const QChar *run = p;
        while (p != end && (!escape || (*p != QLatin1Char('\\') && *p != QLatin1Char('\''))))
            ++p;
        d = std::copy(run, p, d);
        if (p == end)
            break;
        written(d);
        d = room(2 + (end - p - 1));
        *d++ = QLatin1Char('\\');
        *d++ = *p++;
    }
    written(d);
    return *this;
}

PageScript &PageScript::appendJson(const QJsonValue &value, bool escape)
{
    m_escape = escape;
    this->value(value);
    return *this;
}

PageScript &PageScript::appendJsonString(QStringView text, bool escape)
{
    m_escape = escape;
    string(text);
    return *this;
}

PageScript &PageScript::appendCatchHead()
{
    return append(catchParts().head, false);
}

PageScript &PageScript::appendCatchTail()
{
    return append(catchParts().tail, false);
}

qsizetype PageScript::catchLength()
{
    return catchParts().head.size() + catchParts().tail.size();
}

QString PageScript::take()
{
    m_text.resize(int(m_size));
    m_size = 0;
    return std::exchange(m_text, QString());
}

void PageScript::value(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        append(QLatin1String("{"));
        // The object's own order is the writer's.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it != object.constBegin())
                append(QLatin1String(","));
            string(it.key());
            append(QLatin1String(":"));
            this->value(it.value());
        }
        append(QLatin1String("}"));
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        append(QLatin1String("["));
        for (int i = 0; i < array.size(); ++i) {
            if (i > 0)
                append(QLatin1String(","));
            this->value(array.at(i));
        }
        append(QLatin1String("]"));
        break;
    }
    case QJsonValue::String:
        string(value.toString());
        break;
    case QJsonValue::Bool:
        append(value.toBool() ? QLatin1String("true") : QLatin1String("false"));
        break;
    case QJsonValue::Null:
        append(QLatin1String("null"));
        break;
    default: {
        // Numbers (and the odd undefined) in the writer's own digits: "[...]" without the brackets.
        const QByteArray one = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
        append(QLatin1String(one.constData() + 1, one.size() - 2));
        break;
    }
    }
}

void PageScript::string(QStringView text)
{
    static const char digits[] = "0123456789abcdef";
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    // Room for the text as it is; escapes ask for more as they come.
    QChar *d = room(text.size() + 2);
    const auto backslash = [this, &d] {
        *d++ = QLatin1Char('\\');
        if (m_escape)
            *d++ = QLatin1Char('\\');
    };
    *d++ = QLatin1Char('"');
    while (p != end) {
        const QChar *run = p;
        p = skipPlain(p, end);
        d = std::copy(run, p, d);
        if (p == end)
            break;
        const ushort c = p++->unicode();
        written(d);
        d = room(kMaxEscape + (end - p) + 1);
        switch (c) {
        case '"':
            backslash();
            *d++ = QLatin1Char('"');
            break;
        case '\\':
            backslash();
            backslash();
            break;
        case '\'':
            if (m_escape)
                *d++ = QLatin1Char('\\');
            *d++ = QLatin1Char('\'');
            break;
        case '\b':
            backslash();
            *d++ = QLatin1Char('b');
            break;
        case '\f':
            backslash();
            *d++ = QLatin1Char('f');
            break;
        case '\n':
            backslash();
            *d++ = QLatin1Char('n');
            break;
        case '\r':
            backslash();
            *d++ = QLatin1Char('r');
            break;
        case '\t':
            backslash();
            *d++ = QLatin1Char('t');
            break;
        default:
            if (QChar::isHighSurrogate(c) && p != end && p->isLowSurrogate()) {
                // A whole pair goes through UTF-8 unchanged.
                *d++ = QChar(c);
                *d++ = *p++;
            } else {
                // Control characters, and halves of pairs that UTF-8 cannot carry.
                backslash();
                *d++ = QLatin1Char('u');
                for (int shift = 12; shift >= 0; shift -= 4)
                    *d++ = QLatin1Char(digits[(c >> shift) & 0xf]);
            }
            break;
        }
    }
    *d++ = QLatin1Char('"');
    written(d);
}
