/*
 * Builds a brief label in each test, feeds it text and compares its size, cursor, signals and
 * painted pixels with values worked out from the font. Options go in before setText(), because the
 * label lays itself out only there; settersWaitForNextSetText() pins that order. Expected widths
 * are the text's advance plus 1 plus the room for the icon, which is 13, 10 or nothing depending
 * on the mode. A message capture runs around every test, so a problem logged on the way fails it
 * too.
 */
#include "basic/labels/KivBriefLabel.h"

#include "MessageCapture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The default of 12 px has to match the label's own size before setFontSize(), or all widths
// measured here would be off.
QFont briefFont(const QWidget &w, int px = 12)
{
    QFont font = w.font();
    font.setPixelSize(px);
    return font;
}

// Pixels of the stub icon (a blue square) in the image.
int iconPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // White fails on red (255) and the placeholder's grey 0x99 fails on blue (153), so
            // neither background nor grey text is counted.
            n += (c.blue() > 200 && c.red() < 120) ? 1 : 0;
        }
    }
    return n;
}

// Lightness of the darkest pixel left of the given column.
QColor darkestInk(const QImage &image, int right)
{
    // An image with nothing darker gives white back. The whole colour is returned so that a failed
    // check can print its name.
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < right; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    }
    return darkest;
}

// Adds ten letters at a time until the text is at least two and a half widths long: for 137 that
// is 274 + 68 = 342 px, too much for two lines. There are no spaces, so it has no word breaks to
// wrap at.
QString threeLineText(const QFont &font, int width)
{
    QString text;
    const QFontMetrics fm(font);
    while (fm.horizontalAdvance(text) < width * 2 + width / 2)
        text += QStringLiteral("abcdefghij");
    return text;
}

} // namespace

class TestKivBriefLabel : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_capture.reset(new MessageCapture); }
    void cleanup()
    {
        // By now the test's local label is gone, so messages from its destruction are checked as
        // well.
        KIV_VERIFY_NO_PROBLEMS(*m_capture);
        m_capture.reset();
    }

    void shortTextFitsOneLine();
    void longTextElidesToTwoLines();
    void placeholderShowsGreyWithIcon();
    void emptyReadOnlyBriefIsInert();
    void readOnlyBriefWithTextHasSmallIcon();
    void disableEditKeepsIconRoom();
    void settersWaitForNextSetText();
    void releaseEmitsForAnyButton();

private:
    QScopedPointer<MessageCapture> m_capture;
};

void TestKivBriefLabel::shortTextFitsOneLine()
{
    KivBriefLabel brief;
    brief.setText(QStringLiteral("Algebra"));
    const QFontMetrics fm(briefFont(brief));
    const int natural = fm.horizontalAdvance(QStringLiteral("Algebra"));
    // An editable label reserves 13 px for its icon. One pixel of slack allows for rounding in the
    // font metrics.
    QVERIFY2(qAbs(brief.width() - (natural + 1 + 13)) <= 1, qPrintable(QString::number(brief.width())));
    QVERIFY(qAbs(brief.height() - fm.height()) <= 1);
    QCOMPARE(brief.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(brief.text(), QStringLiteral("Algebra"));
    QVERIFY(iconPixels(brief.grab().toImage()) > 0);
}

void TestKivBriefLabel::longTextElidesToTwoLines()
{
    KivBriefLabel brief;
    const QFont font = briefFont(brief);
    brief.setText(threeLineText(font, 137));
    // Long text no longer sets the width: the text room stops at 137, giving 137 + 1 + 13 = 151
    // exactly.
    QCOMPARE(brief.width(), 137 + 1 + 13);
    const QFontMetrics fm(font);
    // Two lines take between two font heights and two line spacings, depending on whether the
    // leading is counted; a third line would break the upper bound.
    QVERIFY2(brief.height() >= 2 * fm.height() - 1 && brief.height() <= 2 * fm.lineSpacing() + 1,
        qPrintable(QString::number(brief.height())));
}

void TestKivBriefLabel::placeholderShowsGreyWithIcon()
{
    KivBriefLabel brief;
    brief.setPlaceholderText(QStringLiteral("Add a brief"));
    brief.setText(QString());
    const QImage image = brief.grab().toImage();
    QVERIFY(iconPixels(image) > 0);
    // The scan stops 13 px short of the right edge so that icon pixels are not taken for ink.
    const QColor ink = darkestInk(image, brief.width() - 13);
    // Grey 0x99 has lightness 153. Smoothed strokes blend with the background, so 113 to 193 is
    // accepted.
    QVERIFY2(qAbs(ink.lightness() - QColor(0x99, 0x99, 0x99).lightness()) <= 40, qPrintable(ink.name()));

    brief.setText(QStringLiteral("Add a brief"));
    const QColor textInk = darkestInk(brief.grab().toImage(), brief.width() - 13);
    // The same words are now real text, so the strokes are alike and only the colour can explain
    // the difference.
    QVERIFY2(textInk.lightness() < ink.lightness() - 40, qPrintable(textInk.name()));
}

void TestKivBriefLabel::emptyReadOnlyBriefIsInert()
{
    KivBriefLabel brief;
    brief.setReadOnly(true);
    brief.setPlaceholderText(QStringLiteral("No brief"));
    brief.setText(QString());
    QCOMPARE(brief.cursor().shape(), Qt::ArrowCursor);
    const int natural = QFontMetrics(briefFont(brief)).horizontalAdvance(QStringLiteral("No brief"));
    // With nothing to open there is no icon room either: the width is the placeholder's advance
    // plus 1.
    QVERIFY(qAbs(brief.width() - (natural + 1)) <= 1);
    QCOMPARE(iconPixels(brief.grab().toImage()), 0);
    QSignalSpy spy(&brief, &KivBriefLabel::clicked);
    QTest::mouseClick(&brief, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(spy.count(), 0);
}

void TestKivBriefLabel::readOnlyBriefWithTextHasSmallIcon()
{
    KivBriefLabel brief;
    brief.setReadOnly(true);
    brief.setText(QStringLiteral("Algebra"));
    const int natural = QFontMetrics(briefFont(brief)).horizontalAdvance(QStringLiteral("Algebra"));
    QVERIFY(qAbs(brief.width() - (natural + 1 + 10)) <= 1);
    QCOMPARE(brief.cursor().shape(), Qt::PointingHandCursor);
    const int normal = iconPixels(brief.grab().toImage());
    QVERIFY(normal > 0);
    QVERIFY(normal <= 10 * 10);
    // Sets by hand the flag that underMouse() reads, so the hover state is painted without moving
    // a real pointer.
    brief.setAttribute(Qt::WA_UnderMouse);
    QVERIFY(iconPixels(brief.grab().toImage()) > 0);
}

void TestKivBriefLabel::disableEditKeepsIconRoom()
{
    KivBriefLabel brief;
    brief.setDisableEdit(true);
    brief.setText(QStringLiteral("Algebra"));
    const int natural = QFontMetrics(briefFont(brief)).horizontalAdvance(QStringLiteral("Algebra"));
    // The 13 px stay reserved although no icon is painted, so the width equals that of an editable
    // label.
    QVERIFY(qAbs(brief.width() - (natural + 1 + 13)) <= 1);
    QCOMPARE(iconPixels(brief.grab().toImage()), 0);
}

void TestKivBriefLabel::settersWaitForNextSetText()
{
    KivBriefLabel brief;
    const QString text = threeLineText(briefFont(brief), 137);
    brief.setText(text);
    const QSize before = brief.size();
    brief.setMaximumWidth(300);
    brief.setFontSize(20);
    brief.setReadOnly(true);
    brief.setPlaceholderText(QStringLiteral("later"));
    // The getters below report the new values at once, while the size keeps the old layout until
    // setText() runs again.
    QCOMPARE(brief.size(), before);
    QCOMPARE(brief.maximumWidth(), 300);
    QVERIFY(brief.isReadOnly());
    QCOMPARE(brief.placeholderText(), QStringLiteral("later"));
    brief.setText(text);
    // Read-only mode takes a 10 px icon off the maximum and adds it back: 300 - 10 + 1 + 10 = 301,
    // one more than the maximum.
    QCOMPARE(brief.width(), 300 - 10 + 1 + 10);
    QVERIFY(brief.height() >= 2 * QFontMetrics(briefFont(brief, 20)).height() - 1);
}

void TestKivBriefLabel::releaseEmitsForAnyButton()
{
    KivBriefLabel brief;
    brief.setText(QStringLiteral("Algebra"));
    QSignalSpy spy(&brief, &KivBriefLabel::clicked);
    QTest::mouseClick(&brief, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseClick(&brief, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    // A click is a press and a release, so two signals for two clicks show that only one of the
    // pair emits.
    QCOMPARE(spy.count(), 2);
}

QTEST_MAIN(TestKivBriefLabel)
#include "tst_kivbrieflabel.moc"
