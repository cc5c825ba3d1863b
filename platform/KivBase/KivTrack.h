#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// Usage tracking: named events with their values. Every event is kept; a
// host may also hand them on through a sink.
class KivTrack
{
public:
    struct Event {
        QString name;
        QVariantMap values;
    };
    using Sink = std::function<void(const QString &name, const QVariantMap &values)>;

    static KivTrack *instance();

    void track(const QString &name, const QVariantMap &values);

    void setSink(Sink sink);
    QList<Event> events() const;
    void clear();

private:
    QList<Event> m_events;
    Sink m_sink;
};
