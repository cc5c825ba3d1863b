// Runs once at device pixel ratio 1 and once under QT_SCALE_FACTOR=1.5.
#include "classroom/lms/LMSShareActivityInfoCardWidget.h"

#include "KivTestUtils.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

QLabel *label(QWidget &card, const char *name)
{
    return card.findChild<QLabel *>(QString::fromLatin1(name));
}

} // namespace

class TestLMSShareActivityInfoCard : public QObject
{
    Q_OBJECT

private slots:
    void typeLabelFit_data();
    void typeLabelFit();
    void deadlineRows();
    void elidedTexts();
    void pictures();
    void secondLayout();
    void schoolName_data();
    void schoolName();
};

void TestLMSShareActivityInfoCard::typeLabelFit_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("width");
    QTest::newRow("as wide as the reference") << QStringLiteral("作业") << 68;
    QTest::newRow("very long") << QStringLiteral("Group homework with peer review") << 102;
    QTest::newRow("empty") << QString() << 68;
}

void TestLMSShareActivityInfoCard::typeLabelFit()
{
    QFETCH(QString, type);
    QFETCH(int, width);
    LMSShareActivityInfoCardWidget card;
    QLabel *typeLabel = label(card, "activityTypeLabel");
    QCOMPARE(typeLabel->text(), QStringLiteral("ID_ClusterInfoDisplay_Task"));
    QCOMPARE(typeLabel->size(), QSize(68, 32));
    card.setActivityTypeTr(type);
    // The refit is queued by the constructor on a 1 ms timer; a width equal to
    // the first one says nothing about whether it ran. The loop runs until a
    // timer of 1 ms started now fires, after the card's (a QTest::qWait may
    // end, on a loaded machine, without processing events once more).
    KivTest::spinEventLoop(1);
    QCOMPARE(typeLabel->width(), width);
    QCOMPARE(typeLabel->minimumWidth(), typeLabel->maximumWidth());
    // Set after the refit, a type is not refitted.
    card.setActivityTypeTr(QStringLiteral("Another quite long activity type"));
    KivTest::spinEventLoop(10);
    QCOMPARE(typeLabel->width(), width);
}

void TestLMSShareActivityInfoCard::deadlineRows()
{
    LMSShareActivityInfoCardWidget with;
    QCOMPARE(label(with, "endTimeTipLabel")->text(), QStringLiteral("ID_Common_DeadLineTime"));
    with.setActivityEndTimeTr(QStringLiteral("2026-12-31 23:59"));
    QCOMPARE(label(with, "endTimeLabel")->text(), QStringLiteral("2026-12-31 23:59"));
    QCOMPARE(label(with, "endTimeTipLeftLineLabel")->size(), QSize(21, 1));

    LMSShareActivityInfoCardWidget without(nullptr, true);
    QVERIFY(!label(without, "endTimeTipLabel"));
    QVERIFY(!label(without, "endTimeLabel"));
    QVERIFY(!label(without, "endTimeTipLeftLineLabel"));
    without.setActivityEndTimeTr(QStringLiteral("never shown"));
    without.setActivityEndTimeTipTr(QStringLiteral("never shown"));
    // 22 px between the title area and the class row.
    auto *root = without.findChild<QWidget *>(QStringLiteral("rootWidget"));
    QSpacerItem *gap = root->layout()->itemAt(4)->spacerItem();
    QVERIFY(gap);
    QCOMPARE(gap->sizeHint().height(), 22);
}

void TestLMSShareActivityInfoCard::elidedTexts()
{
    LMSShareActivityInfoCardWidget card;
    const QString longText = QStringLiteral("Class 7A of the Riverside middle school, afternoon group B");
    card.setActivityBanJiTr(longText);
    QLabel *banJi = label(card, "banJiInfoLabel");
    QVERIFY(banJi->text().endsWith(QChar(0x2026)));
    QVERIFY(banJi->fontMetrics().horizontalAdvance(banJi->text()) <= 208);
    card.setActivityOperationTipTr(longText + longText);
    QLabel *tip = label(card, "operationTipLabel");
    QVERIFY(tip->text().endsWith(QChar(0x2026)));
    QCOMPARE(tip->width(), 200);
    card.setActivityBanJiTr(QStringLiteral("7A"));
    QCOMPARE(banJi->text(), QStringLiteral("7A"));
}

void TestLMSShareActivityInfoCard::pictures()
{
    LMSShareActivityInfoCardWidget card;
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QLabel *image = label(card, "shareImgLabel");
    const qreal ratio = image->devicePixelRatioF();
    QImage source(64, 32, QImage::Format_ARGB32);
    source.fill(Qt::darkGreen);
    card.setImageContent(source);
    QPixmap shown = image->pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.size(), QSize(qRound(120 * ratio), qRound(120 * ratio)));
    QCOMPARE(shown.devicePixelRatio(), ratio);
    card.setImageContent(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                    "<rect width='10' height='10' fill='#ff0000'/></svg>"));
    shown = image->pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.size(), QSize(120, 120));
    QCOMPARE(shown.toImage().pixelColor(60, 60), QColor(Qt::red));
    card.setImageContent(QByteArray("garbage"));
    QCOMPARE(qAlpha(image->pixmap(Qt::ReturnByValue).toImage().pixel(60, 60)), 0);
    QPixmap given(30, 30);
    given.fill(Qt::blue);
    card.setImageContent(given);
    QCOMPARE(image->pixmap(Qt::ReturnByValue).cacheKey(), given.cacheKey());
}

void TestLMSShareActivityInfoCard::secondLayout()
{
    LMSShareActivityInfoCardWidgetV2 card;
    auto *wrapper = card.findChild<QWidget *>(QStringLiteral("wrapperWidget"));
    QVERIFY(wrapper);
    QCOMPARE(wrapper->layout()->contentsMargins(), QMargins(16, 14, 16, 16));
    QCOMPARE(label(card, "temBrixLabel")->size(), QSize(48, 13));
    QCOMPARE(label(card, "schoolIcon")->size(), QSize(14, 14));
    QCOMPARE(label(card, "middleBg")->geometry(), QRect(16, 95, 196, 116));
    auto *root = card.findChild<QWidget *>(QStringLiteral("rootWidget"));
    QCOMPARE(root->parentWidget(), wrapper);
    QWidget *banJiName = card.findChild<QWidget *>(QStringLiteral("banJiName"));
    QVERIFY(banJiName);
    QCOMPARE(root->layout()->indexOf(banJiName), 5);
    QVERIFY(label(card, "banJiInfoLabel")->isHidden());
    const QString tip = QStringLiteral("Press and hold the code to scan it and hand in the homework from your phone");
    card.setActivityOperationTipTr(tip);
    QCOMPARE(label(card, "operationTipLabel")->text(), tip);
    QVERIFY(label(card, "operationTipLabel")->wordWrap());
    // The base refit still runs and measures what the type label holds.
    QTRY_VERIFY(label(card, "activityTypeLabel")->width() <= 102);
    QVERIFY(label(card, "activityTypeLabel")->width() >= 68);
}

void TestLMSShareActivityInfoCard::schoolName_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("150") << 150;
    QTest::newRow("current width") << 0;
}

void TestLMSShareActivityInfoCard::schoolName()
{
    QFETCH(int, width);
    LMSShareActivityInfoCardWidgetV2 card;
    QLabel *typeLabel = label(card, "activityTypeLabel");
    const int before = typeLabel->width();
    const QString name = QStringLiteral("Riverside International Bilingual Middle School, East Campus");
    card.setSchoolName(name, width);
    const int room = width ? width : before;
    QCOMPARE(typeLabel->width(), room);
    QVERIFY(typeLabel->text().endsWith(QChar(0x2026)));
    QVERIFY(typeLabel->fontMetrics().horizontalAdvance(typeLabel->text()) <= room);
}

QTEST_MAIN(TestLMSShareActivityInfoCard)
#include "tst_lmsshareactivityinfocard.moc"
