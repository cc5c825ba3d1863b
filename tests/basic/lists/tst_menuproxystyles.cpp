/*
 * Tests two proxy styles for menus: one draws entry text red and centred, the other changes only
 * the small icon size. Drawing is checked by rendering into a white image, from a menu or straight
 * through drawControl(), and finding the rectangle of pure red pixels. The remaining tests compare
 * metrics, menu geometry or whole images with the base style, to show that everything else passes
 * through unchanged.
 */
#include "basic/lists/CustomMenuIconSizeStyle.h"
#include "basic/lists/MenuCenterTextProxyStyle.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QtTest>

namespace {

const QColor kRed(Qt::red);

// The smallest rectangle that holds every pure red pixel; null when none.
QRect redBounds(const QImage &image, const QRect &within)
{
    // Starts null, and uniting a null rectangle with another gives the other, so the first hit
    // sets the bounds. Antialiased edge pixels are not pure red and are missed, which is why the
    // tests allow a few pixels of tolerance.
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixelColor(x, y) == kRed)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage blank(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Builds the option by hand, so an entry can be drawn at any rectangle without a menu, including
// one narrower than its text.
QStyleOptionMenuItem menuItemOption(const QString &text, const QRect &rect)
{
    QStyleOptionMenuItem option;
    option.rect = rect;
    option.text = text;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    return option;
}

QImage drawItem(const QStyle &style, const QStyleOption &option, const QSize &canvas)
{
    QImage image = blank(canvas);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_MenuItem, &option, &painter);
    return image;
}

} // namespace

class TestMenuProxyStyles : public QObject
{
    Q_OBJECT

private slots:
    void constructorsChooseBaseStyle();
    void menuTextIsCentredAndRed();
    void separatorHasNoText();
    void longTextRunsPastEntry();
    void ampersandIsDrawnAsIs();
    void foreignOptionDrawsNothing();
    void otherElementsAreBaseStyles();
    void iconSizeMetric_data();
    void iconSizeMetric();
    void menuUsesIconSize();
};

void TestMenuProxyStyles::constructorsChooseBaseStyle()
{
    MenuCenterTextProxyStyle byKey(QStringLiteral("Fusion"));
    QCOMPARE(byKey.baseStyle()->objectName().toLower(), QStringLiteral("fusion"));
    // The proxy takes ownership of a style passed by pointer. QPointer shows it: the base is gone
    // once the inner block ends, so callers must not delete it or share it.
    QPointer<QStyle> base = QStyleFactory::create(QStringLiteral("Fusion"));
    {
        MenuCenterTextProxyStyle byPointer(base);
        QCOMPARE(byPointer.baseStyle(), base.data());
    }
    QVERIFY(base.isNull());
    MenuCenterTextProxyStyle plain;
    QVERIFY(plain.baseStyle());
}

void TestMenuProxyStyles::menuTextIsCentredAndRed()
{
    MenuCenterTextProxyStyle style;
    QMenu menu;
    // setStyle() does not take ownership, so the style is declared before the menu and outlives
    // it.
    menu.setStyle(&style);
    QAction *action = menu.addAction(QStringLiteral("Share to class"));
    // Makes the entry wider than its text needs; otherwise centred and left-aligned text would
    // look almost the same.
    menu.setMinimumWidth(240);
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QImage image = menu.grab().toImage();
    const QRect entry = menu.actionGeometry(action);
    const QRect red = redBounds(image, entry);
    QVERIFY(!red.isNull());
    // Centred in the entry less 4 pixels on the right.
    const double expectedCentre = entry.left() + (entry.width() - 4) / 2.0;
    QVERIFY2(qAbs(red.center().x() - expectedCentre) <= 3,
        qPrintable(QStringLiteral("%1 vs %2").arg(red.center().x()).arg(expectedCentre)));
    const QFontMetrics metrics(menu.font());
    // The red area is as wide as the full label, so the text is neither cut off nor partly drawn
    // in another colour.
    QVERIFY(qAbs(red.width() - metrics.horizontalAdvance(action->text())) <= 3);
}

void TestMenuProxyStyles::separatorHasNoText()
{
    MenuCenterTextProxyStyle style;
    QMenu menu;
    menu.setStyle(&style);
    menu.addAction(QStringLiteral("Top"));
    QAction *separator = menu.addSeparator();
    menu.addAction(QStringLiteral("Bottom"));
    menu.resize(menu.sizeHint());
    const QImage image = menu.grab().toImage();
    QVERIFY(redBounds(image, menu.actionGeometry(separator)).isNull());
}

void TestMenuProxyStyles::longTextRunsPastEntry()
{
    MenuCenterTextProxyStyle style;
    // The entry covers x 100 to 139 of a 240-pixel canvas, leaving 100 pixels free on either side
    // for text that is not clipped to it.
    const QRect entry(100, 0, 40, 28);
    const QImage image
        = drawItem(style, menuItemOption(QStringLiteral("A text far longer than its entry"), entry), QSize(240, 28));
    const QRect red = redBounds(image, image.rect());
    QVERIFY(red.left() < entry.left());
    QVERIFY(red.right() > entry.right());
}

void TestMenuProxyStyles::ampersandIsDrawnAsIs()
{
    MenuCenterTextProxyStyle style;
    const QRect entry(0, 0, 200, 28);
    const QRect plain = redBounds(drawItem(style, menuItemOption(QStringLiteral("Share"), entry), entry.size()), entry);
    const QRect amp = redBounds(drawItem(style, menuItemOption(QStringLiteral("&Share"), entry), entry.size()), entry);
    const QFontMetrics metrics { QFont() };
    // A menu normally swallows a single ampersand and marks the next letter. Here it must take up
    // room; half its advance is asked for because the bounds measure inked pixels, not advances.
    QVERIFY(amp.width() >= plain.width() + metrics.horizontalAdvance(QLatin1Char('&')) / 2);
}

void TestMenuProxyStyles::foreignOptionDrawsNothing()
{
    MenuCenterTextProxyStyle style;
    // A plain QStyleOption is not a menu item option, so it carries no text to draw. The style
    // must notice this and leave the canvas white.
    QStyleOption option;
    option.rect = QRect(0, 0, 100, 28);
    const QImage image = drawItem(style, option, QSize(100, 28));
    QCOMPARE(image, blank(QSize(100, 28)));
}

void TestMenuProxyStyles::otherElementsAreBaseStyles()
{
    MenuCenterTextProxyStyle style(QStringLiteral("Fusion"));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 100, 30);
    option.text = QStringLiteral("OK");
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    QImage ours = blank(option.rect.size());
    QImage theirs = blank(option.rect.size());
    {
        // The painter lives in its own block so that it has finished with the image before the
        // comparison.
        QPainter painter(&ours);
        style.drawControl(QStyle::CE_PushButton, &option, &painter);
    }
    {
        QPainter painter(&theirs);
        fusion->drawControl(QStyle::CE_PushButton, &option, &painter);
    }
    QCOMPARE(ours, theirs);
    QVERIFY(redBounds(ours, ours.rect()).isNull());
}

void TestMenuProxyStyles::iconSizeMetric_data()
{
    QTest::addColumn<int>("size");
    // -1 is never passed on as a size; it selects the default constructor, which must give 16.
    QTest::newRow("default") << -1;
    QTest::newRow("24") << 24;
}

void TestMenuProxyStyles::iconSizeMetric()
{
    QFETCH(int, size);
    const std::unique_ptr<CustomMenuIconSizeStyle> style(
        size < 0 ? new CustomMenuIconSizeStyle : new CustomMenuIconSizeStyle(size));
    QCOMPARE(style->pixelMetric(QStyle::PM_SmallIconSize), size < 0 ? 16 : size);
    // A sample of other metrics must equal the application style's, so that only menu-sized icons
    // are affected.
    for (const QStyle::PixelMetric metric :
        { QStyle::PM_ButtonMargin, QStyle::PM_MenuHMargin, QStyle::PM_LargeIconSize, QStyle::PM_ToolBarIconSize })
        QCOMPARE(style->pixelMetric(metric), QApplication::style()->pixelMetric(metric));
}

void TestMenuProxyStyles::menuUsesIconSize()
{
    // The pixmap is larger than both icon sizes, since QIcon does not scale a pixmap up and a
    // small one would limit the result.
    QPixmap icon(64, 64);
    icon.fill(Qt::blue);
    CustomMenuIconSizeStyle small(16);
    CustomMenuIconSizeStyle large(40);
    QMenu smallMenu;
    smallMenu.setStyle(&small);
    QAction *a = smallMenu.addAction(QIcon(icon), QStringLiteral("Camera"));
    QMenu largeMenu;
    largeMenu.setStyle(&large);
    QAction *b = largeMenu.addAction(QIcon(icon), QStringLiteral("Camera"));
    // An entry must be at least as high as its 40-pixel icon; the comparison with the 16-pixel
    // menu shows that the style causes the difference.
    QVERIFY(largeMenu.actionGeometry(b).height() >= 40);
    QVERIFY(largeMenu.actionGeometry(b).height() > smallMenu.actionGeometry(a).height());
}

QTEST_MAIN(TestMenuProxyStyles)
#include "tst_menuproxystyles.moc"
