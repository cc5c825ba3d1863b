/*
 * Checks labels that shorten, wrap or scroll text too long for them, by painting them into images
 * or by steering the animation clock by hand. Images are judged in two main ways: by counting
 * bands of ink, which stand for lines of text, and by comparing with a plain QLabel given the
 * expected text. The multi-line label is grabbed before a test asks for its elision state or
 * signal count, so that pending resizes and painting are done by then.
 */
#include "basic/labels/ElidedLabel.h"
#include "basic/labels/KivElidedLabel.h"
#include "basic/labels/MsgUnreadLabel.h"
#include "basic/labels/ScrollLabel.h"

#include "MessageCapture.h"

#include <QSignalSpy>
#include <QTimeLine>
#include <QtTest>

namespace {

const QString kLook = QStringLiteral("background: white; color: black;");

// Consecutive rows with ink, as (first, last) pairs.
QList<QPair<int, int>> inkBands(const QImage &image)
{
    // The corner pixel stands for the background, so it must be free of ink. Ink in rows 3 to 5
    // and in row 9 gives (3, 5) and (9, 9); two lines of text count as two bands only when a blank
    // row lies between them.
    const QRgb background = image.pixel(0, 0);
    QList<QPair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != background;
        if (ink && !inBand)
            bands.append({ y, y });
        if (ink)
            bands.last().second = y;
        inBand = ink;
    }
    return bands;
}

// Scans from the right edge inwards and takes top and bottom as inclusive. -1 means the rows hold
// no ink.
int rightmostInk(const QImage &image, int top, int bottom)
{
    const QRgb background = image.pixel(0, 0);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = top; y <= bottom; ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

QString longText()
{
    return QStringLiteral("Fractions compare parts of a whole; decimals write them in tenths and hundredths; "
                          "percentages scale them to a hundred, and all three describe the same amounts.");
}

// A 100-pixel marquee with a 160-pixel text.
void startGliding(ScrollLabel &scroll)
{
    scroll.resize(100, 24);
    scroll.show();
    // A fixed width makes the travel independent of the font; 160 px do not fit into 100 px, so
    // the text must glide.
    scroll.label()->setFixedWidth(160);
    scroll.setText(QStringLiteral("A long marquee text"));
}

} // namespace

class TestElidedLabels : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_capture.reset(new MessageCapture); }
    void cleanup()
    {
        KIV_VERIFY_NO_PROBLEMS(*m_capture);
        m_capture.reset();
    }

    void multiLineElidesLastFittingLine();
    void multiLineAlignment_data();
    void multiLineAlignment();
    void textConstructorExpands();
    void elidedLabelModes_data();
    void elidedLabelModes();
    void elideNonePaintsAsLabel();
    void scrollLabelGlidesBackAndForth();
    void scrollLabelCentresFittingText();
    void scrollLabelRestartsOnResize();
    void unreadLabelHasBackground();

private:
    QScopedPointer<MessageCapture> m_capture;
};

void TestElidedLabels::multiLineElidesLastFittingLine()
{
    KivElidedLabel label;
    label.setStyleSheet(kLook);
    const QFontMetrics fm(label.font());
    label.resize(120, fm.lineSpacing() * 3);
    label.setText(longText());
    QSignalSpy spy(&label, &KivElidedLabel::elisionChanged);
    QCOMPARE(inkBands(label.grab().toImage()).size(), 3);
    QVERIFY(label.isElided());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    // Painting again in the same state must not emit again; only a change of state does.
    label.grab();
    QCOMPARE(spy.count(), 1);

    label.resize(120, fm.lineSpacing() * 40);
    label.grab();
    QVERIFY(!label.isElided());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);

    // Less than two line spacings high: one elided line.
    label.resize(120, fm.lineSpacing());
    QCOMPARE(inkBands(label.grab().toImage()).size(), 1);
    QVERIFY(label.isElided());
}

void TestElidedLabels::multiLineAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("bottom") << int(Qt::AlignLeft | Qt::AlignBottom);
}

void TestElidedLabels::multiLineAlignment()
{
    QFETCH(int, alignment);
    KivElidedLabel label;
    label.setStyleSheet(kLook);
    const QFontMetrics fm(label.font());
    // Room for three and a half lines, so three are drawn and the spare half line shows whether
    // they were pushed to the bottom.
    const int extra = fm.lineSpacing() / 2;
    label.resize(150, fm.lineSpacing() * 3 + extra);
    label.setAlignment(Qt::Alignment(alignment));
    label.setText(longText());
    const QImage image = label.grab().toImage();
    const QList<QPair<int, int>> bands = inkBands(image);
    QCOMPARE(bands.size(), 3);
    if (alignment & Qt::AlignRight) {
        // With a blank 4 px wide, ink must reach x = 150 - 4 - 4 = 142 or beyond on each line.
        for (const auto &band : bands)
            // A wrapped line keeps its trailing blank.
            QVERIFY2(rightmostInk(image, band.first, band.second) >= label.width() - fm.horizontalAdvance(' ') - 4,
                qPrintable(QString::number(rightmostInk(image, band.first, band.second))));
    } else {
        QVERIFY(bands.last().second >= label.height() - fm.height());
        QVERIFY(bands.first().first >= label.height() - 3 * fm.height() - 1);
    }
}

void TestElidedLabels::textConstructorExpands()
{
    KivElidedLabel label(QStringLiteral("Quiz"), nullptr);
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(label.text(), QStringLiteral("Quiz"));
    // Text given to the constructor is returned by the class but has not reached QLabel, whereas
    // setText passes it on. The qualified call bypasses the class's own text().
    QVERIFY(label.QLabel::text().isEmpty());
    label.setText(QStringLiteral("Test"));
    QCOMPARE(label.QLabel::text(), QStringLiteral("Test"));
    QCOMPARE(label.property("text").toString(), QStringLiteral("Test"));
}

void TestElidedLabels::elidedLabelModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("middle") << int(Qt::ElideMiddle);
    QTest::newRow("left") << int(Qt::ElideLeft);
    QTest::newRow("right") << int(Qt::ElideRight);
}

void TestElidedLabels::elidedLabelModes()
{
    QFETCH(int, mode);
    const QString path = QStringLiteral("/home/teacher/courses/2026/spring/mathematics/unit-3/review.zpk");
    ElidedLabel label(path, Qt::ElideRight, nullptr);
    label.setStyleSheet(kLook);
    label.resize(220, 24);
    // The label starts with ElideRight, so the left and middle rows pass only if the setter takes
    // effect.
    label.setElideMode(Qt::TextElideMode(mode));
    QCOMPARE(int(label.elideMode()), mode);

    // A plain QLabel given text already cut to 220 px must look the same, which checks the cut and
    // the position at once.
    QLabel reference(label.fontMetrics().elidedText(path, Qt::TextElideMode(mode), 220));
    reference.setStyleSheet(kLook);
    reference.resize(220, 24);
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());

    if (mode == Qt::ElideMiddle) {
        const QString shown = label.fontMetrics().elidedText(path, Qt::ElideMiddle, 220);
        QVERIFY(shown.startsWith(QStringLiteral("/home")));
        QVERIFY(shown.endsWith(QStringLiteral(".zpk")));
        QVERIFY(shown.contains(QChar(0x2026)));
    }
}

void TestElidedLabels::elideNonePaintsAsLabel()
{
    const QString text = longText();
    ElidedLabel label(text, Qt::ElideNone, nullptr);
    label.setStyleSheet(kLook);
    label.resize(150, 24);
    QLabel reference(text);
    reference.setStyleSheet(kLook);
    reference.resize(150, 24);
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());
}

void TestElidedLabels::scrollLabelGlidesBackAndForth()
{
    ScrollLabel scroll;
    startGliding(scroll);
    auto *timeLine = scroll.findChild<QTimeLine *>();
    QVERIFY(timeLine);
    QCOMPARE(timeLine->state(), QTimeLine::Running);
    QCOMPARE(timeLine->duration(), 4000);
    // The text starts at x = 20 and ends 20 px inside the right edge, at 100 - 160 - 20 = -80.
    // That is 100 px of travel, which at 40 ms per pixel takes 4000 ms.
    QCOMPARE(timeLine->startFrame(), 20);
    QCOMPARE(timeLine->endFrame(), -80);
    QCOMPARE(timeLine->easingCurve().type(), QEasingCurve::InOutSine);
    QCOMPARE(scroll.label()->x(), 20);
    QCOMPARE(scroll.label()->height(), 24);

    // Setting the time by hand replaces a four-second wait. On reaching either end the direction
    // flips and the time line keeps running.
    timeLine->setCurrentTime(4000);
    QCOMPARE(scroll.label()->x(), -80);
    QCOMPARE(timeLine->direction(), QTimeLine::Backward);
    QCOMPARE(timeLine->state(), QTimeLine::Running);
    timeLine->setCurrentTime(0);
    QCOMPARE(scroll.label()->x(), 20);
    QCOMPARE(timeLine->direction(), QTimeLine::Forward);
    QCOMPARE(timeLine->state(), QTimeLine::Running);
}

void TestElidedLabels::scrollLabelCentresFittingText()
{
    ScrollLabel scroll;
    startGliding(scroll);
    scroll.resize(200, 24);
    auto *timeLine = scroll.findChild<QTimeLine *>();
    QCOMPARE(timeLine->state(), QTimeLine::NotRunning);
    // Centred means (200 - 160) / 2 = 20, which is also where gliding starts; the stopped time
    // line is what tells the two apart.
    QCOMPARE(scroll.label()->x(), 20);
    QCOMPARE(scroll.label()->y(), 0);
}

void TestElidedLabels::scrollLabelRestartsOnResize()
{
    ScrollLabel scroll;
    startGliding(scroll);
    auto *timeLine = scroll.findChild<QTimeLine *>();
    timeLine->setCurrentTime(4000); // now gliding back
    timeLine->setCurrentTime(1500);
    QCOMPARE(timeLine->direction(), QTimeLine::Backward);
    scroll.resize(110, 24);
    QCOMPARE(timeLine->state(), QTimeLine::Running);
    QCOMPARE(timeLine->direction(), QTimeLine::Forward);
    // The travel now runs from 20 to 110 - 160 - 20 = -70, which is 90 px.
    QCOMPARE(timeLine->duration(), 40 * 90);
    // The clock is live after the restart, so a small elapsed time is allowed instead of exactly
    // 0.
    QVERIFY(timeLine->currentTime() < 500);
    QCOMPARE(scroll.label()->x(), 20);
}

void TestElidedLabels::unreadLabelHasBackground()
{
    MsgUnreadLabel label(nullptr);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel {background-color: #f64;}"));
    label.resize(20, 20);
    // #f64 is short for #ff6644.
    QCOMPARE(label.grab().toImage().pixelColor(10, 10), QColor(0xff, 0x66, 0x44));
}

QTEST_MAIN(TestElidedLabels)
#include "tst_elidedlabels.moc"
