#include "CoreEngine.h"

#include <QtTest>

using KivEngine::CoreEngine;

class TestCoreEngine : public QObject
{
    Q_OBJECT

private slots:
    void builtInEngineAnswersSetValues();
    void installedEngineIsReachedThroughInstance();
};

void TestCoreEngine::builtInEngineAnswersSetValues()
{
    CoreEngine *engine = CoreEngine::instance();
    QVERIFY(engine);
    QCOMPARE(CoreEngine::instance(), engine);
    QVERIFY(engine->currentUserName().isEmpty());
    engine->setCurrentUser(QStringLiteral("Ada"), QStringLiteral("100234"));
    QCOMPARE(CoreEngine::instance()->currentUserName(), QStringLiteral("Ada"));
    QCOMPARE(CoreEngine::instance()->currentUserAccount(), QStringLiteral("100234"));
}

namespace {

class HostEngine : public CoreEngine
{
public:
    QString currentUserName() const override { return QStringLiteral("Host user"); }
    QString currentUserAccount() const override { return QStringLiteral("host@example.org"); }
};

} // namespace

void TestCoreEngine::installedEngineIsReachedThroughInstance()
{
    CoreEngine *builtIn = CoreEngine::instance();
    HostEngine host;
    CoreEngine::setInstance(&host);
    QCOMPARE(CoreEngine::instance(), &host);
    QCOMPARE(CoreEngine::instance()->currentUserName(), QStringLiteral("Host user"));
    QCOMPARE(CoreEngine::instance()->currentUserAccount(), QStringLiteral("host@example.org"));
    CoreEngine::setInstance(nullptr);
    QCOMPARE(CoreEngine::instance(), builtIn);
}

QTEST_MAIN(TestCoreEngine)
#include "tst_coreengine.moc"
