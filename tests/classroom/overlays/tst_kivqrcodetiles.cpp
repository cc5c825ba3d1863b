/*
 * Checks the code generator by decoding what it draws, then the three tiles for a code that is
 * being generated, has failed or is ready. Tiles are examined by their painted pixels, their child
 * widgets and the signals they emit. Painting tests render over transparency, so unpainted places
 * can be told from white ones.
 */
#include "classroom/overlays/KivQRcodeTiles.h"

#include "KivTestUtils.h"
#include "KivUtilsQrCode.h"

#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Holds an ampersand and percent escapes, so a generator that altered or decoded them would fail
// the comparison.
const QString kClassUrl = QStringLiteral("https://class.example.com/join?code=4711&name=%E5%88%9D%E4%B8%89");

// Renders the SVG code as a side x side pixmap. The fill comes first because a new pixmap has
// undefined content.
QPixmap codePicture(const QString &text, int side)
{
    QSvgRenderer renderer(KivUtils::genQrCode(text, 0, QColor(QStringLiteral("#232323")), QStringLiteral("#FFFFFF")));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return pixmap;
}

// Counts the presses that reach it through its children.
// The tile's own painting over transparency, without a window background.
QImage paintedOver(QWidget &tile)
{
    QImage image(tile.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    tile.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pale green of the card picture, give or take antialiasing.
bool isCardColour(const QColor &colour)
{
    // Each channel may differ by 3, so red 227 to 233 passes for 230, but the pixel must be fully
    // opaque.
    const QColor card(QStringLiteral("#E6F4EF"));
    return qAbs(colour.red() - card.red()) <= 3 && qAbs(colour.green() - card.green()) <= 3
        && qAbs(colour.blue() - card.blue()) <= 3 && colour.alpha() == 255;
}

// Its handler accepts the press, so an event the tile lets through is counted once and goes no
// further.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class TestKivQRcodeTiles : public QObject
{
    Q_OBJECT

private slots:
    void genQrCodeDecodes_data();
    void genQrCodeDecodes();
    void genQrCodeRefusesEmptyText();
    void generatingAnimatesFromConstruction();
    void backgroundFlagShowsAtNextPaint();
    void successShowsCodeCentredAndReadable();
    void successSwallowsPresses();
    void refreshEmitsEachClick();
};

// The rows cover a link, text outside Latin-1 and a long text of 600 characters, which needs a
// much denser code.
void TestKivQRcodeTiles::genQrCodeDecodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("url") << kClassUrl;
    QTest::newRow("cjk") << QStringLiteral("初三 (2) 班");
    QTest::newRow("long") << QString(600, QLatin1Char('x'));
}

void TestKivQRcodeTiles::genQrCodeDecodes()
{
    QFETCH(QString, text);
    QCOMPARE(KivTest::decodeWithZbar(codePicture(text, 400).toImage()), QStringList { text });
}

void TestKivQRcodeTiles::genQrCodeRefusesEmptyText()
{
    QVERIFY(KivUtils::genQrCode(QString(), 0, Qt::black, QStringLiteral("#FFFFFF")).isEmpty());
    // 8000 letters are more than the largest QR code can hold (2953 bytes), so the result is
    // empty, just as for an empty text.
    QVERIFY(KivUtils::genQrCode(QString(8000, QLatin1Char('x')), 0, Qt::black, QStringLiteral("#FFFFFF")).isEmpty());
}

// The animation runs without a call to start() and goes on while the tile is hidden; only stop()
// ends it.
void TestKivQRcodeTiles::generatingAnimatesFromConstruction()
{
    KivQRcodeGenerating tile;
    auto *movie = tile.findChild<QMovie *>();
    QVERIFY(movie);
    QCOMPARE(movie->state(), QMovie::Running);
    auto *spinner = tile.findChild<QLabel *>(QStringLiteral("label"));
    // The first frame reaches the label through the event loop, so the check is retried.
    QTRY_VERIFY(!spinner->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("label_2"))->text(),
        QStringLiteral("ID_kivqrcodegenerating_Generating"));
    tile.hide();
    QCOMPARE(movie->state(), QMovie::Running);
    tile.stop();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    tile.start();
    QCOMPARE(movie->state(), QMovie::Running);
}

void TestKivQRcodeTiles::backgroundFlagShowsAtNextPaint()
{
    // The card picture is pale green; the white card sits 8 px inside it.
    KivQRcodeGenerating generating;
    generating.resize(236, 154);
    QImage image = paintedOver(generating);
    // (4, 77) lies in the 8 px rim at half height and (118, 12) on the white card at half width,
    // so the two points tell the background from the card.
    QVERIFY(isCardColour(image.pixelColor(4, 77)));
    QCOMPARE(image.pixelColor(118, 12), QColor(Qt::white));
    // The image taken before does not change, so the tile has to be rendered again to see the
    // flag's effect.
    generating.setIsShowBackgroundImage(false);
    image = paintedOver(generating);
    QCOMPARE(image.pixelColor(4, 77).alpha(), 0);
    QCOMPARE(image.pixelColor(118, 12), QColor(Qt::white));

    KivQRcodeGeneratError error;
    error.resize(140, 140);
    QVERIFY(isCardColour(paintedOver(error).pixelColor(6, 70)));
    error.setIsShowBackgroundImage(false);
    // Clear of the logo, text and link, nothing is painted.
    QCOMPARE(paintedOver(error).pixelColor(3, 2).alpha(), 0);
    QCOMPARE(paintedOver(error).pixelColor(error.width() - 4, 2).alpha(), 0);

    // An unknown border picture leaves only the white card.
    generating.setIsShowBackgroundImage(true);
    generating.setBorderPic(QStringLiteral(":/classroom/images/classroom/missing.svg"));
    image = paintedOver(generating);
    QCOMPARE(image.pixelColor(4, 77).alpha(), 0);
    QCOMPARE(image.pixelColor(118, 12), QColor(Qt::white));
}

void TestKivQRcodeTiles::successShowsCodeCentredAndReadable()
{
    KivQRcodeSucessWidget tile;
    tile.resize(140, 140);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    // The second argument is taken off the tile's side: 140 - 20 leaves a picture of 120 x 120.
    tile.setQrCodeixmap(codePicture(kClassUrl, 300), 20);
    auto *label = tile.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(120, 120));
    // Lets the layout place the label for its new picture before its position is read.
    QApplication::processEvents();
    QCOMPARE(label->geometry().center(), tile.rect().center());
    QCOMPARE(KivTest::decodeWithZbar(tile.grab().toImage()), QStringList { kClassUrl });

    // 140 - 140 leaves no room, so the label ends up with a null pixmap and the previous code is
    // gone.
    tile.setQrCodeixmap(codePicture(kClassUrl, 300), 140);
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
}

// Only the left button asks for the enlarged code. The tile keeps both presses to itself, so the
// parent's count stays 0.
void TestKivQRcodeTiles::successSwallowsPresses()
{
    PressCounter parent;
    auto *tile = new KivQRcodeSucessWidget(&parent);
    tile->resize(140, 140);
    parent.show();
    QSignalSpy enlarge(tile, &KivQRcodeSucessWidget::enlargeQRCodeClicked);
    QTest::mousePress(tile, Qt::RightButton, {}, QPoint(70, 70));
    QCOMPARE(enlarge.count(), 0);
    QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(70, 70));
    QCOMPARE(enlarge.count(), 1);
    QCOMPARE(parent.presses, 0);
}

// Two clicks must give two signals, so the tile neither disables the button nor merges clicks
// after the first one.
void TestKivQRcodeTiles::refreshEmitsEachClick()
{
    KivQRcodeGeneratError tile;
    QSignalSpy refresh(&tile, &KivQRcodeGeneratError::refreshBtnClicked);
    auto *button = tile.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QCOMPARE(button->text(), QStringLiteral("ID_Refresh"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(refresh.count(), 2);
}

QTEST_MAIN(TestKivQRcodeTiles)
#include "tst_kivqrcodetiles.moc"
