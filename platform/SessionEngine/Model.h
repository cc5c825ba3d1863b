#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <memory>

class CommandClassroomState;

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

    // The signed-in user, known outside a classroom too.
    static quint64 getLocalUserId();
    static void setLocalUserId(quint64 uid);

    // The classroom as the session knows it.
    quint64 getSchoolId() const;
    quint64 getTeacherId() const;
    quint64 getClientID() const;
    QString getUserName(quint64 uid) const;
    bool isLocalClassroom() const;
    quint64 getClassroomId() const;
    void setClassroomId(quint64 id);
    // Null outside a classroom.
    std::shared_ptr<CommandClassroomState> getClassroomState() const;
    // The values every tracking event of the classroom carries ("course_id", "lesson_id", ...).
    QVariantMap getCommonTrackParams() const;

    void setSchoolAndClient(quint64 schoolId, quint64 clientId);
    void setTeacherId(quint64 uid);
    void setUserName(quint64 uid, const QString &name);
    void setLocalClassroom(bool local);
    void setClassroomState(std::shared_ptr<CommandClassroomState> state);
    void setCommonTrackParams(const QVariantMap &params);

    bool isTabletClass() const;
    void setTabletClass(bool tablet);

    // 0 stands for the signed-in user.
    bool isTeacher(quint64 uid) const;
    void setTeachers(const QSet<quint64> &uids);

    // The user's role in the classroom.
    quint8 getIdentity(quint64 uid) const;
    void setIdentity(quint64 uid, quint8 identity);

    // For a JSON array of group ids: a JSON array of {"clusterId", "name",
    // "schoolId"} (texts) for the groups the contacts engine knows.
    static QString getSomeClusterInfo(const QString &clusterIdsInJson);

signals:
    // A picture to put onto the classroom's board.
    void signalInsertImageToClassroom(const QPixmap &picture);
    // The session's user logged in (true) or out.
    void logInStatusChange(bool loggedIn);

private:
    quint64 m_schoolId = 0;
    quint64 m_teacherId = 0;
    quint64 m_clientId = 0;
    QHash<quint64, QString> m_userNames;
    bool m_localClassroom = false;
    quint64 m_classroomId = 0;
    std::shared_ptr<CommandClassroomState> m_classroomState;
    QVariantMap m_commonTrackParams;
    bool m_tabletClass = false;
    QSet<quint64> m_teachers;
    QHash<quint64, quint8> m_identities;
};
