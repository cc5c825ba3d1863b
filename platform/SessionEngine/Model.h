#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>

// The classroom the user is in. There is none until the host (or a test)
// installs one; callers must check getInstance() for null.
class Model : public QObject
{
    Q_OBJECT
public:
    explicit Model(QObject *parent = nullptr);
    ~Model() override;

    static QPointer<Model> getInstance();
    // The model that getInstance() returns from now on; nullptr removes it.
    static void setInstance(Model *model);

    bool isTabletClass() const;
    void setTabletClass(bool tablet);

    bool isTeacher(quint64 uid) const;
    void setTeachers(const QSet<quint64> &uids);

    // The user's identity in this classroom (0 when none was set).
    quint8 getIdentity(quint64 uid) const;
    void setIdentity(quint64 uid, quint8 identity);

    // For a JSON array of group ids: a JSON array of {"clusterId", "name",
    // "schoolId"} (texts) for the groups the contacts engine knows.
    static QString getSomeClusterInfo(const QString &clusterIdsInJson);

signals:
    // A picture to put onto the classroom's board.
    void signalInsertImageToClassroom(const QPixmap &picture);

private:
    bool m_tabletClass = false;
    QSet<quint64> m_teachers;
    QHash<quint64, quint8> m_identities;
};
