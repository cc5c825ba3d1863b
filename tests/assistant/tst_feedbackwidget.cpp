/*
 * Checks the feedback panel and its two inner widgets: their geometry, the scrolling of a long
 * tip, and the timers that advance the frames. The tests read private members such as
 * m_scrollOffset and fire a timer's timeout by hand, so a number of ticks gives an exact offset or
 * frame without waiting. This works because no event loop runs between those ticks, so the real
 * timers add none of their own. init() starts a new message capture for each test, and cleanup()
 * fails the test if problems were logged.
 */
#include "assistant/FeedBackWidget.h"
#include "assistant/FeedBackWidget_p.h"

#include "MessageCapture.h"

#include <QDialog>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

namespace {

// Has to match the font the tip is measured with, since tipScrollsOnlyWhenTooWide() derives from
// it a limit that is exact to one pixel.
QFont tipFont()
{
    QFont font;
    font.setPixelSize(16);
    font.setWeight(63);
    return font;
}

// Counts the raises a widget gets.
class RaiseCounter : public QObject
{
public:
    int raises = 0;

protected:
    // The base class returns false, so the watched widget still gets the event after it is
    // counted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++raises;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestFeedBackWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowFillsPanel_data();
    void rowFillsPanel();
    void tipScrollsOnlyWhenTooWide();
    void scrollRunsToEndThenRestarts();
    void emptyTipStopsScroll();
    void newTipRestartsScroll();
    void showRaisesModalDialog();
    void backgroundRunsWhileShown();
    void listeningKeepsTicking();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestFeedBackWidget::init()
{
    m_capture = std::make_unique<MessageCapture>();
}

void TestFeedBackWidget::cleanup()
{
    // The check must come before the reset, because it dereferences the capture.
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

void TestFeedBackWidget::rowFillsPanel_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QRect>("listening");
    QTest::addColumn<QRect>("tip");
    QTest::newRow("1") << 1.0 << QSize(455, 136) << QRect(40, 40, 56, 56) << QRect(108, 48, 307, 40);
    // Fractions are cut off, not rounded: 455 * 1.5 = 682.5 gives 682, and 307 * 1.5 = 460.5 gives
    // 460.
    QTest::newRow("1.5") << 1.5 << QSize(682, 204) << QRect(60, 60, 84, 84) << QRect(162, 72, 460, 60);
}

void TestFeedBackWidget::rowFillsPanel()
{
    QFETCH(double, scale);
    QFETCH(QSize, panel);
    QFETCH(QRect, listening);
    QFETCH(QRect, tip);
    FeedBackWidget feedback(scale);
    feedback.show();
    QCOMPARE(feedback.size(), panel);
    QVERIFY(feedback.testAttribute(Qt::WA_TranslucentBackground));
    QWidget *content = feedback.findChild<QWidget *>(QStringLiteral("contentWidget"));
    QVERIFY(content);
    auto *animation = feedback.findChild<ListeningWidget *>();
    auto *text = feedback.findChild<TipTextWidget *>();
    QCOMPARE(QRect(animation->mapTo(&feedback, QPoint(0, 0)), animation->size()), listening);
    QCOMPARE(QRect(text->mapTo(&feedback, QPoint(0, 0)), text->size()), tip);
}

void TestFeedBackWidget::tipScrollsOnlyWhenTooWide()
{
    TipTextWidget tip(1.0);
    const QString text = QStringLiteral("Timer started for ten minutes");
    const int advance = QFontMetrics(tipFont()).horizontalAdvance(text);
    // A tip needs its advance plus 2 pixels. At exactly that width it stands still and has no
    // strip; one pixel less starts the scroll.
    tip.setFixedWidth(advance + 2);
    tip.setText(text);
    QVERIFY(!tip.m_scrollTimer->isActive());
    QVERIFY(tip.m_textStrip.isNull());
    tip.setFixedWidth(advance + 1);
    tip.setText(text);
    QVERIFY(tip.m_scrollTimer->isActive());
    // The strip is four times as large as the text on screen in both directions, so a row 40 high
    // gives a strip 160 high.
    QCOMPARE(tip.m_textStrip.size(), QSize(4 * (advance + 2), 4 * 40));
    QCOMPARE(tip.m_scrollOffset, 0);
}

void TestFeedBackWidget::scrollRunsToEndThenRestarts()
{
    TipTextWidget tip(1.0);
    tip.setText(QStringLiteral("x").repeated(400));
    QVERIFY(tip.m_scrollTimer->isActive());
    // A strip of known size makes the result independent of the font: 4000 / 4 = 1000 pixels of
    // text, less the widget's 307, leaves 693 as the last offset. Tick 693 reaches it and tick 694
    // goes back to 0.
    tip.m_textStrip = QPixmap(4000, 160);
    tip.m_textStrip.fill(Qt::transparent);
    QList<int> offsets;
    for (int i = 0; i < 694; ++i) {
        QMetaObject::invokeMethod(tip.m_scrollTimer, "timeout");
        offsets.append(tip.m_scrollOffset);
    }
    QCOMPARE(offsets.first(), 1);
    QCOMPARE(offsets.at(692), 693);
    QCOMPARE(offsets.last(), 0);
    // Each step paints from the strip scaled once.
    const QImage shown = tip.grab().toImage();
    QCOMPARE(shown.size(), QSize(307, 40));
}

void TestFeedBackWidget::emptyTipStopsScroll()
{
    FeedBackWidget feedback(1.0);
    auto *tip = feedback.findChild<TipTextWidget *>();
    feedback.setFeedbackTip(QStringLiteral("A tip far too long to be shown at once in the panel's row of text"));
    QVERIFY(tip->m_scrollTimer->isActive());
    feedback.setFeedbackTip(QString());
    QVERIFY(!tip->m_scrollTimer->isActive());
    QVERIFY(tip->m_textStrip.isNull());
}

void TestFeedBackWidget::newTipRestartsScroll()
{
    TipTextWidget tip(1.0);
    tip.setText(QStringLiteral("A first tip far too long to be shown at once in the row of text"));
    QMetaObject::invokeMethod(tip.m_scrollTimer, "timeout");
    QMetaObject::invokeMethod(tip.m_scrollTimer, "timeout");
    QCOMPARE(tip.m_scrollOffset, 2);
    // The cache key identifies the pixmap's content, so a different key later proves that the
    // strip was drawn anew and not just rewound.
    const qint64 first = tip.m_textStrip.cacheKey();
    tip.setText(QStringLiteral("A second tip, also far too long to be shown at once in the row"));
    QCOMPARE(tip.m_scrollOffset, 0);
    QVERIFY(tip.m_textStrip.cacheKey() != first);
}

void TestFeedBackWidget::showRaisesModalDialog()
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
    RaiseCounter counter;
    // Installed only once the dialog is up, so that raises from its own showing are not counted.
    dialog.installEventFilter(&counter);
    FeedBackWidget feedback(1.0);
    feedback.show();
    QCOMPARE(counter.raises, 1);
    dialog.removeEventFilter(&counter);
    // The offscreen platform cannot stack windows, and says so.
    for (const QString &problem : m_capture->problems())
        QCOMPARE(problem, QStringLiteral("This plugin does not support raise()"));
    // Without this, cleanup() would fail on the raise() notices. The loop above has already made
    // sure that nothing else was logged.
    m_capture->clear();
}

void TestFeedBackWidget::backgroundRunsWhileShown()
{
    FeedBackWidget feedback(1.0);
    QVERIFY(!feedback.m_backgroundTimer->isActive());
    QCOMPARE(feedback.grab().toImage().pixelColor(200, 10).alpha(), 0);
    feedback.show();
    QVERIFY(feedback.m_backgroundTimer->isActive());
    // The first background frame is a pale panel.
    const QColor shown = feedback.grab().toImage().pixelColor(200, 10);
    QCOMPARE(shown.alpha(), 230);
    QVERIFY(qAbs(shown.red() - 0xe0) <= 2 && qAbs(shown.blue() - 0xff) <= 2);
    for (int i = 0; i < 5; ++i)
        QMetaObject::invokeMethod(feedback.m_backgroundTimer, "timeout");
    feedback.hide();
    QVERIFY(!feedback.m_backgroundTimer->isActive());
    // Hiding stops the timer but keeps the frame, so the next show goes on from frame 5.
    QCOMPARE(feedback.m_backgroundFrame, 5);
    feedback.show();
    QCOMPARE(feedback.m_backgroundFrame, 5);
    // 5 + 67 = 72 ticks complete the cycle and lead back to frame 0.
    for (int i = 0; i < 67; ++i)
        QMetaObject::invokeMethod(feedback.m_backgroundTimer, "timeout");
    QCOMPARE(feedback.m_backgroundFrame, 0);
}

void TestFeedBackWidget::listeningKeepsTicking()
{
    FeedBackWidget feedback(1.0);
    auto *listening = feedback.findChild<ListeningWidget *>();
    QVERIFY(!listening->m_frameTimer->isActive());
    feedback.show();
    QVERIFY(listening->m_frameTimer->isActive());
    feedback.hide();
    // Unlike the background timer, this one starts with the first show and is not stopped by
    // hiding.
    QVERIFY(listening->m_frameTimer->isActive());
    for (int i = 0; i < 36; ++i)
        QMetaObject::invokeMethod(listening->m_frameTimer, "timeout");
    QCOMPARE(listening->m_frame, 0);
    // Frame 0 of the test set is magenta.
    QCOMPARE(listening->grab().toImage().pixelColor(28, 28), QColor(0xff, 0x00, 0xff));
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFeedBackWidget)
#include "tst_feedbackwidget.moc"
