/*
 * Draws the button off screen and judges only what setContent adds to the look of a plain
 * QPushButton of the same size. A card is sized at 200 x 140, given an icon path, title or
 * description, and painted by render(). inkOf() then takes away the plain button and returns the
 * bounds of the pixels in one exact colour, so that rectangles can be compared instead of whole
 * pictures. The last test sends a click and counts the signal.
 */
#include "basic/pickers/SelectorButton.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kSvgIcon = QStringLiteral(":/basic_pickers/card_icon.svg");
const QString kPngIcon = QStringLiteral(":/basic_pickers/card_icon.png");

QImage render(QWidget *w)
{
    // A new QImage holds undefined pixels, so without the fill two renderings could not be
    // compared.
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Pixels painted in the colour over the plain button's look, as a bounding rectangle.
QRect inkOf(const QImage &image, const QColor &color)
{
    // The plain button needs the image's size, or the pixels of the two would not match up. Both
    // start from the same black ground in render().
    QPushButton plain;
    plain.resize(image.size());
    const QImage base = render(&plain);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != base.pixel(x, y) && image.pixelColor(x, y) == color)
                box |= QRect(x, y, 1, 1);
    // The box stays null when no pixel matched, which the tests read as nothing drawn.
    return box;
}

// Full blocks give solid areas in the exact text colour, and the spaces between the words let a
// long text wrap.
QString blocks(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("\u2588\u2588\u2588");
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestSelectorButton : public QObject
{
    Q_OBJECT
private slots:
    void beforeContentOnlyTheButtonShows();
    void svgIconFillsTheIconSquare();
    void pictureIconIsScaledIntoTheSquare();
    void laterSvgPathReplacesThePicture();
    void missingIconDrawsNothing();
    void titleAndDescriptionStayInTheirRectangles();
    void stillAPushButton();
};

void TestSelectorButton::beforeContentOnlyTheButtonShows()
{
    SelectorButton card;
    QPushButton plain;
    card.resize(200, 140);
    plain.resize(200, 140);
    QCOMPARE(render(&card), render(&plain));
}

void TestSelectorButton::svgIconFillsTheIconSquare()
{
    SelectorButton card;
    card.resize(200, 140);
    card.setContent(kSvgIcon, QString(), QString());
    QCOMPARE(inkOf(render(&card), Qt::red), QRect(12, 12, 44, 44));
}

void TestSelectorButton::pictureIconIsScaledIntoTheSquare()
{
    SelectorButton card;
    card.resize(200, 140);
    card.setContent(kPngIcon, QString(), QString());
    QCOMPARE(inkOf(render(&card), Qt::blue), QRect(12, 12, 44, 44));
}

void TestSelectorButton::laterSvgPathReplacesThePicture()
{
    SelectorButton card;
    card.resize(200, 140);
    card.setContent(kPngIcon, QString(), QString());
    // Proves that the picture was there at first; otherwise the final check for no blue would pass
    // even if it had never been drawn.
    QCOMPARE(inkOf(render(&card), Qt::blue), QRect(12, 12, 44, 44));
    card.setContent(kSvgIcon, QString(), QString());
    const QImage image = render(&card);
    QCOMPARE(inkOf(image, Qt::red), QRect(12, 12, 44, 44));
    QVERIFY(inkOf(image, Qt::blue).isNull());
}

void TestSelectorButton::missingIconDrawsNothing()
{
    SelectorButton card;
    QPushButton plain;
    card.resize(200, 140);
    plain.resize(200, 140);
    card.setContent(QStringLiteral(":/basic_pickers/no_such_icon.svg"), QString(), QString());
    QCOMPARE(render(&card), render(&plain));
    card.setContent(QString(), QString(), QString());
    QCOMPARE(render(&card), render(&plain));
}

void TestSelectorButton::titleAndDescriptionStayInTheirRectangles()
{
    // Each text alone, so that blended edges of one are not taken for the other.
    SelectorButton titled;
    titled.resize(200, 140);
    titled.setContent(QString(), blocks(12), QString());
    SelectorButton described;
    described.resize(200, 140);
    described.setContent(QString(), QString(), blocks(40));
    const QRect title = inkOf(render(&titled), QColor(QStringLiteral("#E2E2E2")));
    const QRect description = inkOf(render(&described), QColor(QStringLiteral("#808080")));
    QVERIFY(!title.isNull());
    QVERIFY(!description.isNull());
    // A glyph may reach left of its pen position by its (negative) left bearing.
    QFont bold = titled.font();
    bold.setBold(true);
    const int titleBearing = qMin(0, QFontMetrics(bold).leftBearing(QChar(0x2588)));
    const int bearing = qMin(0, QFontMetrics(described.font()).leftBearing(QChar(0x2588)));
    // 200 less 12 on both sides leaves a width of 176. A bearing of -1 moves only the left edge,
    // from 12 to 11.
    QVERIFY(QRect(12, 65, 176, 17).adjusted(titleBearing, 0, 0, 0).contains(title));
    // 87 + 41 = 128, which leaves 12 of the 140 px below the description.
    QVERIFY(QRect(12, 87, 176, 41).adjusted(bearing, 0, 0, 0).contains(description));
    // One title line; the description wraps onto several lines.
    const int lineHeight = QFontMetrics(described.font()).height();
    QVERIFY(description.height() > lineHeight);
}

void TestSelectorButton::stillAPushButton()
{
    SelectorButton card;
    card.resize(200, 140);
    card.setContent(kSvgIcon, QStringLiteral("Quiz"), QStringLiteral("Ask the class"));
    QSignalSpy clicked(&card, &QPushButton::clicked);
    QTest::mouseClick(&card, Qt::LeftButton, Qt::NoModifier, QPoint(100, 70));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestSelectorButton)
#include "tst_selectorbutton.moc"
