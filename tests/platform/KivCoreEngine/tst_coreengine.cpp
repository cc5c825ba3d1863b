/*
 * Checks the access point to the engine: a built-in one answers from the start, a host can install
 * its own in its place, and the server base address is derived from the static server's URL. All
 * tests work on the same shared instance, so those that replace the engine or its addresses put
 * the former state back at the end.
 */
#include "CoreEngine.h"

#include <QtTest>

using KivEngine::CoreEngine;

class TestCoreEngine : public QObject
{
    Q_OBJECT

private slots:
    void builtInEngineAnswersSetValues();
    void installedEngineIsReachedThroughInstance();
    void serverBaseAddressHasNoTrailingSlash_data();
    void serverBaseAddressHasNoTrailingSlash();
};

void TestCoreEngine::builtInEngineAnswersSetValues()
{
    CoreEngine *engine = CoreEngine::instance();
    QVERIFY(engine);
    QCOMPARE(CoreEngine::instance(), engine);
    // Relies on no user having been set yet, which holds because Qt Test runs the slots in the
    // order of their declaration and this one comes first.
    QVERIFY(engine->currentUserName().isEmpty());
    engine->setCurrentUser(QStringLiteral("Ada"), QStringLiteral("100234"));
    QCOMPARE(CoreEngine::instance()->currentUserName(), QStringLiteral("Ada"));
    QCOMPARE(CoreEngine::instance()->currentUserAccount(), QStringLiteral("100234"));
}

namespace {

// Overrides just the two user getters, with fixed answers that cannot be mistaken for values set
// on the built-in engine.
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
    // The host is a local object, so it has to be uninstalled before the function ends. Null
    // brings back the same built-in engine as before, not a new one.
    CoreEngine::setInstance(nullptr);
    QCOMPARE(CoreEngine::instance(), builtIn);
}

void TestCoreEngine::serverBaseAddressHasNoTrailingSlash_data()
{
    QTest::addColumn<QUrl>("staticServer");
    QTest::addColumn<QString>("base");
    QTest::newRow("bare") << QUrl(QStringLiteral("http://127.0.0.1:8080")) << QStringLiteral("http://127.0.0.1:8080");
    QTest::newRow("slash") << QUrl(QStringLiteral("https://static.example.org/"))
                           << QStringLiteral("https://static.example.org");
    // Just the final slash goes; the folder in the path stays part of the base address.
    QTest::newRow("folder") << QUrl(QStringLiteral("https://static.example.org/res/"))
                            << QStringLiteral("https://static.example.org/res");
    // An empty URL gives an empty string, not a lone scheme or slash.
    QTest::newRow("unset") << QUrl() << QString();
}

void TestCoreEngine::serverBaseAddressHasNoTrailingSlash()
{
    QFETCH(QUrl, staticServer);
    QFETCH(QString, base);
    CoreEngine *engine = CoreEngine::instance();
    // The setter takes all three addresses at once, so the API and web ones are read first and
    // handed back unchanged.
    const QUrl api = engine->apiServerAddress();
    const QUrl web = engine->webServerAddress();
    const QUrl previous = engine->staticServerAddress();
    engine->setServerAddresses(api, staticServer, web);
    QCOMPARE(engine->serverBaseAddress(), base);
    // Restores the static address, since the engine is shared with the rows that follow.
    engine->setServerAddresses(api, previous, web);
}

QTEST_MAIN(TestCoreEngine)
#include "tst_coreengine.moc"
