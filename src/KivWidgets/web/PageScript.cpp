#include "PageScript_p.h"

#include "KivUtilsWeb.h"

#include <QJsonArray>
#include <QJsonDocument>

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

} // namespace

PageScript::PageScript(qsizetype reserve)
{
    m_text.reserve(int(reserve));
}

PageScript &PageScript::append(QLatin1String text)
{
    m_text.append(text);
    return *this;
}

PageScript &PageScript::append(QStringView text, bool escape)
{
    if (!escape) {
        m_text.append(text.data(), int(text.size()));
        return *this;
    }
    const QChar *run = text.begin();
    for (const QChar *p = run; p != text.end(); ++p) {
        if (*p == QLatin1Char('\\') || *p == QLatin1Char('\'')) {
            m_text.append(run, int(p - run));
            m_text.append(QLatin1Char('\\'));
            run = p;
        }
    }
    m_text.append(run, int(text.end() - run));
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
    m_text.append(catchParts().head);
    return *this;
}

PageScript &PageScript::appendCatchTail()
{
    m_text.append(catchParts().tail);
    return *this;
}

qsizetype PageScript::catchLength()
{
    return catchParts().head.size() + catchParts().tail.size();
}

QString PageScript::take()
{
    return std::exchange(m_text, QString());
}

void PageScript::value(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        m_text.append(QLatin1Char('{'));
        // The object's own order is the writer's.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it != object.constBegin())
                m_text.append(QLatin1Char(','));
            string(it.key());
            m_text.append(QLatin1Char(':'));
            this->value(it.value());
        }
        m_text.append(QLatin1Char('}'));
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        m_text.append(QLatin1Char('['));
        for (int i = 0; i < array.size(); ++i) {
            if (i > 0)
                m_text.append(QLatin1Char(','));
            this->value(array.at(i));
        }
        m_text.append(QLatin1Char(']'));
        break;
    }
    case QJsonValue::String:
        string(value.toString());
        break;
    case QJsonValue::Bool:
        m_text.append(value.toBool() ? QLatin1String("true") : QLatin1String("false"));
        break;
    case QJsonValue::Null:
        m_text.append(QLatin1String("null"));
        break;
    default: {
        // Numbers (and the odd undefined) in the writer's own digits: "[...]" without the brackets.
        const QByteArray one = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
        m_text.append(QLatin1String(one.constData() + 1, one.size() - 2));
        break;
    }
    }
}

void PageScript::string(QStringView text)
{
    const QLatin1String backslash = m_escape ? QLatin1String("\\\\") : QLatin1String("\\");
    m_text.append(QLatin1Char('"'));
    const QChar *p = text.begin();
    const QChar *const end = text.end();
    const QChar *run = p;
    while (p != end) {
        const ushort c = p->unicode();
        if (plain(c)) {
            ++p;
            continue;
        }
        m_text.append(run, int(p - run));
        ++p;
        switch (c) {
        case '"':
            m_text.append(backslash).append(QLatin1Char('"'));
            break;
        case '\\':
            m_text.append(backslash).append(backslash);
            break;
        case '\'':
            if (m_escape)
                m_text.append(QLatin1Char('\\'));
            m_text.append(QLatin1Char('\''));
            break;
        case '\b':
            m_text.append(backslash).append(QLatin1Char('b'));
            break;
        case '\f':
            m_text.append(backslash).append(QLatin1Char('f'));
            break;
        case '\n':
            m_text.append(backslash).append(QLatin1Char('n'));
            break;
        case '\r':
            m_text.append(backslash).append(QLatin1Char('r'));
            break;
        case '\t':
            m_text.append(backslash).append(QLatin1Char('t'));
            break;
        default:
            if (QChar::isHighSurrogate(c) && p != end && p->isLowSurrogate()) {
                // A whole pair goes through UTF-8 unchanged.
                m_text.append(QChar(c)).append(*p++);
            } else {
                // Control characters, and halves of pairs that UTF-8 cannot carry.
                unicodeEscape(c);
            }
            break;
        }
        run = p;
    }
    m_text.append(run, int(end - run));
    m_text.append(QLatin1Char('"'));
}

void PageScript::unicodeEscape(ushort c)
{
    static const char digits[] = "0123456789abcdef";
    m_text.append(m_escape ? QLatin1String("\\\\u") : QLatin1String("\\u"));
    for (int shift = 12; shift >= 0; shift -= 4)
        m_text.append(QLatin1Char(digits[(c >> shift) & 0xf]));
}
