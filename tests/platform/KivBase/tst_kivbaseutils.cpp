/*
 * Covers the KivBaseUtils helpers for eliding text, finding the screen under a point, joining URLs
 * and setting the server folder. Most tests are tables in which a _data function supplies rows to
 * the test of the same name. Expected text widths are computed with QFontMetrics at run time, not
 * written as numbers, since they depend on the installed fonts. The server folder is process-wide
 * state, so its test restores the standard value before it ends.
 */
#include "KivBaseUtils.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class TestKivBaseUtils : public QObject
{
    Q_OBJECT

private slots:
    void elision_data();
    void elision();
    void wideLimitGivesFullAdvanceInBothForms();
    void screenHoldingPoint_data();
    void screenHoldingPoint();
    void urlSplicing_data();
    void urlSplicing();
    void serverFolderHasNoTrailingSeparator_data();
    void serverFolderHasNoTrailingSeparator();
};

void TestKivBaseUtils::elision_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fits");
    const QString longText = QStringLiteral("A rather long sentence that cannot fit into a narrow label");
    QTest::newRow("fits") << QStringLiteral("Short") << 500 << int(Qt::ElideRight) << true;
    QTest::newRow("right") << longText << 80 << int(Qt::ElideRight) << false;
    QTest::newRow("left") << longText << 80 << int(Qt::ElideLeft) << false;
    QTest::newRow("middle") << longText << 80 << int(Qt::ElideMiddle) << false;
    // Empty text counts as fitting: it comes back unchanged, with a width of 0.
    QTest::newRow("empty") << QString() << 80 << int(Qt::ElideRight) << true;
    // With a limit of 0 the result must differ from the text and be no wider than 0 pixels, so not
    // even an ellipsis with a visible width may remain.
    QTest::newRow("zero limit") << longText << 0 << int(Qt::ElideRight) << false;
}

void TestKivBaseUtils::elision()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, mode);
    QFETCH(bool, fits);
    QFont font;
    // A fixed pixel size keeps the rows independent of the system's default font size and DPI: at
    // 14 px the long sentence is far wider than 80.
    font.setPixelSize(14);
    const QPair<QString, int> result
        = KivBaseUtils::elidedTextToPixelLength(font, text, limit, Qt::TextElideMode(mode));
    const QFontMetrics metrics(font);
    if (fits) {
        QCOMPARE(result.first, text);
    } else {
        QVERIFY(result.first != text);
        QVERIFY(result.second <= limit);
    }
    // The second member is the width of the text actually returned, neither the width of the
    // original text nor the limit.
    QCOMPARE(result.second, metrics.horizontalAdvance(result.first));
}

void TestKivBaseUtils::wideLimitGivesFullAdvanceInBothForms()
{
    QLabel label;
    QFont font = label.font();
    font.setPixelSize(17);
    label.setFont(font);
    const QString text = QStringLiteral("Loading the classroom, please wait");
    const int full = QFontMetrics(font).horizontalAdvance(text);

    // The widget overload must measure with the label's own font, 17 px here, and so agree with
    // the overload that is handed the font directly.
    const auto byWidget = KivBaseUtils::elidedTextToPixelLength(&label, text, 9000, Qt::ElideRight);
    QCOMPARE(byWidget.first, text);
    QCOMPARE(byWidget.second, full);
    const auto byFont = KivBaseUtils::elidedTextToPixelLength(font, text, 9000, Qt::ElideRight);
    QCOMPARE(byFont, byWidget);
}

void TestKivBaseUtils::screenHoldingPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("held");
    QTest::newRow("origin") << QPoint(0, 0) << true;
    QTest::newRow("inside") << QPoint(400, 300) << true;
    // A point outside the screens gives a null pointer, not the primary screen as a fallback, so
    // callers must check the result.
    QTest::newRow("far away") << QPoint(100000, 100000) << false;
    QTest::newRow("negative") << QPoint(-50, -50) << false;
}

void TestKivBaseUtils::screenHoldingPoint()
{
    QFETCH(QPoint, point);
    QFETCH(bool, held);
    QScreen *primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    // The "inside" row assumes that the primary screen covers (400, 300). A smaller screen fails
    // here with a clear cause.
    QVERIFY(primary->geometry().contains(QPoint(400, 300)));

    // Starts as the opposite of the expected value, so the check passes only if screen() really
    // writes the flag.
    bool onScreen = !held;
    QScreen *found = KivBaseUtils::screen(point, &onScreen);
    QCOMPARE(onScreen, held);
    QCOMPARE(found, held ? primary : nullptr);
    // The flag argument is optional, and leaving it out must not change which screen is found.
    QCOMPARE(KivBaseUtils::screen(point), found);
}

void TestKivBaseUtils::urlSplicing_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("joined");
    const QString base = QStringLiteral("http://static.example.org");
    QTest::newRow("no trailing slash") << base << QStringLiteral("/a/b.json") << base + QStringLiteral("/a/b.json");
    // A slash on both sides is reduced to one, and the row with no slash on either side gets one
    // added.
    QTest::newRow("trailing slash") << base + QStringLiteral("/") << QStringLiteral("/a/b.json")
                                    << base + QStringLiteral("/a/b.json");
    QTest::newRow("path without slash") << base << QStringLiteral("a.png") << base + QStringLiteral("/a.png");
    QTest::newRow("absolute http") << base << QStringLiteral("http://other.example.org/x.png")
                                   << QStringLiteral("http://other.example.org/x.png");
    // The scheme is recognised regardless of case. An absolute path then replaces the base and is
    // returned as written, with HTTPS still in capitals.
    QTest::newRow("absolute https") << base << QStringLiteral("HTTPS://cdn.example.org/x.png")
                                    << QStringLiteral("HTTPS://cdn.example.org/x.png");
    // Under the usual URL resolution rules //other.host/x would switch to another host. Here it is
    // appended to the base as plain text.
    QTest::newRow("network path stays on base")
        << base << QStringLiteral("//other.host/x") << base + QStringLiteral("//other.host/x");
    QTest::newRow("at sign stays on base")
        << base << QStringLiteral("@other.host/x") << base + QStringLiteral("/@other.host/x");
    QTest::newRow("empty path") << base << QString() << base;
}

void TestKivBaseUtils::urlSplicing()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, joined);
    QCOMPARE(KivBaseUtils::urlSplicing({ base, path }), joined);
    // Absolute paths legitimately lead to another host, so they are excluded. The row starting
    // with // is skipped as well and rests on the string comparison alone.
    if (!path.startsWith(QLatin1String("//")) && !path.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        QCOMPARE(QUrl(KivBaseUtils::urlSplicing({ base, path })).host(), QStringLiteral("static.example.org"));
}

void TestKivBaseUtils::serverFolderHasNoTrailingSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("/tmp/kiv/server1") << QStringLiteral("/tmp/kiv/server1");
    QTest::newRow("trailing") << QStringLiteral("/tmp/kiv/server1/") << QStringLiteral("/tmp/kiv/server1");
    // Doubled separators inside the path are collapsed too, not just the one at the end.
    QTest::newRow("doubled") << QStringLiteral("/tmp//kiv/server1//") << QStringLiteral("/tmp/kiv/server1");
}

void TestKivBaseUtils::serverFolderHasNoTrailingSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    // Read before any override, so that the final check can show the same value coming back.
    const QString standard = KivBaseUtils::getServer2path();
    QVERIFY(!standard.isEmpty());
    QVERIFY(!standard.endsWith(QLatin1Char('/')));
    KivBaseUtils::setServer2path(folder);
    QCOMPARE(KivBaseUtils::getServer2path(), expected);
    // An empty folder cancels the override and brings back the standard path. It also keeps one
    // row's folder from leaking into the next, which reads the standard value first.
    KivBaseUtils::setServer2path(QString());
    QCOMPARE(KivBaseUtils::getServer2path(), standard);
}

QTEST_MAIN(TestKivBaseUtils)
#include "tst_kivbaseutils.moc"
