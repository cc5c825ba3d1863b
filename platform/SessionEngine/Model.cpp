#include "Model.h"

#include "CoreEngine.h"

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
    // 0 asks about the signed-in user.
    if (uid == 0)
        uid = KivEngine::CoreEngine::instance()->currentUserId();
    return m_teachers.contains(uid);
}

void Model::setTeachers(const QSet<quint64> &uids)
{
    m_teachers = uids;
}
