/*
 * Tests a ring-segment button by calling its press, release and paint methods directly, with no
 * window or event delivery. quadrant() builds the sector, Recorder logs its signals in order, and
 * paint() draws it for pixel probes. Sector coordinates have the ring's centre as origin with y
 * pointing down, so the first quadrant has negative y; paint() shifts the origin to (100, 100).
 * Pressed state and displayed look are checked separately, because in several modes they differ
 * after a release.
 */
#include "frames/leaves/KivSectorToolButton.h"

#include "MessageCapture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Halfway between the radii is 50. At 45 degrees that is 50 * cos(45°) = 35.36, cut to 35, which
// is where the sector's middle point comes from.
constexpr double kInner = 20;
constexpr double kOuter = 80;

// Qt counts angles counter-clockwise from three o'clock, so 0 to 90 is the upper right. arcTo()
// joins the two arcs with a straight line, and closeSubpath() adds the second straight edge.
QPainterPath ring(double start, double end, double inner, double outer)
{
    const QRectF outerRect(-outer, -outer, 2 * outer, 2 * outer);
    const QRectF innerRect(-inner, -inner, 2 * inner, 2 * inner);
    QPainterPath path;
    path.arcMoveTo(outerRect, start);
    path.arcTo(outerRect, start, end - start);
    // The negative sweep walks the inner arc back to the start angle; sweeping forward again would
    // not end up beside the starting point.
    path.arcTo(innerRect, end, -(end - start));
    path.closeSubpath();
    return path;
}

// A sector of the first quadrant; its middle is at (35, -35).
std::unique_ptr<KivSectorToolButton> quadrant(const QString &text = QString(), double scale = 1.0)
{
    auto sector = std::make_unique<KivSectorToolButton>(
        QStringLiteral("pen"), 0.0, 90.0, ring(0, 90, kInner, kOuter), scale, text, nullptr);
    // These must match the radii used for the path, or the computed centre and border points would
    // not fit the painted shape.
    sector->setRadio(kInner, kOuter);
    sector->setPenColor(Qt::darkGray, Qt::darkGreen);
    // The first colour is the normal look, the second the active one. White against green is how
    // the tests below tell the two apart.
    sector->setBrushColor(Qt::white, Qt::green);
    return sector;
}

// Records the sector's signals in the order they come.
struct Recorder {
    // A bool passed to arg() is formatted as 1 or 0, hence entries such as "clicked 1".
    QStringList events;
    // The lambdas capture this, but the connections live as long as the sector. The recorder must
    // therefore not be copied or moved, and the sector must not signal after the recorder is gone.
    explicit Recorder(KivSectorToolButton *s)
    {
        QObject::connect(
            s, &KivSectorToolButton::clicked, s, [this](bool c) { events << QStringLiteral("clicked %1").arg(c); });
        QObject::connect(
            s, &KivSectorToolButton::toggled, s, [this](bool c) { events << QStringLiteral("toggled %1").arg(c); });
        QObject::connect(s, &KivSectorToolButton::checkStateCurrent, s,
            [this](bool c) { events << QStringLiteral("state %1").arg(c); });
    }
};

// The sector's middle, and below it the same point mirrored through the ring's centre, which lies
// in the opposite quadrant.
const QPoint kInside(35, -35);
const QPoint kOutside(-35, 35);

// The 200 x 200 canvas leaves 100 pixels in each direction, enough for the normal radius of 80 and
// the enlarged one of 95.
QImage paint(KivSectorToolButton &sector)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.translate(100, 100);
    sector.painter(painter);
    return image;
}

// The sector takes its images as file names, so the colour has to go through a real file. The
// directory deletes its files when destroyed and must outlive the painting.
QString writeImage(const QTemporaryDir &dir, const QString &name, const QColor &color)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

} // namespace

class TestKivSectorToolButton : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        auto sector = quadrant(QStringLiteral("Pen"), 2.0);
        QCOMPARE(sector->getName(), QStringLiteral("pen"));
        QCOMPARE(sector->getStartAngle(), 0.0);
        QCOMPARE(sector->getEndAngle(), 90.0);
        QVERIFY(sector->isEnable());
        QVERIFY(!sector->isPressed());
        // quadrant() sets no text colour, so this is the built-in default.
        QCOMPARE(sector->currentTextColor(), QColor(0x6D, 0x6D, 0x6D));
    }

    // The match is case-sensitive: the capitalised word is broken into two lines, the lower-case
    // one is left alone.
    void screenshotTextIsSplit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Screenshot") << "Screenshot"
                                    << "Screen\nshot";
        QTest::newRow("lower case") << "screenshot"
                                    << "screenshot";
        QTest::newRow("other") << "Pen"
                               << "Pen";
    }

    void screenshotTextIsSplit()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(quadrant(text)->text(), stored);
    }

    void geometry()
    {
        auto sector = quadrant();
        // At scale 1 the image is 18 pixels square. QRect::center() rounds for even sizes: 26 to
        // 43 gives 34, not 35, which is why the expected point is computed this way.
        QCOMPARE(sector->getImageCenterPoint(), QRect(35 - 9, -35 - 9, 18, 18).center());
        QCOMPARE(sector->getContextRect(), QRect(26, -44, 18, 18));
        // The right edge here is left + width = 44, one more than QRect::right() would return.
        QCOMPARE(sector->getImageTopRightPoint(), QPoint(44, -44));
        // The border point lies 5 pixels outside the outer radius: 85 * cos(45°) = 60.1, truncated
        // to 60.
        const int border = int(std::trunc(85 * std::cos(M_PI / 4)));
        QCOMPARE(sector->getCenterBorderPoint(), QPoint(border, -border));
        // Fractions are cut, not rounded: the rectangle moves by 3 and -2, from (26, -44) to (29,
        // -46). Rounding 3.5 up would put it at 30.
        sector->setOffset(3.5, -2.5);
        QCOMPARE(sector->getContextRect(), QRect(29, -46, 18, 18));
    }

    void textLayout_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("beside icon") << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("under icon") << int(Qt::ToolButtonTextUnderIcon);
        QTest::newRow("icon only counts as under") << int(Qt::ToolButtonIconOnly);
    }

    // At scale 2 the image is 36 pixels square and the font 14 pixels high. The text is stored as
    // two lines, so its width is that of the wider line and its height is doubled.
    void textLayout()
    {
        QFETCH(int, style);
        auto sector = quadrant(QStringLiteral("Screenshot"), 2.0);
        sector->setToolButtonStyle(Qt::ToolButtonStyle(style));
        QFont font = QApplication::font();
        font.setPixelSize(14);
        const QFontMetrics fm(font);
        const int tw
            = qMax(fm.horizontalAdvance(QStringLiteral("Screen")), fm.horizontalAdvance(QStringLiteral("shot")));
        const int th = fm.height() * 2;
        const QRect r = sector->getContextRect();
        const QPoint topRight = sector->getImageTopRightPoint();
        if (style == Qt::ToolButtonTextBesideIcon) {
            // Side by side, the widths add up and the taller part sets the height; the icon is
            // centred vertically. Stacked, width and height swap roles and the icon is centred
            // horizontally.
            QCOMPARE(r.size(), QSize(tw + 36, qMax(th, 36)));
            QCOMPARE(topRight, QPoint(r.left() + 36, r.top() + (r.height() - 36) / 2));
        } else {
            QCOMPARE(r.size(), QSize(qMax(36, tw), th + 36));
            QCOMPARE(topRight, QPoint(r.left() + (r.width() - 36) / 2 + 36, r.top()));
        }
        // The whole block of icon and text is centred on the sector's middle, with integer halves.
        QCOMPARE(r.topLeft(), QPoint(35 - r.width() / 2, -35 - r.height() / 2));
    }

    // Text and border are both requested here, but without images neither is drawn and the plain
    // brush shows.
    void noImagesPaintsOnlyThePath()
    {
        auto sector = quadrant(QStringLiteral("Pen"));
        sector->setDrawBorder(true);
        const QImage image = paint(*sector);
        QCOMPARE(image.pixelColor(100 + 35, 100 - 35), QColor(Qt::white));
        QCOMPARE(image.pixelColor(100 + 35, 100 - 40), QColor(Qt::white));
        QCOMPARE(image.pixelColor(100 - 35, 100 + 35), QColor(Qt::black));
        // No border arc just inside the outer edge.
        QCOMPARE(image.pixelColor(100 + 56, 100 - 56).red(), 255);
    }

    void imagesTextAndBorderArePainted()
    {
        QTemporaryDir dir;
        const QString red = writeImage(dir, QStringLiteral("red.png"), Qt::red);
        auto sector = quadrant(QStringLiteral("MMMM"), 2.0);
        sector->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        sector->setTextColor(Qt::blue, Qt::yellow);
        sector->setImage(QStringList { red });
        sector->setDrawBorder(true);
        QImage image = paint(*sector);
        const QPoint centre = sector->getImageCenterPoint() + QPoint(100, 100);
        QCOMPARE(image.pixelColor(centre), QColor(Qt::red));
        bool blue = false;
        const QRect r = sector->getContextRect().translated(100, 100);
        // The icon reaches 18 pixels to either side of its centre, so the search for text starts
        // just right of it. The colour test is loose because glyph edges are blended.
        for (int x = centre.x() + 19; x <= r.right() && !blue; ++x)
            for (int y = r.top(); y <= r.bottom() && !blue; ++y)
                blue = image.pixelColor(x, y).blue() > 150 && image.pixelColor(x, y).red() < 100;
        QVERIFY(blue);
        // The border arc runs along the outer radius, inside the quadrant only.
        QVERIFY(image.pixelColor(100 + 80, 100 - 1).red() < 200);
        QCOMPARE(image.pixelColor(100 - 80, 100 - 1), QColor(Qt::black));

        sector->setShowImage(false);
        image = paint(*sector);
        QCOMPARE(image.pixelColor(centre), QColor(Qt::white));
    }

    // With nested lists the inner list holds the layers of one state, painted in order, so the svg
    // ends up on top of the png.
    void svgAndLayeredImages()
    {
        QTemporaryDir dir;
        const QString red = writeImage(dir, QStringLiteral("red.png"), Qt::red);
        auto sector = quadrant();
        // The test svg is a blue square inset by an eighth of its size.
        sector->setImage(QList<QStringList> { { red, QStringLiteral(":/images/sector/pen.svg") } });
        const QImage image = paint(*sector);
        const QPoint centre = sector->getImageCenterPoint() + QPoint(100, 100);
        QCOMPARE(image.pixelColor(centre), QColor(0x3d, 0x7e, 0xff));
        const QRect pix = QRect(26, -44, 18, 18).translated(100, 100);
        // The svg leaves an eighth of 18, about 2 pixels, free at the edge, so the lower layer
        // still shows in the corner.
        QCOMPARE(image.pixelColor(pix.topLeft()), QColor(Qt::red));
    }

    // Neither of the two colours given to setTextColor() applies while the sector is disabled.
    void disabledTextIsGrey()
    {
        QTemporaryDir dir;
        auto sector = quadrant(QStringLiteral("MMMM"), 2.0);
        sector->setImage(QStringList { writeImage(dir, QStringLiteral("a.png"), Qt::red) });
        sector->setTextColor(Qt::blue, Qt::yellow);
        sector->setEnable(false);
        const QImage image = paint(*sector);
        const QRect r = sector->getContextRect().translated(100, 100);
        // The default layout puts the text under the icon, so the search begins 36 pixels down.
        // One fully covered glyph pixel is enough for the exact match.
        bool grey = false;
        for (int x = r.left(); x <= r.right() && !grey; ++x)
            for (int y = r.top() + 36; y <= r.bottom() && !grey; ++y)
                grey = image.pixelColor(x, y) == QColor(0x55, 0x55, 0x55);
        QVERIFY(grey);
    }

    void imageRules()
    {
        auto sector = quadrant();
        sector->setImage(QList<QStringList>());
        QVERIFY(sector->currentImages().isEmpty());
        // A flat list is one file per state, normal first and checked second; it does not stack
        // the files.
        sector->setImage(QStringList { QStringLiteral("n.png"), QStringLiteral("a.png") });
        QCOMPARE(sector->currentImages(), QStringList { QStringLiteral("n.png") });
        sector->changeChecked(true);
        QCOMPARE(sector->currentImages(), QStringList { QStringLiteral("a.png") });
        // Two states only: disabling keeps what was shown.
        sector->setEnable(false);
        QCOMPARE(sector->currentImages(), QStringList { QStringLiteral("a.png") });
        sector->setEnable(true);
        sector->setImage({ QStringLiteral("n.png") }, { QStringLiteral("a.png") }, { QStringLiteral("d.png") });
        QCOMPARE(sector->currentImages(), QStringList { QStringLiteral("a.png") });
        sector->setEnable(false);
        QCOMPARE(sector->currentImages(), QStringList { QStringLiteral("d.png") });
        // There is no disabled brush colour. A checked sector falls back to the normal one while
        // disabled, and gets the active one back when enabled, as checked below.
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::white));
        sector->setEnable(true);
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::green));
    }

    void selectedPathWhileChecked()
    {
        auto sector = quadrant();
        // (63, -63) is 89.1 from the centre: outside the normal radius of 80 but inside the
        // selected one of 95. It is painted only when the larger path is in use.
        sector->setSelectPainterPath(ring(0, 90, kInner, kOuter + 15));
        QCOMPARE(paint(*sector).pixelColor(100 + 63, 100 - 63), QColor(Qt::black));
        sector->changeChecked(true);
        QCOMPARE(paint(*sector).pixelColor(100 + 63, 100 - 63), QColor(Qt::green));
    }

    // The return value says whether the point hit the sector; a miss leaves both state and look
    // alone.
    void outsideChangesNothing()
    {
        auto sector = quadrant();
        Recorder rec(sector.get());
        QVERIFY(!sector->mousePress(kOutside));
        QVERIFY(!sector->mouseRelease(kOutside));
        QVERIFY(rec.events.isEmpty());
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::white));
        QVERIFY(sector->contains(kInside));
        QVERIFY(!sector->contains(kOutside));
    }

    // A step sector acts like a push button: the release announces the checked state, clicks, then
    // drops back at once. No toggled signal appears, and the action fires once for the whole
    // click.
    void stepFiresOnceAndFallsBack()
    {
        auto sector = quadrant();
        ActionInRoom action;
        QSignalSpy triggered(&action, &KivAction::triggered);
        sector->setAction(&action);
        sector->setStep(true);
        Recorder rec(sector.get());
        QVERIFY(sector->mousePress(kInside));
        QCOMPARE(rec.events, QStringList { QStringLiteral("state 1") });
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::green));
        rec.events.clear();
        QVERIFY(sector->mouseRelease(kInside));
        // The extra parentheses stop the macro from splitting the braced list at its commas.
        QCOMPARE(rec.events,
            (QStringList { QStringLiteral("state 1"), QStringLiteral("clicked 1"), QStringLiteral("state 0") }));
        QCOMPARE(triggered.size(), 1);
        QVERIFY(!sector->isPressed());
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::white));
    }

    // Each full click flips the state, and the action follows. One state signal covers press and
    // release together.
    void plainSectorToggles()
    {
        auto sector = quadrant();
        ActionInRoom action;
        action.setCheckable(true);
        sector->setAction(&action);
        Recorder rec(sector.get());
        QVERIFY(sector->mousePress(kInside));
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::green));
        QVERIFY(sector->mouseRelease(kInside));
        QCOMPARE(rec.events,
            (QStringList { QStringLiteral("state 1"), QStringLiteral("toggled 1"), QStringLiteral("clicked 1") }));
        QVERIFY(action.isChecked());
        QVERIFY(sector->isPressed());
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::white)); // the normal look again
        rec.events.clear();
        sector->mousePress(kInside);
        sector->mouseRelease(kInside);
        QCOMPARE(rec.events,
            (QStringList { QStringLiteral("state 0"), QStringLiteral("toggled 0"), QStringLiteral("clicked 0") }));
        QVERIFY(!action.isChecked());
    }

    // Two releases without a press: the second cannot uncheck the sector, so toggled is missing
    // from it, but clicked still comes.
    void holdDownStaysChecked()
    {
        auto sector = quadrant();
        sector->setHoldDown(true);
        Recorder rec(sector.get());
        sector->mouseRelease(kInside);
        sector->mouseRelease(kInside);
        QCOMPARE(rec.events,
            (QStringList { QStringLiteral("state 1"), QStringLiteral("toggled 1"), QStringLiteral("clicked 1"),
                QStringLiteral("state 1"), QStringLiteral("clicked 1") }));
        QVERIFY(sector->isPressed());
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::green));
    }

    void disabledEmitsNothing_data()
    {
        QTest::addColumn<bool>("holdDown");
        QTest::newRow("plain") << false;
        QTest::newRow("hold down") << true;
    }

    void disabledEmitsNothing()
    {
        QFETCH(bool, holdDown);
        auto sector = quadrant();
        sector->setHoldDown(holdDown);
        sector->setEnable(false);
        // Attached after the set-up calls, so that signals they might cause are not counted.
        Recorder rec(sector.get());
        sector->press(true);
        sector->changeChecked(true);
        QVERIFY(!sector->isPressed());
        // A disabled sector still reports the hit and shows the pressed look, although its state
        // and signals stay untouched. After the release the look depends on the hold-down setting.
        QVERIFY(sector->mousePress(kInside));
        QCOMPARE(sector->currentBrushColor(), QColor(Qt::green));
        QVERIFY(sector->mouseRelease(kInside));
        QVERIFY(rec.events.isEmpty());
        QCOMPARE(sector->currentBrushColor(), holdDown ? QColor(Qt::green) : QColor(Qt::white));
    }

    void actionBinding()
    {
        auto sector = quadrant();
        auto *action = new ActionInRoom;
        action->setCheckable(true);
        action->setChecked(true);
        action->setToolTip(QStringLiteral("Pen (P)"));
        // Binding takes over what the action already holds: its checked state makes the sector
        // pressed, and its tool tip becomes the sector's.
        sector->setAction(action);
        QVERIFY(sector->isPressed());
        QCOMPARE(sector->getToolTip(), QStringLiteral("Pen (P)"));
        delete action;
        // A destroyed action is skipped.
        sector->press(false);
        QVERIFY(!sector->isPressed());
    }

    // In step mode press(false) does not reach the action. Without step the same call triggers it,
    // even though the sector was not pressed before.
    void stepIgnoresUnchecking()
    {
        auto sector = quadrant();
        ActionInRoom action;
        QSignalSpy triggered(&action, &KivAction::triggered);
        sector->setAction(&action);
        sector->setStep(true);
        sector->press(false);
        QCOMPARE(triggered.size(), 0);
        sector->setStep(false);
        sector->press(false);
        QCOMPARE(triggered.size(), 1);
    }

    // Scale 2 gives a 14 pixel font, so in proportion 0.1 would give 0.7, which truncates to 0.
    // QFont::setPixelSize() warns about sizes of 0 or less.
    void tinyScaleKeepsAFont()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        auto sector = quadrant(QStringLiteral("Pen"), 0.1);
        sector->setImage(QStringList { writeImage(dir, QStringLiteral("a.png"), Qt::red) });
        sector->getContextRect();
        paint(*sector);
        KIV_VERIFY_NO_PROBLEMS(capture);
    }
};

QTEST_MAIN(TestKivSectorToolButton)
#include "tst_kivsectortoolbutton.moc"
