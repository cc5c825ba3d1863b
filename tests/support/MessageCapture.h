#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every message sent to Qt's logger while it lives, and still passes
// them on to the previous handler. Tests use it to assert exact log lines and
// to fail on warnings nobody expected.
class MessageCapture
{
public:
    struct Entry {
        QtMsgType type;
        QString text;
    };

    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QList<Entry> entries() const;
    QStringList messages(QtMsgType type) const;
    // Warnings, criticals and fatals: what a clean run must not produce.
    QStringList problems() const;
    bool contains(QtMsgType type, const QString &exactText) const;
    bool containsPart(QtMsgType type, const QString &part) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    QtMessageHandler m_previous = nullptr;
    MessageCapture *m_outer = nullptr;
};

#define KIV_VERIFY_NO_PROBLEMS(capture) \
    QVERIFY2((capture).problems().isEmpty(), qPrintable((capture).problems().join(QLatin1Char('\n'))))
