/*
 * Checks the small building blocks of the caption panels on their own: rows, the font strip, the
 * toggle switch and the SVG drawing they rely on. Each test builds its widgets on the stack and,
 * where reports matter, gives them a lambda that writes into a local, so nothing passes from one
 * test to the next. Mouse events go straight to the widget under test, which lets a release land
 * outside it. Looks are checked by drawing into an image and reading single pixels.
 */
#include "assistant/captions/SmartCaptionControls_p.h"

#include "MessageCapture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The row's look over black: its fill is white at a low alpha.
QColor centreOver(QWidget &widget)
{
    // A new QImage holds undefined pixels, so it is filled first. DrawChildren leaves out
    // DrawWindowBackground, which would cover the black; the pixel read is then the row's fill
    // blended over black, so white at alpha 13 reads as (13, 13, 13).
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.pixelColor(widget.width() / 2, widget.height() / 2);
}

void sendEnter(QWidget *widget)
{
    // The event is made by hand, so the result doesn't depend on where the real pointer is.
    // sendEvent delivers it before returning, and the caller can read the new look at once.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

} // namespace

class TestSmartCaptionControls : public QObject
{
    Q_OBJECT

private slots:
    void sizesAtScaleOne();
    void renderSvgPixmapUsesDevicePixels_data();
    void renderSvgPixmapUsesDevicePixels();
    void renderSvgPixmapGivesNullForInvalidSvg();
    void rowClickNeedsLeftReleaseInside();
    void notClickableRowDropsHighlightAndIgnoresPresses();
    void setActiveOnNotClickableRowStaysInactive();
    void rowFillAlpha();
    void fontStripMiddleZoneReportsOneEvenWhenCurrent();
    void fontSetSizeIdxIgnoresOutOfRangeAndNeverReports();
    void switchFlipsOnAnyReleaseOnce();
    void switchSetCheckedWithoutNotifyReportsNothing();
    void svgLabelSamePathKeepsCache();
};

void TestSmartCaptionControls::sizesAtScaleOne()
{
    RowWidget row(nullptr, 1.0);
    QCOMPARE(row.height(), 44);
    QCOMPARE(row.iconLabel()->size(), QSize(24, 24));

    FontSizeRow font(1.0, nullptr);
    QCOMPARE(font.height(), 72);
    QCOMPARE(font.track()->size(), QSize(236, 36));
    QCOMPARE(font.hitArea(0)->geometry(), QRect(0, 0, 78, 36));
    // Zone 2 starts at 2 x 78 = 156 and ends at 234, two pixels short of the 236-wide track.
    QCOMPARE(font.hitArea(2)->geometry(), QRect(156, 0, 78, 36));

    SmartCaptionToggleSwitch toggle(1.0);
    QCOMPARE(toggle.size(), QSize(40, 20));

    SmartCaptionToggleSwitch scaled(1.5);
    QCOMPARE(scaled.size(), QSize(60, 30));
}

void TestSmartCaptionControls::renderSvgPixmapUsesDevicePixels_data()
{
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("1") << 1.0 << QSize(40, 20);
    QTest::newRow("2") << 2.0 << QSize(80, 40);
    QTest::newRow("1.25") << 1.25 << QSize(50, 25);
}

void TestSmartCaptionControls::renderSvgPixmapUsesDevicePixels()
{
    QFETCH(double, dpr);
    QFETCH(QSize, pixels);
    const QPixmap pixmap = renderSvgPixmap(QStringLiteral(":/smart_caption/images/sc_switch_on.svg"), 40, 20, dpr);
    QCOMPARE(pixmap.size(), pixels);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    // The knob is white at the right end, the track blue elsewhere.
    const QImage image = pixmap.toImage();
    // The image is addressed in device pixels, so the logical point (30, 10) is scaled first: at
    // 1.25 it becomes (37, 12) after truncation.
    QCOMPARE(image.pixelColor(int(30 * dpr), int(10 * dpr)), QColor(Qt::white));
}

// A picture that can't be loaded has to come back as a null pixmap, which a caller can test for,
// and not as an empty one of the requested size.
void TestSmartCaptionControls::renderSvgPixmapGivesNullForInvalidSvg()
{
    MessageCapture capture;
    QVERIFY(renderSvgPixmap(QStringLiteral(":/smart_caption/images/missing.svg"), 10, 10, 1.0).isNull());
    QVERIFY(renderSvgPixmap(QString(), 10, 10, 2.0).isNull());
}

void TestSmartCaptionControls::rowClickNeedsLeftReleaseInside()
{
    int clicks = 0;
    RowWidget row([&clicks] { ++clicks; }, 1.0);
    row.resize(260, 44);

    QTest::mouseClick(&row, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 0);

    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(10, 10));
    // The row is 260 wide, so x = 300 is outside it. The row still gets this release and has to
    // reject it by position.
    QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(300, 10));
    QCOMPARE(clicks, 0);

    // (259, 43) is the last pixel inside 260 x 44, so the far edges count as part of the row.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(259, 43));
    QCOMPARE(clicks, 1);
}

void TestSmartCaptionControls::notClickableRowDropsHighlightAndIgnoresPresses()
{
    int clicks = 0;
    RowWidget row([&clicks] { ++clicks; }, 1.0);
    row.resize(260, 44);
    sendEnter(&row);
    row.setActive(true);
    QCOMPARE(centreOver(row), QColor(15, 15, 15));

    row.setClickable(false);
    QVERIFY(!row.isActive());
    QCOMPARE(row.cursor().shape(), Qt::ArrowCursor);
    // No leave event was sent, so the hover fill has to go because of setClickable(false) itself,
    // together with the active one.
    QCOMPARE(centreOver(row), QColor(Qt::black));
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 0);

    row.setClickable(true);
    QCOMPARE(row.cursor().shape(), Qt::PointingHandCursor);
    // Becoming clickable again brings back the cursor and the clicks, but not the active state,
    // which has to be set anew.
    QVERIFY(!row.isActive());
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 1);
}

void TestSmartCaptionControls::setActiveOnNotClickableRowStaysInactive()
{
    RowWidget row(nullptr, 1.0);
    row.setClickable(false);
    row.setActive(true);
    QVERIFY(!row.isActive());
}

void TestSmartCaptionControls::rowFillAlpha()
{
    RowWidget row(nullptr, 1.0);
    row.resize(260, 44);
    QCOMPARE(centreOver(row), QColor(Qt::black));

    row.setSelected(true);
    QCOMPARE(centreOver(row), QColor(13, 13, 13));

    // The row is now both selected and hovered. The alphas don't add up to 28: the stronger fill,
    // 15, replaces the 13.
    sendEnter(&row);
    QCOMPARE(centreOver(row), QColor(15, 15, 15));

    // The fill stays inside the one-pixel inset.
    QImage image(row.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    row.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(130, 0), QColor(Qt::black));
}

void TestSmartCaptionControls::fontStripMiddleZoneReportsOneEvenWhenCurrent()
{
    QList<int> reported;
    FontSizeRow font(1.0, [&reported](int level) { reported << level; });
    // isVisible() is true only when the parents are visible too, so the tier checks below need the
    // strip on screen.
    font.show();
    QVERIFY(QTest::qWaitForWindowExposed(&font));
    QCOMPARE(font.sizeIdx(), 1);

    QTest::mouseClick(font.hitArea(1), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(reported, QList<int> { 1 });
    QVERIFY(!font.tier(0)->isVisible());
    QVERIFY(font.tier(1)->isVisible());
    QVERIFY(!font.tier(2)->isVisible());

    // There is no release here and the button is the right one: a zone reports on the press,
    // whichever button made it.
    QTest::mousePress(font.hitArea(2), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(reported, (QList<int> { 1, 2 }));
    QVERIFY(font.tier(2)->isVisible());
    QVERIFY(!font.tier(1)->isVisible());

    // Tiers share one left edge, centred by the largest tier.
    QCOMPARE(font.tier(0)->x(), font.tier(2)->x());
    QCOMPARE(font.tier(2)->x(), (236 - 222) / 2);
}

// This strip is never shown, so the tiers are checked with isVisibleTo, which ignores that.
// Rejected indexes leave the starting value 1 in place, and even the accepted 0 stays unreported,
// since only user input calls the callback.
void TestSmartCaptionControls::fontSetSizeIdxIgnoresOutOfRangeAndNeverReports()
{
    int reports = 0;
    FontSizeRow font(1.0, [&reports](int) { ++reports; });
    font.setSizeIdx(3);
    QCOMPARE(font.sizeIdx(), 1);
    font.setSizeIdx(-1);
    QCOMPARE(font.sizeIdx(), 1);
    font.setSizeIdx(0);
    QCOMPARE(font.sizeIdx(), 0);
    QVERIFY(!font.tier(1)->isVisibleTo(&font));
    QVERIFY(font.tier(0)->isVisibleTo(&font));
    QCOMPARE(reports, 0);
}

void TestSmartCaptionControls::switchFlipsOnAnyReleaseOnce()
{
    QList<bool> reported;
    SmartCaptionToggleSwitch toggle(1.0);
    toggle.setOnToggled([&reported](bool on) { reported << on; });

    QTest::mousePress(&toggle, Qt::LeftButton, {}, QPoint(5, 5));
    // Unlike a row, the switch doesn't look at where the release falls: (500, 300) is far outside
    // its 40 x 20 and still flips it, once.
    QTest::mouseRelease(&toggle, Qt::LeftButton, {}, QPoint(500, 300));
    QCOMPARE(reported, QList<bool> { true });
    QVERIFY(toggle.isChecked());

    QTest::mouseClick(&toggle, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(reported, (QList<bool> { true, false }));
}

void TestSmartCaptionControls::switchSetCheckedWithoutNotifyReportsNothing()
{
    int reports = 0;
    SmartCaptionToggleSwitch toggle(1.0);
    toggle.setOnToggled([&reports](bool) { ++reports; });
    toggle.setChecked(true, false);
    QVERIFY(toggle.isChecked());
    // Notification is asked for, but the switch is already on, so there is no change to report.
    toggle.setChecked(true, true);
    QCOMPARE(reports, 0);
    toggle.setChecked(false, true);
    QCOMPARE(reports, 1);

    // What is drawn follows the state.
    toggle.setChecked(true, false);
    // The knob's centre is at x = 30 when on and at x = 10 when off, on a switch 40 wide.
    const QImage on = toggle.grab().toImage();
    QCOMPARE(on.pixelColor(30, 10), QColor(Qt::white));
    toggle.setChecked(false, false);
    const QImage off = toggle.grab().toImage();
    QCOMPARE(off.pixelColor(10, 10), QColor(Qt::white));
    QVERIFY(off.pixelColor(30, 10) != QColor(Qt::white));
}

void TestSmartCaptionControls::svgLabelSamePathKeepsCache()
{
    DprAwareSvgLabel label;
    label.resize(24, 24);
    label.setSvgPath(QStringLiteral(":/smart_caption/images/sc_check_figma.svg"));
    const QImage first = label.grab().toImage();
    // Something must have been drawn, or the comparison below would pass on two empty images.
    QVERIFY(first.pixelColor(12, 14).alpha() > 0 || first.pixelColor(9, 16).alpha() > 0);
    label.setSvgPath(QStringLiteral(":/smart_caption/images/sc_check_figma.svg"));
    QCOMPARE(label.grab().toImage(), first);

    // Keeping the picture for an equal path must not go so far as to keep it for a different one.
    label.setSvgPath(QStringLiteral(":/smart_caption/images/sc_switch_on.svg"));
    QVERIFY(label.grab().toImage() != first);
}

QTEST_MAIN(TestSmartCaptionControls)
#include "tst_smartcaptioncontrols.moc"
