/*
 * Tests a small frameless toast that shows a text beside a progress ring or a result picture. The
 * LoadingToastSizing functions are checked with fixed numbers, and the widget tests then confirm
 * that setToastText() leads to matching box and window sizes. Text widths depend on the platform's
 * font, so those tests build a text to fit a range and compute the expected size from its measured
 * width. The remaining tests cover the choice of icon, the reset of progress and the two modality
 * settings.
 */
#include "basic/popups/LoadingToast.h"

#include <QApplication>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

namespace {

QTextBrowser *textBox(LoadingToast &toast)
{
    return toast.findChild<QTextBrowser *>(QStringLiteral("textBrowserTip"));
}

QWidget *part(LoadingToast &toast, const char *name)
{
    return toast.findChild<QWidget *>(QLatin1String(name));
}

// Measures with the box's own font metrics, so the expected sizes hold for whatever font the
// platform supplies.
int measured(LoadingToast &toast, const QString &text)
{
    return textBox(toast)->fontMetrics().horizontalAdvance(text);
}

// A text of repeated words whose measured width lies in [low, high).
QString textOfWidth(LoadingToast &toast, int low, int high)
{
    QString text = QStringLiteral("a");
    while (measured(toast, text) < low)
        text += QStringLiteral(" ab");
    return measured(toast, text) < high ? text : QString();
}

// The ring's topmost point sits at (3 + 14, 3): a pen width in from the corner.
QColor ringTop(LoadingToast &toast)
{
    return part(toast, "widgetLoading")->grab().toImage().pixelColor(17, 3);
}

} // namespace

class TestLoadingToast : public QObject
{
    Q_OBJECT

private slots:
    void sizingHelpers_data();
    void sizingHelpers();
    void constructionState();
    void oneLineTextSizesToast_data();
    void oneLineTextSizesToast();
    void emptyTextIsZeroLines();
    void wrappedTextTakesDocumentHeight();
    void statesShowOneIcon_data();
    void statesShowOneIcon();
    void loadingResetsProgress();
    void modalKeepsParentAndBlocks();
    void notModalDetachesAndStaysFrameless();
};

void TestLoadingToast::sizingHelpers_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("ui");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("whole");
    // The box is 10 wider than the text. The line count is the width divided by 204, rounded up:
    // 204 gives 1, 205 gives 2, 409 gives 3 and 0 gives none. The whole width adds 76 and is kept
    // within 240 and 280, so 100 gives 240, 190 gives 266 and 205 gives 280.
    QTest::newRow("empty") << 0 << 10 << 0 << 240;
    QTest::newRow("100") << 100 << 110 << 1 << 240;
    QTest::newRow("190") << 190 << 200 << 1 << 266;
    QTest::newRow("204") << 204 << 214 << 1 << 280;
    QTest::newRow("205") << 205 << 215 << 2 << 280;
    QTest::newRow("300") << 300 << 310 << 2 << 280;
    QTest::newRow("409") << 409 << 419 << 3 << 280;
}

void TestLoadingToast::sizingHelpers()
{
    QFETCH(int, w);
    QFETCH(int, ui);
    QFETCH(int, lines);
    QFETCH(int, whole);
    QCOMPARE(LoadingToastSizing::oneLineMaxTextPixelWidth(), 204);
    QCOMPARE(LoadingToastSizing::textPixelWidthToUIPixelWidth(w), ui);
    QCOMPARE(LoadingToastSizing::textPixelWidthToLinesCount(w), lines);
    QCOMPARE(LoadingToastSizing::textPixelWithToWholeWidth(w), whole);
}

void TestLoadingToast::constructionState()
{
    LoadingToast toast;
    QCOMPARE(toast.objectName(), QStringLiteral("LoadingToast"));
    QVERIFY(toast.isWindow());
    // A widget has no window handle until its native window exists. The toast has not been shown,
    // so its constructor must have created that window.
    QVERIFY(toast.windowHandle());
    QVERIFY(toast.windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(textBox(toast)->toPlainText(), QStringLiteral("Please custom the text"));
    QVERIFY(textBox(toast)->isReadOnly());
    QCOMPARE(textBox(toast)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(textBox(toast)->document()->documentMargin(), 0.0);
    QCOMPARE(part(toast, "widgetLoading")->size(), QSize(34, 34));
    // Until a state is chosen, ring and both pictures are in the icon column.
    QVERIFY(!part(toast, "widgetLoading")->isHidden());
    QVERIFY(!part(toast, "widgetSuccess")->isHidden());
    QVERIFY(!part(toast, "widgetFail")->isHidden());
}

void TestLoadingToast::oneLineTextSizesToast_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // At most 149 + 10 + 76 = 235 pixels are needed here, below the minimum of 240. The next row
    // starts at 170 + 86 = 256, and its limit of 194 keeps the box, 10 wider than the text, within
    // the 204 of one line.
    QTest::newRow("short, clamped up to 240") << 20 << 150;
    QTest::newRow("wider than the minimum") << 170 << 194;
}

void TestLoadingToast::oneLineTextSizesToast()
{
    QFETCH(int, low);
    QFETCH(int, high);
    LoadingToast toast;
    const QString text = textOfWidth(toast, low, high);
    QVERIFY(!text.isEmpty());
    toast.setToastText(text);
    const int w = measured(toast, text);
    QCOMPARE(textBox(toast)->size(), QSize(w + 10, 22));
    // The height is the 22 of the one-line box plus 32 around it. The same 32 remains for an empty
    // text and is added to the document height for a wrapped one.
    QCOMPARE(toast.size(), QSize(qBound(240, w + 10 + 76, 280), 54));
    QCOMPARE(part(toast, "widgetOut")->width(), toast.width());
    QCOMPARE(textBox(toast)->toPlainText(), text);
}

void TestLoadingToast::emptyTextIsZeroLines()
{
    LoadingToast toast;
    toast.setToastText(QString());
    QCOMPARE(textBox(toast)->height(), 0);
    QCOMPARE(toast.size(), QSize(240, 32));
}

void TestLoadingToast::wrappedTextTakesDocumentHeight()
{
    LoadingToast toast;
    // This is wider than one line of 204 on purpose, so the box stops at 204 and the toast reaches
    // its maximum, 204 + 76 = 280.
    const QString text = textOfWidth(toast, 300, 400);
    QVERIFY(!text.isEmpty());
    toast.setToastText(text);
    QTextBrowser *box = textBox(toast);
    QCOMPARE(box->width(), 204);
    QCOMPARE(toast.width(), 280);
    const int h = box->document()->size().toSize().height();
    // Makes sure the text really wrapped; a single line would also satisfy the height comparisons
    // below.
    QVERIFY2(h >= 2 * box->fontMetrics().lineSpacing(), qPrintable(QString::number(h)));
    QCOMPARE(box->height(), h);
    QCOMPARE(toast.height(), h + 32);
}

void TestLoadingToast::statesShowOneIcon_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QString>("shown");
    // Loading takes precedence: while it is true, the success flag makes no difference to the
    // icon.
    QTest::newRow("loading after success") << true << true << "widgetLoading";
    QTest::newRow("loading after failure") << false << true << "widgetLoading";
    QTest::newRow("success") << true << false << "widgetSuccess";
    QTest::newRow("failure") << false << false << "widgetFail";
}

void TestLoadingToast::statesShowOneIcon()
{
    QFETCH(bool, success);
    QFETCH(bool, loading);
    QFETCH(QString, shown);
    LoadingToast toast;
    toast.setSuccessOrLoading(success, loading);
    // Checks all three icons, so a leftover from the initial state, in which none is hidden, is
    // noticed too.
    for (const char *name : { "widgetLoading", "widgetSuccess", "widgetFail" })
        QCOMPARE(!part(toast, name)->isHidden(), shown == QLatin1String(name));
}

void TestLoadingToast::loadingResetsProgress()
{
    LoadingToast toast;
    toast.setSuccessOrLoading(true, true);
    // At zero progress the top of the ring shows the pale track, and at 1.0 the green arc covers
    // it. Starting to load again must bring the track back, or a new run would begin with a full
    // ring.
    QCOMPARE(ringTop(toast), QColor(QStringLiteral("#f4f4f4")));
    toast.setProgress(1.0f);
    QCOMPARE(ringTop(toast), QColor(QStringLiteral("#009265")));
    toast.setSuccessOrLoading(false, true);
    QCOMPARE(ringTop(toast), QColor(QStringLiteral("#f4f4f4")));
}

void TestLoadingToast::modalKeepsParentAndBlocks()
{
    QWidget owner;
    owner.show();
    LoadingToast toast(&owner);
    toast.setModality(true);
    QCOMPARE(toast.parentWidget(), &owner);
    QCOMPARE(toast.windowModality(), Qt::WindowModal);
    // Qt reports an active modal widget only while it is shown, so show() has to come before the
    // check.
    toast.show();
    QCOMPARE(QApplication::activeModalWidget(), &toast);
}

void TestLoadingToast::notModalDetachesAndStaysFrameless()
{
    QWidget owner;
    auto *toast = new LoadingToast(&owner);
    toast->setModality(false);
    // Once detached, the toast is no longer deleted by owner, so the scoped pointer takes that
    // over.
    QScopedPointer<LoadingToast> owned(toast);
    QVERIFY(!toast->parentWidget());
    // The modality is the same as in the modal case; the difference checked here is the missing
    // parent.
    QCOMPARE(toast->windowModality(), Qt::WindowModal);
    QVERIFY(toast->isWindow());
    // Changing a widget's parent resets its window flags and can replace the native window, so
    // both the handle and the frameless flag are checked again afterwards.
    QVERIFY(toast->windowHandle());
    QVERIFY(toast->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
}

QTEST_MAIN(TestLoadingToast)
#include "tst_loadingtoast.moc"
