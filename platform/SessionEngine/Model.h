#pragma once

#include <QObject>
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

    // 0 stands for the signed-in user.
    bool isTeacher(quint64 uid) const;
    void setTeachers(const QSet<quint64> &uids);

private:
    bool m_tabletClass = false;
    QSet<quint64> m_teachers;
};
