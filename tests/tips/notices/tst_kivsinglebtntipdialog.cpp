/*
 * Checks a one-button notice dialog at two levels: the pure layout arithmetic of
 * kivTipDialogLayout and kivTipDialogHeightLimit, and the real window as shown, measured, dragged
 * and closed. Much of the presentation behaviour is observed through captured log messages, so
 * their exact wording, including generation numbers, is part of the contract. The dialog deletes
 * itself on close, so tests that let it close hold it in a QPointer, while the others delete it
 * themselves. Most expected sizes derive from a fixed 292 px around the body and 48 px kept free
 * of the screen height.
 */
#include "tips/notices/KivSingleBtnTipDialog.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWindow>

namespace {

// Needs a dialog with a scroll area, as the first lookup is dereferenced without a check.
// Searching below the scroll area keeps labels elsewhere in the dialog out of the result.
QLabel *bodyLabel(KivSingleBtnTipDialog *dialog)
{
    return dialog->findChild<QScrollArea *>()->findChild<QLabel *>();
}

// Tells the two buttons apart by whether they carry text. With confirm true, a button with text
// gives false != true and is returned; with confirm false, the empty-text cross gives true !=
// false. Returns null if nothing matches.
QPushButton *buttonWithText(KivSingleBtnTipDialog *dialog, bool confirm)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text().isEmpty() != confirm)
            return button;
    }
    return nullptr;
}

// Measures the wrapped height independently of the dialog, so the 18 px font here has to match the
// body label's. The huge rectangle height leaves wrapping to the width alone, and the final qMax
// gives empty text the height of one line.
int naturalHeight(const QString &text, int width)
{
    QFont font;
    font.setPixelSize(18);
    const QFontMetrics metrics(font);
    const QRect r
        = metrics.boundingRect(QRect(0, 0, width, 16777215), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return qMax(r.height(), metrics.height());
}

QString longText()
{
    return QStringLiteral("A line of the notice that wraps. ").repeated(120);
}

} // namespace

class TestKivSingleBtnTipDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, and a QSKIP here skips the test about to run.
    // testBodyNeverVanishes is let through at any scale because it takes its expectations from the
    // live widgets and screen.
    void init()
    {
        // The scaled runs are for what holds on any screen; the rest is
        // written for the unscaled 800 x 600 screen.
        if (!qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0)
            && qstrcmp(QTest::currentTestFunction(), "testBodyNeverVanishes") != 0)
            QSKIP("written for an unscaled screen");
    }

    // Every row follows one calculation. The natural height is the measured one, but at least 24;
    // the room is the height limit minus 292; the viewport is the smaller of the natural height
    // and the larger of room and least. For "too tall", 600 - 48 - 292 leaves 260, so a 900 px
    // body gets 260 and scrolls, and the window is 292 + 260 = 552.
    void testLayoutRecord_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("measured");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("natural");
        QTest::addColumn<int>("viewport");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<bool>("scroll");
        QTest::newRow("empty body keeps 24") << 600 << 0 << 66 << 24 << 24 << 316 << false;
        QTest::newRow("fits") << 600 << 100 << 66 << 100 << 100 << 392 << false;
        // The boundary case: a body exactly as tall as the room must not trigger scrolling.
        QTest::newRow("exactly the room") << 600 << 260 << 66 << 260 << 260 << 552 << false;
        QTest::newRow("too tall") << 600 << 900 << 66 << 900 << 260 << 552 << true;
        QTest::newRow("room above the least") << 500 << 900 << 100 << 900 << 160 << 452 << true;
        // A short screen leaves no room: the body keeps its least height.
        QTest::newRow("short screen, short body") << 339 << 50 << 66 << 50 << 50 << 342 << false;
        // The limit is 292 here, so there is no room at all. The least height of 66 wins and the
        // window becomes 358, taller than the limit, since a readable body matters more than
        // fitting.
        QTest::newRow("short screen, tall body") << 300 << 900 << 66 << 900 << 66 << 358 << true;
        QTest::newRow("no screen") << 364 << 50 << 66 << 50 << 50 << 342 << false;
    }
    void testLayoutRecord()
    {
        QFETCH(int, screenHeight);
        QFETCH(int, measured);
        QFETCH(int, least);
        const KivTipDialogLayout layout = kivTipDialogLayout(measured, kivTipDialogHeightLimit(screenHeight), least);
        // QTEST compares the value with the column of that name in the current data row.
        QTEST(layout.naturalBodyHeight, "natural");
        QTEST(layout.bodyViewportHeight, "viewport");
        QTEST(layout.windowHeight, "windowHeight");
        QTEST(layout.scrollRequired, "scroll");
    }

    void testHeightLimitNeverBelowLeastHeight()
    {
        // The limit is the screen height minus 48, with a floor of 292. A height of 340 lands
        // exactly on the floor, while 100 would give 52 and is raised to 292.
        QCOMPARE(kivTipDialogHeightLimit(1000), 952);
        QCOMPARE(kivTipDialogHeightLimit(340), 292);
        QCOMPARE(kivTipDialogHeightLimit(100), 292);
    }

    void testShowsCentredOnPrimaryScreenWithoutOwner()
    {
        MessageCapture capture;
        // The dialog could close and delete itself during the waits below. The QPointer then turns
        // null, which lets the later check detect it without touching freed memory.
        QPointer<KivSingleBtnTipDialog> dialog = new KivSingleBtnTipDialog;
        dialog->setTitle(QStringLiteral("Notice"));
        dialog->setContent(QStringLiteral("Short body"));
        QSignalSpy failed(dialog.data(), &KivSingleBtnTipDialog::showFailed);
        dialog->showDialog(nullptr);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        // The body is 327 px wide when no scroll bar takes space from it. The window is then 292
        // plus the text height, or plus 24 if the text is lower than that.
        const int natural = naturalHeight(QStringLiteral("Short body"), 327);
        QCOMPARE(dialog->size(), QSize(495, 292 + qMax(natural, 24)));
        QVERIFY(!dialog->windowHandle()->transientParent());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(dialog->geometry().center().x(), available.center().x());
        // Vertical centring may be off by one pixel through integer halving, since the dialog's
        // height depends on the font.
        QVERIFY(qAbs(dialog->geometry().center().y() - available.center().y()) <= 1);
        QVERIFY(capture.contains(QtInfoMsg,
            QStringLiteral("[KivSingleBtnTipDialog] layout text_length= 10 natural_body_height= %1 "
                           "body_viewport_height= %1 window_height= %2 scroll_required= false")
                .arg(qMax(natural, 24))
                .arg(292 + qMax(natural, 24))));
        QTRY_VERIFY(capture.containsPart(QtInfoMsg,
            QStringLiteral("[KivSingleBtnTipDialog] presentation_check generation= 1 "
                           "retry_allowed= true visible= true exposed= true")));
        // The first check found the window visible and exposed, so nothing may follow it. The
        // extra wait gives a wrongly scheduled second check time to show up in the log before its
        // absence is tested.
        QTest::qWait(600);
        QVERIFY(dialog);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("retry_allowed= false")));
        delete dialog;
    }

    void testTallBodyScrollsWithinTheScreen()
    {
        auto *dialog = new KivSingleBtnTipDialog;
        dialog->setContent(longText());
        dialog->showDialog(nullptr);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        auto *scroll = dialog->findChild<QScrollArea *>();
        // On an 800 x 600 screen whose whole area is available, this is 600 - 48 - 292 = 260.
        const int viewport = available.height() - 48 - 292;
        QCOMPARE(scroll->height(), viewport);
        QCOMPARE(dialog->height(), 292 + viewport);
        QCOMPARE(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // The vertical scroll bar takes its width from the 327 px, so the text wraps earlier and
        // grows taller. The label height must therefore be measured at the reduced width; using
        // 327 could leave the last lines cut off.
        const int width = 327 - scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QCOMPARE(bodyLabel(dialog)->width(), width);
        QCOMPARE(bodyLabel(dialog)->height(), naturalHeight(longText(), width));
        QVERIFY(dialog->geometry().top() >= available.top());
        QVERIFY(dialog->geometry().bottom() <= available.bottom());
        delete dialog;
    }

    // At every scale, and on a screen too short for the window, part of the
    // body stays in view, drawn, with a scroll bar for the rest.
    void testBodyNeverVanishes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("notice") << QStringLiteral("The teacher has turned off the microphones of all students. "
                                                  "You can speak again when the teacher allows it.");
        QTest::newRow("long notice") << longText();
    }
    void testBodyNeverVanishes()
    {
        QFETCH(QString, text);
        auto *dialog = new KivSingleBtnTipDialog;
        dialog->setContent(text);
        dialog->showDialog(nullptr);
        auto *scroll = dialog->findChild<QScrollArea *>();
        QLabel *body = bodyLabel(dialog);
        // Three text lines are the least that must stay in view. A shorter body only has to be
        // fully visible, hence the qMin in the check.
        const int leastLines = 3 * body->fontMetrics().lineSpacing();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const int viewport = scroll->viewport()->height();
        QVERIFY2(viewport >= qMin(body->height(), leastLines), qPrintable(QString::number(viewport)));
        const bool whole = viewport >= body->height();
        // The whole body whenever the screen has room for it.
        if (292 + body->height() <= available.height() - 48)
            QVERIFY(whole);
        // The bar must show exactly when part of the body is hidden. Its range is then the hidden
        // height: a 900 px body in a 260 px viewport scrolls by 640.
        QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), !whole);
        if (!whole)
            QCOMPARE(scroll->verticalScrollBar()->maximum(), body->height() - viewport);
        // The viewport lies on the screen from top to bottom (a screen
        // narrower than the dialog cuts it at the side) and has text drawn in it.
        const QRect shownOnScreen = QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
        QVERIFY(shownOnScreen.top() >= available.top());
        QVERIFY(shownOnScreen.bottom() <= available.bottom());
        // On a screen narrower than the dialog, at least half of the width that could be seen has
        // to lie on the screen.
        QVERIFY(shownOnScreen.intersected(available).width() >= qMin(shownOnScreen.width(), available.width()) / 2);
        const qreal ratio = dialog->devicePixelRatioF();
        // The image is allocated in device pixels and then given the ratio, so render() draws at
        // the real scale while still working in logical coordinates.
        QImage shown(scroll->viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves out the viewport's own background. The
        // image starts transparent, so a filled background would otherwise count as ink and the
        // check would pass with no text drawn.
        scroll->viewport()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        int inked = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                inked += qAlpha(shown.pixel(x, y)) > 128 ? 1 : 0;
        }
        QVERIFY(inked > 100);
        delete dialog;
    }

    void testBackgroundSmallerThanItsBordersStillPaints()
    {
        // The host's image may be smaller than the nine-patch borders.
        auto *dialog = new KivSingleBtnTipDialog;
        dialog->setTitle(QStringLiteral("Notice"));
        dialog->showDialog(nullptr);
        // grab() forces a full paint without waiting for exposure. The grabbed image is in device
        // pixels, hence the scaling of the expected size.
        const QImage image = dialog->grab().toImage();
        QCOMPARE(image.size(), dialog->size() * dialog->devicePixelRatioF());
        delete dialog;
    }

    void testOnlyTheHeaderStripMovesTheWindow_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        // The points are in window coordinates and include the empty margin around the visible
        // frame. Thus (60, 48) still hits the header at its corner, while (120, 40) lies above it.
        QTest::newRow("header") << QPoint(120, 70) << true;
        QTest::newRow("header top-left corner") << QPoint(60, 48) << true;
        QTest::newRow("shadow above") << QPoint(120, 40) << false;
        QTest::newRow("body") << QPoint(120, 130) << false;
    }
    void testOnlyTheHeaderStripMovesTheWindow()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        auto *dialog = new KivSingleBtnTipDialog;
        dialog->setContent(QStringLiteral("Body text"));
        dialog->showDialog(nullptr);
        QWindow *window = dialog->windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint before = dialog->pos();
        // Events go to the QWindow and not to a chosen widget, so Qt itself picks the child under
        // the point. That is what shows whether a press on the body or the margin reaches the
        // dragging code.
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        QTest::mouseMove(window, press + QPoint(10, 5));
        QTest::mouseMove(window, press + QPoint(30, 20));
        QTest::mouseRelease(window, Qt::LeftButton, {}, press + QPoint(30, 20));
        QCOMPARE(dialog->pos() != before, moves);
        delete dialog;
    }

    void testSetContentWhileVisibleDoesNotResize()
    {
        auto *dialog = new KivSingleBtnTipDialog;
        dialog->setContent(QStringLiteral("Short"));
        dialog->showDialog(nullptr);
        const QSize size = dialog->size();
        // The size is settled when the dialog is shown. Replacing the text later leaves the window
        // as it is, so content should be set before showDialog().
        dialog->setContent(longText());
        QCOMPARE(dialog->size(), size);
        delete dialog;
    }

    void testButtonsEmitClosedOnce_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("close cross") << false;
        QTest::newRow("I know") << true;
    }
    void testButtonsEmitClosedOnce()
    {
        QFETCH(bool, confirm);
        QPointer<KivSingleBtnTipDialog> dialog = new KivSingleBtnTipDialog;
        dialog->showDialog(nullptr);
        QSignalSpy closed(dialog.data(), &KivSingleBtnTipDialog::closed);
        QPushButton *button = buttonWithText(dialog, confirm);
        QVERIFY(button);
        if (confirm)
            QCOMPARE(button->text(), QStringLiteral("ID_Iknow"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        // The dialog is hidden as soon as the click is handled, but its deletion on close is
        // deferred to the event loop. That is why the null check below has to wait and this one
        // does not.
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }

    void testHostCloseEmitsNothingAndBlocksShowing()
    {
        MessageCapture capture;
        QPointer<KivSingleBtnTipDialog> dialog = new KivSingleBtnTipDialog;
        dialog->showDialog(nullptr);
        QSignalSpy closed(dialog.data(), &KivSingleBtnTipDialog::closed);
        QSignalSpy failed(dialog.data(), &KivSingleBtnTipDialog::showFailed);
        dialog->close();
        // After close() the object still exists until the event loop deletes it, so this call
        // reaches a live dialog. It must be ignored with a log entry: neither shown again nor
        // reported through showFailed.
        dialog->showDialog(nullptr);
        QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("[KivSingleBtnTipDialog] show_ignored_while_closing")));
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(failed.count(), 0);
    }

    void testSecondShowCancelsTheFirstCheck()
    {
        MessageCapture capture;
        auto *dialog = new KivSingleBtnTipDialog;
        dialog->showDialog(nullptr);
        dialog->showDialog(nullptr);
        // Waiting for the check of generation 2 comes first, so that a surviving check from the
        // earlier show would have had its chance to be logged. One check and one layout entry then
        // prove that the second call replaced the pending check and did not lay out again.
        QTRY_VERIFY_WITH_TIMEOUT(
            capture.containsPart(QtInfoMsg, QStringLiteral("presentation_check generation= 2 ")), KivTest::kWaitMs);
        QCOMPARE(capture.messages(QtInfoMsg).filter(QStringLiteral("presentation_check")).size(), 1);
        QCOMPARE(capture.messages(QtInfoMsg).filter(QStringLiteral("] layout")).size(), 1);
        delete dialog;
    }

    void testHiddenOwnerFailsAfterOneRetry()
    {
        MessageCapture capture;
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QPointer<KivSingleBtnTipDialog> dialog = new KivSingleBtnTipDialog;
        QSignalSpy failed(dialog.data(), &KivSingleBtnTipDialog::showFailed);
        QSignalSpy closed(dialog.data(), &KivSingleBtnTipDialog::closed);
        dialog->showDialog(&owner);
        QCOMPARE(dialog->windowHandle()->transientParent(), owner.windowHandle());
        // Hidden directly after showDialog(), before the event loop runs again, so the
        // presentation check meets an owner that is already gone from the screen.
        owner.hide();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, KivTest::kWaitMs);
        QVERIFY(
            capture.containsPart(QtInfoMsg, QStringLiteral("presentation_check generation= 1 retry_allowed= false")));
        QVERIFY(capture.contains(QtCriticalMsg,
            QStringLiteral("[KivSingleBtnTipDialog] presentation_failed "
                           "generation= 1 close_requested=true")));
        // Giving up closes the dialog and reports showFailed alone; closed stays reserved for the
        // buttons. A host must therefore handle both signals to learn that the dialog has ended.
        QCOMPARE(closed.count(), 0);
        QTRY_VERIFY(dialog.isNull());
    }

    void testCentredOnOwnerAndKeptOnScreen()
    {
        QWidget owner;
        // The owner's centre is near (99, 74). Centring a dialog 495 px wide there would put its
        // left edge near -148, and its top would be negative too, so both coordinates are pulled
        // back to the available corner.
        owner.setGeometry(0, 0, 200, 150);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto *dialog = new KivSingleBtnTipDialog;
        dialog->showDialog(&owner);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The owner's centre lies too near the corner: the dialog is moved inside.
        QCOMPARE(dialog->geometry().topLeft(), available.topLeft());
        delete dialog;
    }
};

QTEST_MAIN(TestKivSingleBtnTipDialog)
#include "tst_kivsinglebtntipdialog.moc"
