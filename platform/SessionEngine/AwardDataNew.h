#pragma once

#include <QList>
#include <QtGlobal>

#include <set>

// The classroom's award service: trophies for students. There is none until
// the host (or a test) installs one; every award is recorded.
class AwardDataNew
{
public:
    struct Award {
        std::set<quint64> uids;
        quint64 classroomId = 0;
        bool flag = false;
    };

    static AwardDataNew *getInstance();
    // The service getInstance() returns from now on; nullptr removes it.
    static void setInstance(AwardDataNew *service);

    void award(const std::set<quint64> &uids, quint64 classroomId, bool flag);

    QList<Award> awards() const { return m_awards; }
    void clear() { m_awards.clear(); }

private:
    QList<Award> m_awards;
};
