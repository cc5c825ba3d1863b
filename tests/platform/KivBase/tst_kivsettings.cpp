/*
 * Checks a settings store that hands out one shared object per name and keeps each in its own INI
 * file. The shared objects live for the whole run, so a value set in one case is still there in
 * the next, and the cases use different keys. The store's files have to lie under the folder named
 * by XDG_CONFIG_HOME, so that variable must be set before the run.
 */
#include "KivSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

class TestKivSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultWhenMissing();
    void roundTripPersistsAcrossInstances();
    void namedInstancesAreSeparateFiles();
    void nameCannotLeaveConfigFolder_data();
    void nameCannotLeaveConfigFolder();
    void uiLocaleFollowsUiLang_data();
    void uiLocaleFollowsUiLang();
};

void TestKivSettings::defaultWhenMissing()
{
    QCOMPARE(KivSettings::instance()->getSetting(QStringLiteral("Missing"), 7).toInt(), 7);
    // Without a fallback an absent key gives an invalid QVariant, so isValid() tells "never
    // stored" from a stored value.
    QVERIFY(!KivSettings::instance()->getSetting(QStringLiteral("Missing")).isValid());
}

void TestKivSettings::roundTripPersistsAcrossInstances()
{
    KivSettings *settings = KivSettings::instance(QString());
    QCOMPARE(KivSettings::instance(), settings);
    settings->setSetting(QStringLiteral("SelectType"), 2, true);
    QCOMPARE(settings->getSetting(QStringLiteral("SelectType"), 0).toInt(), 2);

    // No event loop turn lies between the write and this check, so the write cannot be left to a
    // later event.
    QVERIFY(QFileInfo::exists(settings->fileName()));
    // Every path starts with an empty string, so an unset variable would make the startsWith()
    // check pass for nothing. It is ruled out first.
    const QString configHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    QVERIFY(!configHome.isEmpty());
    QVERIFY(settings->fileName().startsWith(configHome));

    KivSettings reopened(settings->fileName());
    QCOMPARE(reopened.getSetting(QStringLiteral("SelectType"), 0).toInt(), 2);
    // Reading the same key through a plain QSettings shows that the store adds no group or prefix
    // of its own to it.
    QSettings plain(settings->fileName(), QSettings::IniFormat);
    QCOMPARE(plain.value(QStringLiteral("SelectType")).toInt(), 2);
}

void TestKivSettings::namedInstancesAreSeparateFiles()
{
    KivSettings *main = KivSettings::instance();
    KivSettings *room = KivSettings::instance(QStringLiteral("classroom"));
    QVERIFY(main != room);
    QVERIFY(main->fileName() != room->fileName());
    room->setSetting(QStringLiteral("OnlyHere"), QStringLiteral("yes"), true);
    QVERIFY(!main->getSetting(QStringLiteral("OnlyHere")).isValid());
    QCOMPARE(room->getSetting(QStringLiteral("OnlyHere")).toString(), QStringLiteral("yes"));
}

void TestKivSettings::nameCannotLeaveConfigFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << QStringLiteral("../../escape");
    QTest::newRow("absolute") << QStringLiteral("/tmp/escape");
    QTest::newRow("dots") << QStringLiteral("..");
}

void TestKivSettings::nameCannotLeaveConfigFolder()
{
    QFETCH(QString, name);
    const QFileInfo file(KivSettings::fileNameFor(name));
    const QFileInfo main(KivSettings::fileNameFor(QString()));
    // Only the folder is compared. What file name a bad name turns into is left open.
    QCOMPARE(file.absolutePath(), main.absolutePath());
}

void TestKivSettings::uiLocaleFollowsUiLang_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("bcp47");
    // bcp47Name() drops a territory that is the default for its language: zh_CN shortens to zh and
    // en_US to en, while zh_TW stays zh-TW.
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("zh");
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("zh-TW");
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("en");
}

void TestKivSettings::uiLocaleFollowsUiLang()
{
    QFETCH(QString, lang);
    QFETCH(QString, bcp47);
    KivSettings::instance()->setUiLang(lang);
    QCOMPARE(KivSettings::instance()->getUiLocaleLang().bcp47Name(), bcp47);
}

QTEST_MAIN(TestKivSettings)
#include "tst_kivsettings.moc"
