/*
 * Drives a paragraph label that carries one link inside its text, and checks which points belong
 * to the link, what a release there emits, and how the label's height follows its text. Every case
 * gets a fresh label in a shown window from init(), and cleanup() destroys both. The link is
 * located from outside: a synthetic mouse move is sent to a point and the resulting pointer shape
 * is read back. Those points are measured with the font size the paragraph is painted in, so a
 * change of that size has to be repeated here. The last two cases also build parentless labels of
 * their own, because they need an untouched text width or another scale.
 */
#include "basic/KivPartialClickableLabel.h"

#include "MessageCapture.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Moves the pointer over the label (tracking on) and reads the cursor it chose.
bool pointsAtLink(KivPartialClickableLabel &label, const QPoint &pos)
{
    // No button is held in this move, and QApplication does not deliver such moves to a widget
    // without mouse tracking. A label that never had tracking switched on would therefore keep its
    // old cursor.
    QMouseEvent move(QEvent::MouseMove, pos, label.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &move);
    return label.cursor().shape() == Qt::PointingHandCursor;
}

// Metrics of the light variant's paragraph font.
QFontMetrics paragraphMetrics(const QWidget &label)
{
    QFont font = label.font();
    // Only the pixel size is replaced; family and weight still come from the label, so advances
    // measured here line up with the drawn text.
    font.setPixelSize(12);
    return QFontMetrics(font);
}

// Walks the columns from the right and returns the first one holding a pixel unlike the bottom
// right corner, or -1 when the image has one colour. The corner must therefore be bare background
// and the image must not be empty. The result counts image pixels.
int rightmostInk(const QImage &image)
{
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

} // namespace

class TestPartialClickableLabel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textWithoutMarkerHasNoLink();
    void leftReleaseOnLinkEmits_data();
    void leftReleaseOnLinkEmits();
    void pressOutsideReleaseOnLinkEmits();
    void newTextReplacesLinkRanges();
    void markupInTextShowsLiterally();
    void injectedAnchorIsInert();
    void heightFollowsOnlyNextSetText();
    void defaultTextWidthApplies();
    void darkVariantScalesFont();

private:
    KivPartialClickableLabel *m_label = nullptr;
    // Owns m_label through the parent link, so this is the only pointer that gets deleted.
    QWidget *m_window = nullptr;
};

void TestPartialClickableLabel::init()
{
    m_window = new QWidget;
    m_window->resize(400, 200);
    m_label = new KivPartialClickableLabel(m_window);
    m_label->setMouseTracking(true);
    // The wrap width and the widget width are kept equal. Both are set before any text, since the
    // label takes its height when setText() runs.
    m_label->setTextWidth(300);
    m_label->setFixedWidth(300);
    m_window->show();
    // A failure here makes Qt Test skip the case itself, while cleanup() still runs.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPartialClickableLabel::cleanup()
{
    // Takes the child label with it. Deleting m_label as well would free it twice.
    delete m_window;
    m_window = nullptr;
    m_label = nullptr;
}

void TestPartialClickableLabel::textWithoutMarkerHasNoLink()
{
    MessageCapture capture;
    QSignalSpy clicked(m_label, &KivPartialClickableLabel::clicked);
    // The first text has no %1, so the link text has no place to go and must be dropped.
    // QString::arg() logs a warning for a missing marker, which is why the capture already exists
    // at this point.
    m_label->setText(QStringLiteral("No voice code here"), QStringLiteral("Call me"));
    QCOMPARE(m_label->text(), QStringLiteral("No voice code here"));
    // Probes 20 points from x 2 to x 116 along the middle row, each with a move and a full click.
    for (int x = 2; x < 120; x += 6) {
        const QPoint p(x, m_label->height() / 2);
        QVERIFY(!pointsAtLink(*m_label, p));
        QTest::mouseClick(m_label, Qt::LeftButton, Qt::NoModifier, p);
    }
    QCOMPARE(clicked.count(), 0);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestPartialClickableLabel::leftReleaseOnLinkEmits_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
}

void TestPartialClickableLabel::leftReleaseOnLinkEmits()
{
    QFETCH(int, button);
    QFETCH(int, expected);
    // With the marker in front the link starts at the left edge, so x 4 falls on its first letter.
    m_label->setText(QStringLiteral("%1 if no code came"), QStringLiteral("Call me"));
    QCOMPARE(m_label->text(), QStringLiteral("Call me if no code came"));
    const QPoint onLink(4, m_label->height() / 2);
    QVERIFY(pointsAtLink(*m_label, onLink));

    QSignalSpy clicked(m_label, &KivPartialClickableLabel::clicked);
    QTest::mouseClick(m_label, Qt::MouseButton(button), Qt::NoModifier, onLink);
    QCOMPARE(clicked.count(), expected);

    // The rest of the paragraph is inert.
    const QPoint offLink(
        paragraphMetrics(*m_label).horizontalAdvance(QStringLiteral("Call me if no co")), m_label->height() / 2);
    QVERIFY(!pointsAtLink(*m_label, offLink));
    QTest::mouseClick(m_label, Qt::MouseButton(button), Qt::NoModifier, offLink);
    // The spy is not reset between the clicks, so the total must stay as it was: for the left
    // button still 1, not 2.
    QCOMPARE(clicked.count(), expected);
}

// The release position alone decides. The press lands at x 298 of a 300-pixel label, past the end
// of this short sentence, and the release at x 4 on the link still counts once.
void TestPartialClickableLabel::pressOutsideReleaseOnLinkEmits()
{
    m_label->setText(QStringLiteral("%1 if no code came"), QStringLiteral("Call me"));
    QSignalSpy clicked(m_label, &KivPartialClickableLabel::clicked);
    QTest::mousePress(m_label, Qt::LeftButton, Qt::NoModifier, QPoint(m_label->width() - 2, m_label->height() / 2));
    QTest::mouseRelease(m_label, Qt::LeftButton, Qt::NoModifier, QPoint(4, m_label->height() / 2));
    QCOMPARE(clicked.count(), 1);
}

// Both points lie on the first, long link. The second text moves its link further right than
// either of them, so a range left over from the first text would still show the hand there.
void TestPartialClickableLabel::newTextReplacesLinkRanges()
{
    m_label->setText(QStringLiteral("%1 tail"), QStringLiteral("A rather long link text"));
    const QPoint early(4, m_label->height() / 2);
    const QPoint later(
        paragraphMetrics(*m_label).horizontalAdvance(QStringLiteral("A rather lon")), m_label->height() / 2);
    QVERIFY(pointsAtLink(*m_label, early));
    QVERIFY(pointsAtLink(*m_label, later));

    m_label->setText(QStringLiteral("Head words %1"), QStringLiteral("xxxxxx"));
    QVERIFY(!pointsAtLink(*m_label, early));
    QVERIFY(!pointsAtLink(*m_label, later));
    // The extra 4 pixels step over the boundary and into the first letter of the new link.
    const QPoint onNew(
        paragraphMetrics(*m_label).horizontalAdvance(QStringLiteral("Head words ")) + 4, m_label->height() / 2);
    QVERIFY(pointsAtLink(*m_label, onNew));
}

void TestPartialClickableLabel::markupInTextShowsLiterally()
{
    const QString typed = QStringLiteral("<b>Tom</b> & Jerry");
    m_label->setText(typed + QStringLiteral(" %1"), QStringLiteral("<i>go</i>"));
    QCOMPARE(m_label->text(), typed + QStringLiteral(" <i>go</i>"));

    // Drawn as typed, tags included: the ink reaches as far as the literal text.
    const int plainWidth = paragraphMetrics(*m_label).horizontalAdvance(m_label->text()) - 10;
    // Parsed as rich text, the tags would vanish and the ink would stop well short of the typed
    // string. The 10 pixels taken off the width above leave room for side bearings.
    const int ink = rightmostInk(m_label->grab().toImage());
    QVERIFY2(ink > plainWidth, qPrintable(QStringLiteral("ink ends at %1, text is %2 wide").arg(ink).arg(plainWidth)));
}

// An anchor typed into the text must not become a second link; only the part that replaces %1
// reacts.
void TestPartialClickableLabel::injectedAnchorIsInert()
{
    m_label->setText(QStringLiteral("%1 <a href='x'>fake link</a>"), QStringLiteral("real"));
    const QFontMetrics fm = paragraphMetrics(*m_label);
    QVERIFY(pointsAtLink(*m_label, QPoint(3, m_label->height() / 2)));
    // Starts 12 pixels past the real link and its space, so that no probe touches the link's edge.
    for (int x = fm.horizontalAdvance(QStringLiteral("real ")) + 12; x < 200; x += 8)
        QVERIFY2(!pointsAtLink(*m_label, QPoint(x, m_label->height() / 2)), qPrintable(QString::number(x)));
}

// A new font size shows in textHeight() at once, but the widget keeps its old height until
// setText() runs again. Callers that change the size must set the text afterwards.
void TestPartialClickableLabel::heightFollowsOnlyNextSetText()
{
    m_label->setText(QStringLiteral("Hint %1"), QStringLiteral("link"));
    const int height = m_label->height();
    QCOMPARE(height, m_label->textHeight());
    m_label->setFontSize(30);
    QVERIFY(m_label->textHeight() > height);
    QCOMPARE(m_label->height(), height);
    m_label->setText(QStringLiteral("Hint %1"), QStringLiteral("link"));
    QCOMPARE(m_label->height(), m_label->textHeight());
}

void TestPartialClickableLabel::defaultTextWidthApplies()
{
    // No setTextWidth() here, so the built-in width is in force. The second label fits the same
    // words on one line, which makes the comparison independent of the font.
    KivPartialClickableLabel label(nullptr);
    const QString words = QStringLiteral("one two three four five six seven eight nine ten eleven %1");
    label.setText(words, QStringLiteral("twelve"));
    KivPartialClickableLabel wide(nullptr);
    wide.setTextWidth(2000);
    wide.setText(words, QStringLiteral("twelve"));
    // 100 px wraps the sentence over several lines.
    QVERIFY(label.textHeight() > 2 * wide.textHeight());
}

void TestPartialClickableLabel::darkVariantScalesFont()
{
    MessageCapture capture;
    KivPartialClickableLabel light(nullptr);
    KivPartialClickableLabel dark(nullptr, 2.0);
    // A scale of zero must still give a label with some height, and no logged problems.
    KivPartialClickableLabel broken(nullptr, 0.0);
    for (KivPartialClickableLabel *l : { &light, &dark, &broken }) {
        l->setTextWidth(2000);
        l->setText(QStringLiteral("Hint %1"), QStringLiteral("link"));
    }
    // The bound is strict: a dark label exactly twice as tall as the light one would fail.
    QVERIFY(dark.textHeight() > 2 * light.textHeight());
    QVERIFY(broken.textHeight() > 0);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

QTEST_MAIN(TestPartialClickableLabel)
#include "tst_partialclickablelabel.moc"
