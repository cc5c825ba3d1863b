/*
 * Appends each event to a list in memory until clear(), then calls the sink; events tracked before
 * setSink() are not replayed.
 */
#include "KivTrack.h"

KivTrack *KivTrack::instance()
{
    static KivTrack track;
    return &track;
}

void KivTrack::track(const QString &name, const QVariantMap &values)
{
    m_events.append({ name, values });
    if (m_sink)
        m_sink(name, values);
}

void KivTrack::setSink(Sink sink)
{
    m_sink = std::move(sink);
}

QList<KivTrack::Event> KivTrack::events() const
{
    return m_events;
}

void KivTrack::clear()
{
    m_events.clear();
}
