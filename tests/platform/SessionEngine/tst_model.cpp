/*
 * Checks the shared instance behind Model: getInstance() is null until setInstance() installs an
 * object, and null again once that object is uninstalled or destroyed. The tests share this static
 * state, so each one leaves it null for the next.
 */
#include "Model.h"

#include <QtTest>

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void noModelUntilInstalled();
    void installedModelAnswers();
    void destroyedModelIsNull();
};

void TestModel::noModelUntilInstalled()
{
    QVERIFY(Model::getInstance().isNull());
}

void TestModel::installedModelAnswers()
{
    Model model;
    model.setTabletClass(true);
    model.setTeachers({5});
    Model::setInstance(&model);
    QCOMPARE(Model::getInstance().data(), &model);
    QVERIFY(Model::getInstance()->isTabletClass());
    QVERIFY(Model::getInstance()->isTeacher(5));
    QVERIFY(!Model::getInstance()->isTeacher(6));
    Model::setInstance(nullptr);
    QVERIFY(Model::getInstance().isNull());
}

void TestModel::destroyedModelIsNull()
{
    {
        // The inner scope ends the model's life before the check.
        Model model;
        Model::setInstance(&model);
    }
    QVERIFY(Model::getInstance().isNull());
}

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
