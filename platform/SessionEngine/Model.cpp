/*
 * Stores what the session knows about the current classroom and hands it out through plain getters
 * and setters. Two values belong to the process instead of an object: the installed model and the
 * local user id, which can be read with no model installed. The setters only store; none of them
 * emits a signal or updates a related field, so the teacher id and the set of teachers, for
 * example, are filled separately.
 */
#include "Model.h"

#include "CommandClassroomState.h"
#include "ContactsEngine.h"
#include "CoreEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The QPointer clears itself when the model is destroyed, so getInstance() then gives null and not
// a dangling pointer.
QPointer<Model> &installedModel()
{
    static QPointer<Model> model;
    return model;
}
} // namespace

Model::Model(QObject *parent) : QObject(parent) { }

Model::~Model() = default;

QPointer<Model> Model::getInstance()
{
    return installedModel();
}

// Takes no ownership: the model it replaces is not deleted, and the new one still belongs to the
// caller.
void Model::setInstance(Model *model)
{
    installedModel() = model;
}

namespace {
quint64 g_localUserId = 0;
} // namespace

quint64 Model::getLocalUserId()
{
    return g_localUserId;
}

void Model::setLocalUserId(quint64 uid)
{
    g_localUserId = uid;
}

quint64 Model::getSchoolId() const
{
    return m_schoolId;
}

quint64 Model::getTeacherId() const
{
    return m_teacherId;
}

quint64 Model::getClientID() const
{
    return m_clientId;
}

// An unknown user gives an empty string.
QString Model::getUserName(quint64 uid) const
{
    return m_userNames.value(uid);
}

quint64 Model::getClassroomId() const
{
    return m_classroomId;
}

void Model::setClassroomId(quint64 id)
{
    m_classroomId = id;
}

bool Model::isLocalClassroom() const
{
    return m_localClassroom;
}

std::shared_ptr<CommandClassroomState> Model::getClassroomState() const
{
    return m_classroomState;
}

QVariantMap Model::getCommonTrackParams() const
{
    return m_commonTrackParams;
}

void Model::setSchoolAndClient(quint64 schoolId, quint64 clientId)
{
    m_schoolId = schoolId;
    m_clientId = clientId;
}

void Model::setTeacherId(quint64 uid)
{
    m_teacherId = uid;
}

void Model::setUserName(quint64 uid, const QString &name)
{
    m_userNames.insert(uid, name);
}

void Model::setLocalClassroom(bool local)
{
    m_localClassroom = local;
}

void Model::setClassroomState(std::shared_ptr<CommandClassroomState> state)
{
    m_classroomState = std::move(state);
}

void Model::setCommonTrackParams(const QVariantMap &params)
{
    m_commonTrackParams = params;
}

bool Model::isTabletClass() const
{
    return m_tabletClass;
}

void Model::setTabletClass(bool tablet)
{
    m_tabletClass = tablet;
}

// The signed-in user is taken from the core engine here, not from g_localUserId.
bool Model::isTeacher(quint64 uid) const
{
    // 0 asks about the signed-in user.
    if (uid == 0)
        uid = KivEngine::CoreEngine::instance()->currentUserId();
    return m_teachers.contains(uid);
}

void Model::setTeachers(const QSet<quint64> &uids)
{
    m_teachers = uids;
}

// An unknown user gives 0, which looks the same as a stored 0.
quint8 Model::getIdentity(quint64 uid) const
{
    return m_identities.value(uid);
}

void Model::setIdentity(quint64 uid, quint8 identity)
{
    m_identities.insert(uid, identity);
}

QString Model::getSomeClusterInfo(const QString &clusterIdsInJson)
{
    QJsonArray answer;
    // Text that is not a JSON array ends up as an empty array, so the answer is then "[]".
    const QJsonArray ids = QJsonDocument::fromJson(clusterIdsInJson.toUtf8()).array();
    for (const QJsonValue &id : ids) {
        // Going through QVariant accepts an id both as a number and as text. Text is the exact
        // form for large ids, because a double holds whole numbers without gaps only up to 2^53;
        // the answer writes its ids as text too.
        const auto info
            = KivEngine::ContactsEngine::instance()->getClusterInfo(KivEngine::ClusterID(id.toVariant().toULongLong()));
        // Unknown groups are left out, so positions in the answer need not match positions in the
        // request.
        if (!info)
            continue;
        answer.append(QJsonObject { { QStringLiteral("clusterId"), QString::number(info->id().id()) },
            { QStringLiteral("name"), info->name() },
            { QStringLiteral("schoolId"), QString::number(info->schoolId()) } });
    }
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}
