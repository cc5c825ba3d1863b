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
    QTest::newRow("empty") << QString() << 80 << int(Qt::ElideRight) << true;
    QTest::newRow("zero limit") << longText << 0 << int(Qt::ElideRight) << false;
}

void TestKivBaseUtils::elision()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, mode);
    QFETCH(bool, fits);
    QFont font;
    font.setPixelSize(14);
    const QPair<QString, int> result =
        KivBaseUtils::elidedTextToPixelLength(font, text, limit, Qt::TextElideMode(mode));
    const QFontMetrics metrics(font);
    if (fits) {
        QCOMPARE(result.first, text);
    } else {
        QVERIFY(result.first != text);
        QVERIFY(result.second <= limit);
    }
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
    QTest::newRow("far away") << QPoint(100000, 100000) << false;
    QTest::newRow("negative") << QPoint(-50, -50) << false;
}

void TestKivBaseUtils::screenHoldingPoint()
{
    QFETCH(QPoint, point);
    QFETCH(bool, held);
    QScreen *primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    QVERIFY(primary->geometry().contains(QPoint(400, 300)));

    bool onScreen = !held;
    QScreen *found = KivBaseUtils::screen(point, &onScreen);
    QCOMPARE(onScreen, held);
    QCOMPARE(found, held ? primary : nullptr);
    QCOMPARE(KivBaseUtils::screen(point), found);
}

QTEST_MAIN(TestKivBaseUtils)
#include "tst_kivbaseutils.moc"
