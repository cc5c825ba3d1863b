#include "frames/viewframework/View/TipUpgradeWithButtonsView.h"
#include "frames/viewframework/View/VerticalIconTipView.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestTipUpgradeView : public QObject
{
    Q_OBJECT

private slots:
    void geometryOfDefaultView();
    void readyWhenBuilt();
    void tilesInOrder();
    void classesAndSizes();
    void upperButtonEmitsRightSignal();
    void tileLayout();
};

void TestTipUpgradeView::geometryOfDefaultView()
{
    TipUpgradeWithButtonsView view;
    QCOMPARE(view.minimumSize(), QSize(392, 608));
    QCOMPARE(view.maximumSize(), QSize(392, 608));
    view.show();
    auto *block = view.findChild<QWidget *>(QStringLiteral("bottomRootWidget"));
    QVERIFY(block);
    QCOMPARE(block->geometry(), QRect(20, 80, 352, 500));
    QVERIFY(view.testAttribute(Qt::WA_StyledBackground));
}

void TestTipUpgradeView::readyWhenBuilt()
{
    TipUpgradeWithButtonsView view;
    const QFuture<void> ready = view.getUIInitializedFuture();
    QVERIFY(ready.isFinished());
    QVERIFY(!ready.isCanceled());
}

void TestTipUpgradeView::tilesInOrder()
{
    TipUpgradeWithButtonsView view;
    view.show();
    view.setCenterLeftTip(QStringLiteral("Longer classes"));
    view.setCenterMiddleTip(QStringLiteral("More students"));
    view.setCenterBottomTip(QStringLiteral("Cloud replay"));
    const char *const names[] = { "leftIconView", "middleIconView", "rigthIconView" };
    const QString texts[]
        = { QStringLiteral("Longer classes"), QStringLiteral("More students"), QStringLiteral("Cloud replay") };
    int previousX = -1;
    for (int i = 0; i < 3; ++i) {
        auto *tile = view.findChild<VerticalIconTipView *>(QLatin1String(names[i]));
        QVERIFY2(tile, names[i]);
        QCOMPARE(tile->parentWidget()->objectName(), QStringLiteral("bottomCenterWidget"));
        QCOMPARE(tile->width(), 60);
        QVERIFY(tile->x() > previousX);
        previousX = tile->x();
        QCOMPARE(tile->findChild<QLabel *>(QStringLiteral("textLabel"))->text(), texts[i]);
    }
}

void TestTipUpgradeView::classesAndSizes()
{
    TipUpgradeWithButtonsView view;
    view.show();
    auto *title = view.findChild<QLabel *>(QStringLiteral("titleLabel"));
    auto *desc = view.findChild<QLabel *>(QStringLiteral("descLabel"));
    auto *upper = view.findChild<QPushButton *>(QStringLiteral("leftBtn"));
    auto *lower = view.findChild<QPushButton *>(QStringLiteral("rightBtn"));
    QCOMPARE(title->property("class").toString(), QStringLiteral("bottomTitleLabel"));
    QCOMPARE(desc->property("class").toString(), QStringLiteral("bottomDetailLabel"));
    QCOMPARE(upper->property("class").toString(), QStringLiteral("topButton"));
    QCOMPARE(lower->property("class").toString(), QStringLiteral("bottomButton"));
    QCOMPARE(title->height(), 38);
    QVERIFY(desc->height() >= 48);
    QCOMPARE(upper->height(), 40);
    QCOMPARE(lower->height(), 40);
    QCOMPARE(upper->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(upper->mapTo(&view, QPoint()).y() + 40 + 16 == lower->mapTo(&view, QPoint()).y());
    QCOMPARE(upper->width(), 352 - 2 * 32);
    // The block ends 32 pixels above its bottom edge.
    QCOMPARE(lower->mapTo(&view, QPoint()).y() + 40, 608 - 28 - 32);
}

void TestTipUpgradeView::upperButtonEmitsRightSignal()
{
    TipUpgradeWithButtonsView view;
    view.show();
    QSignalSpy right(&view, &TipWithButtonViewBase::signalRightBtnClicked);
    QSignalSpy left(&view, &TipWithButtonViewBase::signalLeftBtnClicked);
    QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("leftBtn")), Qt::LeftButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(left.count(), 0);
    QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("rightBtn")), Qt::LeftButton);
    QCOMPARE(left.count(), 1);
}

void TestTipUpgradeView::tileLayout()
{
    VerticalIconTipView tile;
    tile.setText(QStringLiteral("Replay"));
    tile.show();
    auto *icon = tile.findChild<QLabel *>(QStringLiteral("iconLabel"));
    auto *text = tile.findChild<QLabel *>(QStringLiteral("textLabel"));
    QVERIFY(icon && text);
    QCOMPARE(icon->size(), QSize(44, 44));
    QCOMPARE(text->alignment(), Qt::AlignCenter);
    QCOMPARE(text->text(), QStringLiteral("Replay"));
    QVERIFY(text->wordWrap());
    QCOMPARE(text->mapTo(&tile, QPoint()).y(), 44 + 7);
}

QTEST_MAIN(TestTipUpgradeView)
#include "tst_tipupgradeview.moc"
