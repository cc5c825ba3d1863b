#include "MessageCapture.h"

namespace {
MessageCapture *g_current = nullptr;
}

MessageCapture::MessageCapture()
    : m_outer(g_current)
{
    g_current = this;
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
    g_current = m_outer;
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Nested captures all record; only the outermost passes the message on,
    // since every inner one's previous handler is this very function.
    MessageCapture *outermost = nullptr;
    for (MessageCapture *capture = g_current; capture; capture = capture->m_outer) {
        QMutexLocker lock(&capture->m_mutex);
        capture->m_entries.append({type, text});
        outermost = capture;
    }
    if (outermost && outermost->m_previous)
        outermost->m_previous(type, context, text);
}

QList<MessageCapture::Entry> MessageCapture::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

QStringList MessageCapture::messages(QtMsgType type) const
{
    QStringList out;
    for (const Entry &e : entries()) {
        if (e.type == type)
            out.append(e.text);
    }
    return out;
}

QStringList MessageCapture::problems() const
{
    QStringList out;
    for (const Entry &e : entries()) {
        if (e.type == QtWarningMsg || e.type == QtCriticalMsg || e.type == QtFatalMsg)
            out.append(e.text);
    }
    return out;
}

bool MessageCapture::contains(QtMsgType type, const QString &exactText) const
{
    return messages(type).contains(exactText);
}

bool MessageCapture::containsPart(QtMsgType type, const QString &part) const
{
    const QStringList list = messages(type);
    for (const QString &text : list) {
        if (text.contains(part))
            return true;
    }
    return false;
}

void MessageCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}
