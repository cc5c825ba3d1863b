/*
 * Checks how the tool button paints and lays itself out, either by rendering it to an image and
 * reading pixels or by calling its layout helpers directly. initTestCase() writes one
 * single-colour picture per state into a temporary folder, and the picture tests recognise a state
 * by the colour in the middle of the grab. Text colours are found by counting exact pixels.
 * Expected text sizes are computed from the metrics of the font in use, so the tests fix no text
 * width or height in advance.
 */
#include "tips/classroom/KivToolButtonInRoom.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Exposes the layout helpers the painting uses.
class Probe : public KivToolButtonInRoom
{
public:
    using KivToolButtonInRoom::getImageRect;
    using KivToolButtonInRoom::getTextRect;
    using KivToolButtonInRoom::KivToolButtonInRoom;
    using KivToolButtonInRoom::textHeight;
    using KivToolButtonInRoom::textWidget;
};

// The position here is the number in the file name, the index in m_paths and the entry that
// imageByState() expects, so reordering the list changes all three together. The colours are
// distinct, so an exact comparison points to a single picture.
const QList<QColor> kStateColours { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };

// grab() paints the widget even when it was not shown. For a 40 by 40 button at normal scale the
// sample is (20, 20), well inside a centred 20 by 20 picture.
QColor centreOf(QWidget &button)
{
    const QImage image = button.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Counts exact matches only. Blended pixels on the smoothed edges of letters do not count, so a
// test needs strokes thick enough to hold the pure colour.
int pixelsOf(QWidget &button, const QColor &colour)
{
    const QImage image = button.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Replaces only the size and keeps the rest of the widget's font, so expectations follow whatever
// font the machine supplies.
QFontMetrics metricsAt(const QWidget &w, int pixelSize)
{
    QFont font = w.font();
    font.setPixelSize(pixelSize);
    return QFontMetrics(font);
}

} // namespace

class TestKivToolButtonInRoom : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test and runs none of the tests if it fails. A slot
    // ending in _data feeds the slot of the same name without the ending, so the two have to be
    // renamed together.
    void initTestCase();
    void imageByState_data();
    void imageByState();
    void twoImagesShowHoverOnlyUnchecked();
    void noImagesStillDrawTextAndDot();
    void textColourByState_data();
    void textColourByState();
    void threeLinesUnderIconCentred();
    void besideIconRects();
    void adjustUsesFirstLine();
    void adjustHeight_data();
    void adjustHeight();
    void svgImageIsRendered();
    void defaults();

private:
    // Removes its folder when the test object is destroyed, which keeps the pictures readable for
    // the whole run.
    QTemporaryDir m_dir;
    QStringList m_paths;
};

void TestKivToolButtonInRoom::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int i = 0; i < kStateColours.size(); ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(kStateColours.at(i));
        // PNG is lossless, so the colours survive saving and loading exactly.
        const QString path = m_dir.filePath(QStringLiteral("state%1.png").arg(i));
        QVERIFY(image.save(path));
        m_paths.append(path);
    }
}

void TestKivToolButtonInRoom::imageByState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("entry");
    QTest::newRow("normal") << true << false << false << 0;
    QTest::newRow("hovered") << true << false << true << 1;
    QTest::newRow("disabled") << false << false << false << 2;
    QTest::newRow("checked") << true << true << false << 3;
    QTest::newRow("checked hovered") << true << true << true << 4;
    // Hovered is set here too, yet the disabled picture is expected: disabled outranks both
    // checked and hovered.
    QTest::newRow("disabled checked") << false << true << true << 2;
}

void TestKivToolButtonInRoom::imageByState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(bool, hovered);
    QFETCH(int, entry);
    KivToolButtonInRoom button;
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setFixedSize(40, 40);
    button.setImageSize(QSize(20, 20));
    // The first five arguments are normal, hovered, disabled, checked and checked hovered.
    // setFontColor() takes its states in a different order.
    button.setImages(m_paths[0], m_paths[1], m_paths[2], m_paths[3], m_paths[4], m_paths[5]);
    // Has to precede setChecked(), which does nothing on a button that is not checkable.
    button.setCheckable(true);
    button.setChecked(checked);
    button.setEnabled(enabled);
    button.setButtonHovered(hovered);
    QCOMPARE(centreOf(button), kStateColours.at(entry));
}

void TestKivToolButtonInRoom::twoImagesShowHoverOnlyUnchecked()
{
    KivToolButtonInRoom button;
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setFixedSize(40, 40);
    button.setImageSize(QSize(20, 20));
    button.setCheckable(true);
    button.setImages(m_paths[0], m_paths[1]);
    QCOMPARE(centreOf(button), kStateColours[0]);
    button.setButtonHovered(true);
    QCOMPARE(centreOf(button), kStateColours[1]);
    // Hover is still on. Without a picture for checked, the button falls back to the normal
    // picture and not to the hover one.
    button.setChecked(true);
    QCOMPARE(centreOf(button), kStateColours[0]);
    button.setChecked(false);
    // Hover is still on here as well, but a disabled button ignores it.
    button.setEnabled(false);
    QCOMPARE(centreOf(button), kStateColours[0]);
}

void TestKivToolButtonInRoom::noImagesStillDrawTextAndDot()
{
    KivToolButtonInRoom button;
    button.setToolButtonStyle(Qt::ToolButtonTextOnly);
    button.setFixedSize(80, 30);
    button.setShowText(QStringLiteral("Tools"), 14);
    button.setFontColor(QColor(1, 2, 250), Qt::white, Qt::white, Qt::white);
    button.setRedTip(true);
    const QImage image = button.grab().toImage();
    // Samples (63, 14): the red dot is placed from the right edge and the vertical middle of the
    // 80 by 30 button.
    QCOMPARE(image.pixelColor(80 - 17, 15 - 1), QColor(Qt::red));
    QVERIFY(pixelsOf(button, QColor(1, 2, 250)) > 0);
}

void TestKivToolButtonInRoom::textColourByState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("normal") << true << false << false << QColor(10, 20, 200);
    // Hovered is set as well, so this row also proves that checked outranks hovered for the text.
    QTest::newRow("checked") << true << true << true << QColor(200, 10, 20);
    QTest::newRow("hovered") << true << false << true << QColor(20, 200, 10);
    QTest::newRow("disabled checked") << false << true << false << QColor(90, 90, 10);
}

void TestKivToolButtonInRoom::textColourByState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(bool, hovered);
    QFETCH(QColor, colour);
    KivToolButtonInRoom button;
    button.setToolButtonStyle(Qt::ToolButtonTextOnly);
    button.setFixedSize(120, 40);
    button.setShowText(QStringLiteral("IIIII"), 30);
    // The order is normal, checked, hovered, disabled.
    button.setFontColor(QColor(10, 20, 200), QColor(200, 10, 20), QColor(20, 200, 10), QColor(90, 90, 10));
    button.setCheckable(true);
    button.setChecked(checked);
    button.setEnabled(enabled);
    button.setButtonHovered(hovered);
    QVERIFY(pixelsOf(button, colour) > 0);
}

void TestKivToolButtonInRoom::threeLinesUnderIconCentred()
{
    Probe button;
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.setShowCenter(true);
    button.setFixedSize(100, 120);
    button.setContentsMargins(2, 3, 4, 5);
    button.setImageSize(QSize(24, 24));
    button.setPaddingImageFont(4);
    button.setShowText(QStringLiteral("one\ntwo\nthree"), 12);
    const int t = metricsAt(button, 12).height() * 3;
    QCOMPARE(button.textHeight(), t);
    // The picture is centred on the full size, not on the area inside the margins: (100 - 24) / 2
    // = 38. With t = 42, its top is (120 - 24 - 4 - 42) / 2 = 25.
    QCOMPARE(button.getImageRect(), QRect(38, (120 - 24 - 4 - t) / 2, 24, 24));
    // Text rows do honour the margins: x is 2 and the width 100 - 2 - 4 = 94. With t = 42 the rows
    // are 14 high and start at 3 + 60 + 35 - 42 = 56, then 70 and 84.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(button.getTextRect(3, i), QRect(2, 3 + 60 + (t + 4 + 24) / 2 - t + (t / 3) * i, 94, t / 3));
}

void TestKivToolButtonInRoom::besideIconRects()
{
    Probe button;
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button.setFixedSize(120, 40);
    button.setContentsMargins(4, 2, 6, 2);
    button.setImageSize(QSize(16, 16));
    button.setPaddingImageFont(5);
    button.setShowText(QStringLiteral("Pen"), 12);
    // Without centring the picture starts at the left margin. Its top is (40 - 16) / 2 = 12 less
    // the top margin of 2.
    QCOMPARE(button.getImageRect(), QRect(4, 12 - 2, 16, 16));
    // Text starts at 4 + 16 + 5 = 25 and takes the remaining width, 89.
    QCOMPARE(button.getTextRect(1, 0), QRect(25, 2, 120 - 10 - 16 - 5, 36));
    button.setShowCenter(true);
    const int tw = metricsAt(button, 12).horizontalAdvance(QStringLiteral("Pen"));
    QCOMPARE(button.textWidget(), tw);
    // Picture, gap and text are now centred as one group. With tw = 20 the spare width is 69, half
    // of it is 34, and the picture starts at 38.
    const QRect image(4 + (120 - 10 - 16 - tw - 5) / 2, 10, 16, 16);
    QCOMPARE(button.getImageRect(), image);
    // QRect::right() is the last covered column, x + 15 here, so for a picture at 38 the text
    // starts at 53 + 5 = 58.
    QCOMPARE(button.getTextRect(1, 0), QRect(image.right() + 5, 2, tw, 36));
    // A style without a layout of its own yields empty rectangles for both picture and text.
    button.setToolButtonStyle(Qt::ToolButtonFollowStyle);
    QCOMPARE(button.getImageRect(), QRect());
    QCOMPARE(button.getTextRect(1, 0), QRect());
}

void TestKivToolButtonInRoom::adjustUsesFirstLine()
{
    KivToolButtonInRoom button;
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button.setContentsMargins(3, 0, 7, 0);
    button.setImageSize(QSize(16, 16));
    button.setPaddingImageFont(6);
    button.setShowText(QStringLiteral("Pen\nA much longer second line"), 14);
    button.adjustWidth();
    // Only "Pen" counts, although the second line is longer. The 10 is the left and right margins,
    // 3 + 7.
    QCOMPARE(button.width(), metricsAt(button, 14).horizontalAdvance(QStringLiteral("Pen")) + 16 + 6 + 10);
}

void TestKivToolButtonInRoom::adjustHeight_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("extra");
    // extra: what is added to the text height th; -1 marks max(ih, th).
    QTest::newRow("under icon") << int(Qt::ToolButtonTextUnderIcon) << 2 << 24 + 4 + 2 + 3;
    QTest::newRow("beside icon") << int(Qt::ToolButtonTextBesideIcon) << 1 << -1;
    QTest::newRow("text only") << int(Qt::ToolButtonTextOnly) << 2 << 2 + 3;
}

void TestKivToolButtonInRoom::adjustHeight()
{
    QFETCH(int, style);
    QFETCH(int, lines);
    QFETCH(int, extra);
    KivToolButtonInRoom button;
    button.setToolButtonStyle(Qt::ToolButtonStyle(style));
    button.setContentsMargins(1, 2, 1, 3);
    button.setImageSize(QSize(24, 24));
    button.setPaddingImageFont(4);
    button.setShowText(lines == 2 ? QStringLiteral("a\nb") : QStringLiteral("a"), 12);
    button.adjustHeight();
    const int th = metricsAt(button, 12).height() * lines;
    // If a line is 15 high, the three rows expect 30 + 33 = 63, max(24, 15) + 5 = 29 and 30 + 5 =
    // 35.
    QCOMPARE(button.height(), extra < 0 ? qMax(24, th) + 5 : th + extra);
}

void TestKivToolButtonInRoom::svgImageIsRendered()
{
    KivToolButtonInRoom button;
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setFixedSize(40, 40);
    button.setImageSize(QSize(32, 32));
    button.setImages(QStringLiteral(":/images/classroom/clearboarditemchecked.svg"));
    // The stub picture is a blue rounded square.
    QCOMPARE(centreOf(button), QColor(0x3d, 0x7e, 0xff));
}

void TestKivToolButtonInRoom::defaults()
{
    KivToolButtonInRoom button;
    QVERIFY(button.testAttribute(Qt::WA_Hover));
    button.setToolButtonStyle(Qt::ToolButtonTextOnly);
    button.setFixedSize(60, 30);
    button.setShowText(QStringLiteral("IIII"), 24);
    // No setFontColor() call was made, so this is the built-in colour for normal text, and the one
    // below is for disabled text.
    QVERIFY(pixelsOf(button, QColor(QStringLiteral("#B0B0B0"))) > 0);
    button.setEnabled(false);
    QVERIFY(pixelsOf(button, QColor(QStringLiteral("#606060"))) > 0);
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestKivToolButtonInRoom)
#include "tst_kivtoolbuttoninroom.moc"
