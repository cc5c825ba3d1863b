#include "Model.h"

#include "ContactsEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QPointer<Model> &installedModel()
{
    static QPointer<Model> model;
    return model;
}
} // namespace

Model::Model(QObject *parent) : QObject(parent) {}

Model::~Model() = default;

QPointer<Model> Model::getInstance()
{
    return installedModel();
}

void Model::setInstance(Model *model)
{
    installedModel() = model;
}

bool Model::isTabletClass() const
{
    return m_tabletClass;
}

void Model::setTabletClass(bool tablet)
{
    m_tabletClass = tablet;
}

bool Model::isTeacher(quint64 uid) const
{
    return m_teachers.contains(uid);
}

void Model::setTeachers(const QSet<quint64> &uids)
{
    m_teachers = uids;
}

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
    const QJsonArray ids = QJsonDocument::fromJson(clusterIdsInJson.toUtf8()).array();
    for (const QJsonValue &id : ids) {
        const auto info
            = KivEngine::ContactsEngine::instance()->getClusterInfo(KivEngine::ClusterID(id.toVariant().toULongLong()));
        if (!info)
            continue;
        answer.append(QJsonObject { { QStringLiteral("clusterId"), QString::number(info->id().id()) },
            { QStringLiteral("name"), info->name() },
            { QStringLiteral("schoolId"), QString::number(info->schoolId()) } });
    }
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}
