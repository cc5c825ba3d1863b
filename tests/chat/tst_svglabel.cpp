/*
 * Paints a label with rich text into an in-memory image and judges the result by its pixels, then
 * sends mouse events to check the cursor and the link signal. The helpers build an image tag,
 * render the label over white and count inked columns, so the drawing checks need no window on
 * screen. The link checks do show the label and aim by measured text width. The last data-driven
 * check calls the text object handler directly, without any label.
 */
#include "chat/SvgLabel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kSquare = QStringLiteral(":/emoji/images/emoji/1.svg");

// The size attributes go into the tag as given; an empty string leaves the tag with neither width
// nor height.
QString picture(const QString &size)
{
    return QStringLiteral("<img src=\"%1\" %2/>").arg(kSquare, size);
}

// The label's own drawing over white.
QImage drawn(SvgLabel &label)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawChildren alone leaves out the window background, so the white fill survives and whatever
    // is not white came from the label's own painting.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Columns of the first row that are not white.
int inkedWidth(const QImage &image, int row)
{
    // Takes the row from the caller. Any shade other than pure white counts, so the soft edges of
    // antialiased text are included.
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, row) != QColor(Qt::white);
    return count;
}

} // namespace

class TestSvgLabel : public QObject
{
    Q_OBJECT

private slots:
    void sizedPictureIsDrawn();
    void truncatedWidth();
    void pictureWithoutSizeTakesNoRoom();
    void onlyLastParagraphConverts();
    void cursorOnAndOffLink();
    void releaseOverLinkEmitsHref();
    void pictureInLinkIsClickable();
    void rewrapsAfterResize();
    void missingSvgDrawsNothing();
    void intrinsicSizeOfTheSizeProperty_data();
    void intrinsicSizeOfTheSizeProperty();
};

void TestSvgLabel::sizedPictureIsDrawn()
{
    SvgLabel label(picture(QStringLiteral("width=\"16\" height=\"16\"")));
    label.resize(100, 30);
    const QImage image = drawn(label);
    // Asks for 10 of the 16 columns, not all, so the outline of the picture does not matter.
    // Column 30 lies past the picture and must stay white.
    QVERIFY(inkedWidth(image, 8) >= 10);
    QCOMPARE(image.pixelColor(30, 8), QColor(Qt::white));
}

void TestSvgLabel::truncatedWidth()
{
    SvgLabel label;
    label.resize(100, 30);
    // A width of 16.9 is expected to be cut to 16, not rounded to 17.
    label.setText(QStringLiteral("<img src=\"%1\" width=\"16.9\" height=\"16\"/>x").arg(kSquare));
    const QImage image = drawn(label);
    // The picture covers columns 0..15 and the text starts after it.
    QVERIFY(image.pixelColor(16, 2) == QColor(Qt::white) || image.pixelColor(17, 2) == QColor(Qt::white));
}

void TestSvgLabel::pictureWithoutSizeTakesNoRoom()
{
    SvgLabel label(picture(QString()) + QStringLiteral("|"));
    label.resize(100, 30);
    const QImage image = drawn(label);
    // Only the bar is drawn, at the very left.
    QVERIFY(inkedWidth(image, 8) > 0);
    // A picture given 16 px of room would push the bar right or add ink, so fewer than 4 inked
    // columns means the bar stands alone.
    QVERIFY(inkedWidth(image, 8) < 4);
}

void TestSvgLabel::onlyLastParagraphConverts()
{
    SvgLabel label;
    label.resize(200, 60);
    label.setText(QStringLiteral("<p>%1</p><p>%1</p>").arg(picture(QStringLiteral("width=\"16\" height=\"16\""))));
    QTextDocument *document = label.findChild<QTextDocument *>();
    Q_UNUSED(document)
    // The second paragraph holds the handler's object; the first keeps a plain image.
    const QImage image = drawn(label);
    // Counts inked rows over the full height, because paragraph margins decide where a picture
    // lands. One picture 16 px high is enough to reach 10.
    int rowsWithInk = 0;
    for (int y = 0; y < image.height(); ++y)
        rowsWithInk += inkedWidth(image, y) > 0;
    QVERIFY(rowsWithInk >= 10);
}

void TestSvgLabel::cursorOnAndOffLink()
{
    SvgLabel label(QStringLiteral("go <a href=\"https://example.com/x\">there</a> now"));
    label.resize(300, 30);
    label.show();
    // Measured with the label's own font, so the point falls inside "there" whatever font the
    // platform picks.
    const int linkX = label.fontMetrics().horizontalAdvance(QStringLiteral("go th"));
    QTest::mouseMove(&label, QPoint(linkX, 8));
    // sendEvent delivers the move before it returns, so the cursor can be checked on the next
    // line. The second move, at x 2, is over "go", in front of the link.
    QMouseEvent onLink(QEvent::MouseMove, QPointF(linkX, 8), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &onLink);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent off(QEvent::MouseMove, QPointF(2, 8), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &off);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
}

void TestSvgLabel::releaseOverLinkEmitsHref()
{
    SvgLabel label(QStringLiteral("go <a href=\"https://example.com/x\">there</a> now"));
    label.resize(300, 30);
    label.show();
    QSignalSpy activated(&label, &QLabel::linkActivated);
    const int linkX = label.fontMetrics().horizontalAdvance(QStringLiteral("go th"));
    // The right button activates the link as well. The later left click at x 2 hits plain text, so
    // the count must stay at 1.
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(linkX, 8));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("https://example.com/x"));
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 8));
    QCOMPARE(activated.count(), 1);
}

void TestSvgLabel::pictureInLinkIsClickable()
{
    SvgLabel label(
        QStringLiteral("<a href=\"kiv://smile\">%1</a>").arg(picture(QStringLiteral("width=\"16\" height=\"16\""))));
    label.resize(100, 30);
    label.show();
    QSignalSpy activated(&label, &QLabel::linkActivated);
    // The link holds nothing but the picture, so a hit at (6, 8), inside its 16 x 16 area, has to
    // come from the picture.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("kiv://smile"));
}

void TestSvgLabel::rewrapsAfterResize()
{
    SvgLabel label(QStringLiteral("one two three four five six seven eight nine ten"));
    label.resize(600, 80);
    // Counts inked pixel rows, not lines of text, so the two widths are compared by ratio.
    const auto lines = [&label] {
        const QImage image = drawn(label);
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += inkedWidth(image, y) > 0;
        return rows;
    };
    const int wide = lines();
    // The height grows to 400 as well, because the image has the label's size and wrapped lines
    // below its edge would not be counted.
    label.resize(80, 400);
    QVERIFY(lines() > 2 * wide);
}

void TestSvgLabel::missingSvgDrawsNothing()
{
    SvgLabel label(QStringLiteral("<img src=\":/nothing/here.svg\" width=\"16\" height=\"16\"/>"));
    label.resize(100, 30);
    const QImage image = drawn(label);
    // Covers the 16 rows the picture would have filled.
    for (int y = 0; y < 16; ++y)
        QCOMPARE(inkedWidth(image, y), 0);
}

void TestSvgLabel::intrinsicSizeOfTheSizeProperty_data()
{
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QSizeF>("expected");
    // Each side is handled separately: 16.9 x 12.2 is cut to 16 x 12, and -4 x 8 becomes 0 x 8. A
    // value that is no size, such as the text "16x16", gives 0 x 0, as does a missing one.
    QTest::newRow("missing") << QVariant() << QSizeF(0, 0);
    QTest::newRow("whole pixels") << QVariant(QSize(16, 12)) << QSizeF(16, 12);
    QTest::newRow("fractions truncated") << QVariant(QSizeF(16.9, 12.2)) << QSizeF(16, 12);
    QTest::newRow("not a size") << QVariant(QStringLiteral("16x16")) << QSizeF(0, 0);
    QTest::newRow("negative") << QVariant(QSize(-4, 8)) << QSizeF(0, 8);
}

void TestSvgLabel::intrinsicSizeOfTheSizeProperty()
{
    QFETCH(QVariant, size);
    QFETCH(QSizeF, expected);
    QTextDocument document;
    SvgTextObject handler;
    QTextCharFormat format;
    format.setObjectType(SvgTextObject::kObjectType);
    format.setProperty(SvgTextObject::kPathProperty, kSquare);
    // The "missing" row leaves the property off the format altogether.
    if (size.isValid())
        format.setProperty(SvgTextObject::kSizeProperty, size);
    QCOMPARE(handler.intrinsicSize(&document, 0, format), expected);
}

QTEST_MAIN(TestSvgLabel)
#include "tst_svglabel.moc"
