/*
 * Checks the message bubble by its size, its place, its lifetime and its painting. Most tests call
 * popupSimpleMessage with a parent widget on the stack and pick the bubble up again as a child of
 * it. Tests without a parent find it among the application's top-level widgets, or under the
 * window they made active, which is why the active window is shared state that has to be reset
 * between tests. Bubbles end by their own timer, so the lifetime tests hold them in a QPointer and
 * let the event loop run.
 */
#include "tips/SimpleMessagePopup.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <QtMath>

namespace {

// Has to fill more than two lines even at the widest text limit used here, 380 pixels, because the
// height checks count on it.
const QString kLongText = QStringLiteral("This notice is long enough to need several lines in any bubble that the "
                                         "page bridge or the classroom could show to the user at once.");

// Expected widths and heights are computed from this font, so its pixel size has to match the one
// the bubble draws with.
QFont bubbleFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

// The bubble the static call left on parent.
SimpleMessagePopup *bubbleOn(QWidget *parent)
{
    // The search goes through all descendants, not just direct children. Two bubbles give null as
    // well as none, so a QVERIFY on the result also catches a duplicate.
    const auto bubbles = parent->findChildren<SimpleMessagePopup *>();
    return bubbles.size() == 1 ? bubbles.first() : nullptr;
}

// Finds hidden bubbles too, but none that has a parent widget, unless it is a window of its own.
QList<SimpleMessagePopup *> topLevelBubbles()
{
    QList<SimpleMessagePopup *> bubbles;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *bubble = qobject_cast<SimpleMessagePopup *>(w))
            bubbles.append(bubble);
    }
    return bubbles;
}

} // namespace

class TestSimpleMessagePopup : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and every data row. Bubbles with a parent go with that parent; the
    // parentless ones would stay until their timer and spoil the next count.
    void cleanup()
    {
        // A window left active would become the host of the next bubble shown without a parent.
        QApplication::setActiveWindow(nullptr);
        qDeleteAll(topLevelBubbles());
    }

    void testWidthLimit_data()
    {
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("parentWidth"); // 0: no parent
        QTest::addColumn<int>("limit");

        QTest::newRow("no maximum") << 0 << 0 << 300;
        QTest::newRow("negative maximum") << -50 << 0 << 300;
        QTest::newRow("maximum 300") << 300 << 0 << 300;
        // A maximum above 300 is taken as the width of the whole bubble, so the 20 pixels of
        // padding come off: 310 - 20 = 290. At 300 or less the default text width of 300 stands in
        // these rows.
        QTest::newRow("maximum 310") << 310 << 0 << 290;
        QTest::newRow("maximum 400") << 400 << 0 << 380;
        QTest::newRow("wide parent") << 400 << 1000 << 380;
        QTest::newRow("parent 300") << 0 << 300 << 300;
        // The maximum alone would allow 400 - 20 = 380, but a parent this narrow allows 250 - 100
        // = 150, and the smaller value wins.
        QTest::newRow("parent 250 beats the maximum") << 400 << 250 << 150;
        QTest::newRow("parent 100") << 0 << 100 << 50;
        // 40 - 100 would be -60; the lower bound of 50 applies, as it does for the parent of 100.
        QTest::newRow("parent 40 never goes negative") << 0 << 40 << 50;
    }
    void testWidthLimit()
    {
        QFETCH(int, maxWidth);
        QFETCH(int, parentWidth);
        QFETCH(int, limit);

        QWidget parent;
        parent.resize(parentWidth, 400);
        QCOMPARE(simpleMessageTextWidthLimit(maxWidth, parentWidth > 0 ? &parent : nullptr), limit);
    }

    void testLongTextWrapsAtLimit_data()
    {
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<int>("bubbleWidth");

        // The widths here are the text limit plus 10 pixels of padding on each side: 300 + 20 =
        // 320.
        QTest::newRow("no maximum") << 0 << 1000 << 320;
        QTest::newRow("maximum 310") << 310 << 1000 << 310;
        QTest::newRow("maximum 400") << 400 << 1000 << 400;
        QTest::newRow("parent 250") << 400 << 250 << 170;
        // The text keeps its least width of 50, so the bubble is 50 + 20 = 70 and wider than its
        // parent.
        QTest::newRow("parent 60") << 0 << 60 << 70;
    }
    void testLongTextWrapsAtLimit()
    {
        QFETCH(int, maxWidth);
        QFETCH(int, parentWidth);
        QFETCH(int, bubbleWidth);

        QWidget parent;
        parent.resize(parentWidth, 600);
        SimpleMessagePopup::popupSimpleMessage(kLongText, &parent, maxWidth);
        SimpleMessagePopup *bubble = bubbleOn(&parent);
        QVERIFY(bubble);
        QCOMPARE(bubble->width(), bubbleWidth);
        // Two lines of text and the vertical padding make up the right-hand side, so passing means
        // at least part of a third line.
        QVERIFY(bubble->height() > QFontMetrics(bubbleFont()).height() * 2 + 20);
    }

    void testShortTextGivesSnugBubble()
    {
        QWidget parent;
        parent.resize(1000, 600);
        const QString text = QStringLiteral("Saved");
        SimpleMessagePopup::popupSimpleMessage(text, &parent, 0);
        SimpleMessagePopup *bubble = bubbleOn(&parent);
        QVERIFY(bubble);
        const QFontMetrics metrics(bubbleFont());
        QVERIFY(bubble->width() < 300);
        // One pixel of slack covers rounding between the measured text and the widget's
        // whole-pixel size.
        QVERIFY(qAbs(bubble->width() - (metrics.horizontalAdvance(text) + 20)) <= 1);
        QVERIFY(qAbs(bubble->height() - (metrics.height() + 20)) <= 1);
        // Equal minimum and maximum mean a fixed size, which a layout or a user can't change.
        QCOMPARE(bubble->minimumSize(), bubble->maximumSize());
    }

    void testLongWordWrapsInsideTheWord()
    {
        QWidget parent;
        parent.resize(1000, 600);
        // 120 letters without a space offer no place to break between words. Wrapping at word
        // boundaries only would leave a single line that runs past the limit.
        SimpleMessagePopup::popupSimpleMessage(QString(120, QLatin1Char('x')), &parent, 0);
        SimpleMessagePopup *bubble = bubbleOn(&parent);
        QVERIFY(bubble);
        QCOMPARE(bubble->width(), 320);
        QVERIFY(bubble->height() > QFontMetrics(bubbleFont()).height() * 2 + 20);
    }

    void testCentredOverParent()
    {
        QWidget parent;
        // Odd sizes pin down the rounding: with a width of 320 the x position is (1001 - 320) / 2
        // = 340, the half pixel dropped.
        parent.resize(1001, 601);
        SimpleMessagePopup::popupSimpleMessage(kLongText, 5000, &parent, 0);
        SimpleMessagePopup *bubble = bubbleOn(&parent);
        QVERIFY(bubble);
        QVERIFY(!bubble->isWindow());
        // The parent is never shown, so isVisible() would be false here; isVisibleTo() tells
        // whether the bubble would appear together with it.
        QVERIFY(bubble->isVisibleTo(&parent));
        QCOMPARE(bubble->pos(), QPoint((1001 - bubble->width()) / 2, (601 - bubble->height()) / 2));
    }

    void testCentredOnRelativePoint()
    {
        QWidget parent;
        parent.resize(800, 400);
        // The point is a fraction of the parent's size: 0.25 * 800 = 200 and 0.75 * 400 = 300 is
        // where the middle of the bubble belongs.
        QWidget *bubble = SimpleMessagePopup::popupSimpleMessage(kLongText, 5000, QPointF(0.25, 0.75), &parent);
        QVERIFY(bubble);
        QCOMPARE(bubble->parentWidget(), &parent);
        QCOMPARE(bubble->width(), 320);
        // 400 and 600 are twice the target point, so x = (400 - 320) / 2 = 40.
        QCOMPARE(bubble->pos(), QPoint(int((400.0 - bubble->width()) / 2.0), int((600.0 - bubble->height()) / 2.0)));
        // QRect::center() rounds down between the first and last pixel: (40 + 359) / 2 = 199, one
        // less than the target of 200.
        QCOMPARE(bubble->geometry().center(), QPoint(199, 299));
    }

    void testCentredOverAreaOfActiveWindow()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        QCOMPARE(QApplication::activeWindow(), &window);

        MessageCapture capture;
        // Size and offset describe an area inside the active window, as the bubble is its child: x
        // = 100 + (400 - 320) / 2 = 140.
        SimpleMessagePopup::popupSimpleMessage(kLongText, 5000, QSize(400, 200), QPoint(100, 50));
        QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("SimpleMessagePopup1")));
        SimpleMessagePopup *bubble = bubbleOn(&window);
        QVERIFY(bubble);
        QCOMPARE(bubble->pos(), QPoint(100 + (400 - bubble->width()) / 2, 50 + (200 - bubble->height()) / 2));
    }

    void testWithoutAnyWindowIsTopLevel()
    {
        // Precondition of the whole test: with an active window the bubble would become a child of
        // it.
        QVERIFY(!QApplication::activeWindow());
        SimpleMessagePopup::popupSimpleMessage(kLongText, 5000, QSize(400, 200), QPoint(100, 50));
        const QList<SimpleMessagePopup *> bubbles = topLevelBubbles();
        QCOMPARE(bubbles.size(), 1);
        SimpleMessagePopup *bubble = bubbles.first();
        QVERIFY(bubble->isWindow());
        QVERIFY(!bubble->parentWidget());
        // The type bits are compared as a whole, because dialogs, tools and popups contain the
        // Qt::Window bit too and would pass a plain test for it.
        QCOMPARE(bubble->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(bubble->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(bubble->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(bubble->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(bubble->testAttribute(Qt::WA_DeleteOnClose));
        // Otherwise the end of a bubble could count as the last window closing and quit the
        // application.
        QVERIFY(!bubble->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(bubble->pos(), QPoint(100 + (400 - bubble->width()) / 2, 50 + (200 - bubble->height()) / 2));
    }

    void testNullParentGoesOverActiveWindow()
    {
        QWidget window;
        window.resize(640, 480);
        auto *inner = new QWidget(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        SimpleMessagePopup::popupSimpleMessage(kLongText, 5000, nullptr, 0);
        SimpleMessagePopup *bubble = bubbleOn(&window);
        QVERIFY(bubble);
        QCOMPARE(bubble->parentWidget(), &window);
        // bubbleOn also looks inside nested widgets, so it alone would not show that the window
        // itself was chosen.
        QVERIFY(!inner->findChild<SimpleMessagePopup *>());
        QCOMPARE(bubble->pos(), QPoint((640 - bubble->width()) / 2, (480 - bubble->height()) / 2));
    }

    void testBubbleNeverHostsAnotherBubble()
    {
        // The short time of 50 ms lets the first bubble end while the second, with 5000 ms, is
        // still up for the last count.
        SimpleMessagePopup::popupSimpleMessage(QStringLiteral("first"), 50, nullptr, 0);
        QList<SimpleMessagePopup *> bubbles = topLevelBubbles();
        QCOMPARE(bubbles.size(), 1);
        QPointer<SimpleMessagePopup> first = bubbles.first();
        // Even when the window system makes the first one active.
        QApplication::setActiveWindow(first);

        SimpleMessagePopup::popupSimpleMessage(QStringLiteral("second"), 5000, nullptr, 0);
        QCOMPARE(topLevelBubbles().size(), 2);
        QVERIFY(first->findChildren<SimpleMessagePopup *>().isEmpty());

        // The first one closing takes nothing with it.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(topLevelBubbles().size(), 1);
    }

    void testZeroDisplayTimeClosesOnNextPass()
    {
        QWidget parent;
        parent.resize(800, 600);
        SimpleMessagePopup::popupSimpleMessage(kLongText, 0, &parent, 0);
        QPointer<SimpleMessagePopup> bubble = bubbleOn(&parent);
        QVERIFY(bubble);
        // Even with a time of zero the bubble is shown when the call returns; it goes only once
        // the event loop runs.
        QVERIFY(bubble->isVisibleTo(&parent));
        QTRY_VERIFY(bubble.isNull());
    }

    void testClosesAndDeletesItselfAfterItsTime()
    {
        QWidget parent;
        parent.resize(800, 600);
        SimpleMessagePopup::popupSimpleMessage(kLongText, &parent, 0);
        QPointer<SimpleMessagePopup> bubble = bubbleOn(&parent);
        QVERIFY(bubble);
        QCoreApplication::processEvents();
        // One pass of the event loop must not end it, which tells the default time apart from a
        // time of zero.
        QVERIFY(bubble);
        // The wait has to outlast the default display time, so raising that time may mean raising
        // kWaitMs.
        QTRY_VERIFY_WITH_TIMEOUT(bubble.isNull(), KivTest::kWaitMs);
    }

    void testNegativeDisplayTimeUsesDefault()
    {
        QWidget parent;
        parent.resize(800, 600);
        MessageCapture capture;
        SimpleMessagePopup::popupSimpleMessage(kLongText, -10, &parent, 0);
        QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("[SimpleMessagePopup] negative display time")));
        QPointer<SimpleMessagePopup> bubble = bubbleOn(&parent);
        QVERIFY(bubble);
        QTRY_VERIFY_WITH_TIMEOUT(bubble.isNull(), KivTest::kWaitMs);
    }

    void testParentDeletedBeforeTimer()
    {
        auto *parent = new QWidget;
        parent->resize(800, 600);
        SimpleMessagePopup::popupSimpleMessage(kLongText, 30, parent, 0);
        QPointer<SimpleMessagePopup> bubble = bubbleOn(parent);
        // Deleting the parent deletes the bubble as its child while the 30 ms timer is still
        // pending.
        delete parent;
        QVERIFY(bubble.isNull());
        // Waits past those 30 ms, so that a timer still aimed at the deleted bubble would fire
        // within this test.
        QTest::qWait(60);
    }

    void testPaintsWhiteTextOnTranslucentBlack()
    {
        SimpleMessagePopup bubble(QStringLiteral("Hello"), nullptr, 0, QColor(0, 0, 0, 153));
        QImage image(bubble.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the widget's own background out of the
        // image, so the alpha values read below come from the bubble's painting alone.
        bubble.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

        // Three pixels from the top lies within the padding of 10, where no text can cover the
        // fill.
        const QColor fill = image.pixelColor(bubble.width() / 2, 3);
        QVERIFY(qAbs(fill.alpha() - 153) <= 1);
        QCOMPARE(fill.red(), 0);
        // A plain rectangle would have the fill's alpha of 153 in the corner as well.
        QVERIFY(image.pixelColor(0, 0).alpha() < 100);

        bool whiteText = false;
        for (int y = 10; y < bubble.height() - 10 && !whiteText; ++y) {
            for (int x = 10; x < bubble.width() - 10 && !whiteText; ++x)
                whiteText = image.pixelColor(x, y).red() > 200;
        }
        QVERIFY(whiteText);
    }
};

QTEST_MAIN(TestSimpleMessagePopup)
#include "tst_simplemessagepopup.moc"
