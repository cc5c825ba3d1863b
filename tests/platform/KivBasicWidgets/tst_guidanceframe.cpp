#include "ControlCenterBackground.h"
#include "KivLoginWidgetBase.h"
#include "MessageCapture.h"
#include "Movable.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

class TestGuidanceFrame : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_capture = std::make_unique<MessageCapture>(); }
    void cleanup()
    {
        QStringList problems = m_capture->problems();
        m_capture.reset();
        // The offscreen platform cannot size-hint a window.
        problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void loginWindowButtonsEmit();
    void loginWindowSetters();
    void loginWindowReplacesContent();
    void dragInTriggerStripMovesWindow_data();
    void dragInTriggerStripMovesWindow();
    void childButtonPressStartsNoDrag();
    void backgroundFillsInsideMargins();
    void backgroundFollowsAreaWidget();
    void backgroundRendersOncePerSize();

private:
    static void sendMouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, local, w->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    std::unique_ptr<MessageCapture> m_capture;
};

void TestGuidanceFrame::loginWindowButtonsEmit()
{
    KivLoginWidgetBase base;
    QSignalSpy closeSpy(&base, &KivLoginWidgetBase::clickedClose);
    QSignalSpy minSpy(&base, &KivLoginWidgetBase::clickedMinimize);
    base.show();
    QTest::mouseClick(base.getCloseBtn(), Qt::LeftButton);
    QCOMPARE(closeSpy.count(), 1);
    QCOMPARE(minSpy.count(), 0);
    QTest::mouseClick(base.getMinimizeBtn(), Qt::LeftButton);
    QCOMPARE(minSpy.count(), 1);
    QCOMPARE(closeSpy.count(), 1);
}

void TestGuidanceFrame::loginWindowSetters()
{
    KivLoginWidgetBase base;
    base.setCurrentSize(570, 532);
    QCOMPARE(base.size(), QSize(570, 532));
    QCOMPARE(base.minimumSize(), base.maximumSize());
    base.show();
    QVERIFY(base.tembrixImage()->isVisible());
    QVERIFY(!base.titleLabel()->isVisible());
    base.setTembrixImageVisible(false);
    base.setTitleBarVisibleTembrix6(true);
    base.setTitleBarVisibleTembrix6Text(QStringLiteral("Heading"));
    base.setMinimizeBtnVisible(false);
    base.setCloseBtnVisible(false);
    QVERIFY(!base.tembrixImage()->isVisible());
    QVERIFY(base.titleLabel()->isVisible());
    QCOMPARE(base.titleLabel()->text(), QStringLiteral("Heading"));
    QVERIFY(!base.getMinimizeBtn()->isVisible());
    QVERIFY(!base.getCloseBtn()->isVisible());
    base.setMinimizeBtnStyle(QStringLiteral("QToolButton_MinimizeGrayBg2"));
    QVERIFY(base.getMinimizeBtn()->styleSheet().contains(QLatin1String("QToolButton")));
    // The white card is painted over the whole window.
    base.setAttribute(Qt::WA_TranslucentBackground);
    const QImage image = base.grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 20), QColor(Qt::white));
}

void TestGuidanceFrame::loginWindowReplacesContent()
{
    KivLoginWidgetBase base;
    QPointer<QWidget> first = new QWidget;
    base.setContentWidget(first);
    QCOMPARE(base.contentWidget(), first.data());
    QCOMPARE(first->parentWidget(), &base);
    auto *second = new QWidget;
    base.setContentWidget(second);
    QCOMPARE(base.contentWidget(), second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
}

void TestGuidanceFrame::dragInTriggerStripMovesWindow_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("moves");
    QTest::newRow("inside strip") << QPoint(100, 30) << true;
    QTest::newRow("strip bottom edge") << QPoint(100, 73) << true;
    QTest::newRow("below strip") << QPoint(100, 74) << false;
    QTest::newRow("in top margin") << QPoint(100, 10) << false;
    QTest::newRow("in left margin") << QPoint(10, 40) << false;
}

void TestGuidanceFrame::dragInTriggerStripMovesWindow()
{
    QFETCH(QPoint, press);
    QFETCH(bool, moves);
    QWidget page;
    page.setWindowFlags(Qt::FramelessWindowHint);
    page.resize(400, 300);
    auto *movable = new Movable(&page, Movable::kMoveInTriggerArea);
    movable->setMoveTriggerArea(24, 50);
    QCOMPARE(movable->triggerArea(), QRect(24, 24, 352, 50));
    page.move(100, 100);
    page.show();
    const QPoint start = page.pos();
    sendMouse(&page, QEvent::MouseButtonPress, press, Qt::LeftButton);
    QCOMPARE(movable->isMoving(), moves);
    // The page has moved under the pointer, so the local point stays.
    QMouseEvent move(QEvent::MouseMove, press, page.mapToGlobal(press) + QPoint(30, 20), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&page, &move);
    sendMouse(&page, QEvent::MouseButtonRelease, press, Qt::NoButton);
    QCOMPARE(page.pos(), moves ? start + QPoint(30, 20) : start);
    QVERIFY(!movable->isMoving());
}

void TestGuidanceFrame::childButtonPressStartsNoDrag()
{
    QWidget page;
    page.resize(400, 300);
    auto *movable = new Movable(&page, Movable::kMoveInTriggerArea);
    movable->setMoveTriggerArea(24, 50);
    auto *button = new QPushButton(&page);
    button->setGeometry(300, 30, 36, 36);
    QSignalSpy clicked(button, &QPushButton::clicked);
    page.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!movable->isMoving());
}

void TestGuidanceFrame::backgroundFillsInsideMargins()
{
    QWidget page;
    page.setAttribute(Qt::WA_TranslucentBackground);
    page.resize(300, 200);
    new ControlCenterBackground(&page, 1.0, nullptr, true, true, QMargins(24, 24, 24, 24), true);
    const QImage image = page.grab().toImage();
    QCOMPARE(image.pixelColor(150, 100), ControlCenterBackground::kPanelColor);
    // Outside the panel only the faint shadow lies; the corner is cut round.
    QVERIFY(image.pixelColor(5, 5).alpha() < 40);
    QVERIFY(image.pixelColor(25, 25).alpha() < 255);
    QCOMPARE(image.pixelColor(24 + 30, 100), ControlCenterBackground::kPanelColor);
}

void TestGuidanceFrame::backgroundFollowsAreaWidget()
{
    QWidget page;
    page.setAttribute(Qt::WA_TranslucentBackground);
    page.resize(300, 200);
    auto *area = new QWidget(&page);
    area->setGeometry(0, 0, 100, 100);
    auto *background = new ControlCenterBackground(&page, 1.0, area, false, false, QMargins(), false);
    QCOMPARE(background->panelRect(), QRect(0, 0, 100, 100));
    QCOMPARE(page.grab().toImage().pixelColor(150, 150).alpha(), 0);
    area->setGeometry(100, 100, 150, 80);
    QCOMPARE(background->panelRect(), QRect(100, 100, 150, 80));
    const QImage image = page.grab().toImage();
    QCOMPARE(image.pixelColor(150, 150), ControlCenterBackground::kPanelColor);
    QCOMPARE(image.pixelColor(50, 50).alpha(), 0);
}

void TestGuidanceFrame::backgroundRendersOncePerSize()
{
    QWidget page;
    page.resize(300, 200);
    auto *background = new ControlCenterBackground(&page, 2.0, nullptr, false, false, QMargins(24, 24, 24, 24), true);
    QCOMPARE(background->cornerRadius(), 48.0);
    const QImage first = page.grab().toImage();
    page.resize(200, 200);
    const QImage second = page.grab().toImage();
    QCOMPARE(second.size(), QSize(200, 200));
    QCOMPARE(second.pixelColor(100, 100), ControlCenterBackground::kPanelColor);
    QCOMPARE(first.pixelColor(250, 100), ControlCenterBackground::kPanelColor);
}

QTEST_MAIN(TestGuidanceFrame)
#include "tst_guidanceframe.moc"
