// Runs once at device pixel ratio 1 and once under QT_SCALE_FACTOR=2.
#include "classroom/lms/LMSShareActivityView.h"
#include "classroom/lms/LMSShareQRCodeTipCard.h"
#include "frames/viewframework/View/TextLoadingView.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"

#include "KivUtilsQrCode.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Every code drawn here carries this one text, so whatever a card shows can be decoded and
// compared with it.
const QString kActivityUrl = QStringLiteral("https://lms.example.com/activity/8812?share=qr");

QByteArray codeSvg()
{
    return KivUtils::genQrCode(kActivityUrl, 0, Qt::black, QStringLiteral("#FFFFFF"));
}

// Draws the SVG code at side x side pixels. A QImage built from a size starts with undefined
// pixels, so the white fill has to come before the drawing.
QImage codeImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(codeSvg()).render(&painter, QRectF(0, 0, side, side));
    return image;
}

// Returns the label's picture by value; a label that has none gives a null pixmap, which
// cardsVisibilityAndPictures relies on. The label is looked up by object name without a check, so
// the name must exist in the card.
QPixmap shownPixmap(QWidget *card)
{
    return card->findChild<QLabel *>(QStringLiteral("qrcodeImage"))->pixmap(Qt::ReturnByValue);
}

QPushButton *bottomButton(QWidget *card)
{
    return card->findChild<QPushButton *>(QStringLiteral("bottomBtn"));
}

// Turns the recorded signals into the numbers of their first argument, so that a whole series of
// clicks can be compared as one list, order and count included.
QList<int> events(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).toInt();
    return list;
}

} // namespace

// Children are found by object name, so renaming one in a widget breaks these tests even if its
// behaviour stays the same.
class TestLMSShareWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cardCodesReadBack_data();
    void cardCodesReadBack();
    void badSvgGivesTransparentSquare();
    void buttonTextFit_data();
    void buttonTextFit();
    void tipIsElidedAndButtonToolTip();
    void overlayCoversViewUntilStopped();
    void clicksCarryTheirSource();
    void cardsVisibilityAndPictures();

private:
    // Created in init() and checked and deleted in cleanup(), so each test function or data row
    // collects only its own messages.
    MessageCapture *m_capture = nullptr;
};

void TestLMSShareWidgets::initTestCase()
{
    // QSignalSpy stores arguments as QVariant and needs the enum registered for that, so this runs
    // before any spy is made.
    qRegisterMetaType<LMSShareActivityView::EnEvent>();
}

void TestLMSShareWidgets::init()
{
    m_capture = new MessageCapture;
}

// Makes an otherwise passing test fail if messages were captured while it ran. The exceptions are
// removed by exact text, so a message that differs in one character still counts.
void TestLMSShareWidgets::cleanup()
{
    QStringList problems = m_capture->problems();
    // The offscreen platform cannot size or raise windows; nothing to do with the widget.
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    problems.removeAll(QStringLiteral("This plugin does not support raise()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    delete m_capture;
}

void TestLMSShareWidgets::cardCodesReadBack_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("svg") << QStringLiteral("svg");
    QTest::newRow("image") << QStringLiteral("image");
    QTest::newRow("pixmap") << QStringLiteral("pixmap");
}

// Feeds the same code to the card in three forms, checks the size of the stored picture, then
// proves that the drawn card can still be scanned.
void TestLMSShareWidgets::cardCodesReadBack()
{
    QFETCH(QString, form);
    LMSShareQRCodeTipCard card(nullptr, QStringLiteral("Scan to hand in"), QStringLiteral("Copy code"));
    card.setFixedWidth(128);
    card.resize(128, 200);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    // Read after the window is exposed, since the expected image size depends on it.
    const qreal ratio = card.devicePixelRatioF();
    QSize expectedSize(120, 120);
    qreal expectedRatio = 1.0;
    if (form == QLatin1String("svg")) {
        card.setQrcodePixmapPic(codeSvg());
    } else if (form == QLatin1String("image")) {
        card.setQrcodePixmapPic(codeImage(300));
        // A raster image is scaled to device pixels: at ratio 2 the 300 px source becomes 240 x
        // 240 with ratio 2, still 120 wide on the card. The SVG form stays 120 x 120 at ratio 1.
        expectedSize = QSize(qRound(120 * ratio), qRound(120 * ratio));
        expectedRatio = ratio;
    } else {
        const QPixmap given = QPixmap::fromImage(codeImage(120));
        card.setQrcodePixmapPic(given);
        // Equal cache keys mean the label holds the very pixmap that was given, neither scaled nor
        // converted.
        QCOMPARE(shownPixmap(&card).cacheKey(), given.cacheKey());
    }
    const QPixmap shown = shownPixmap(&card);
    QCOMPARE(shown.size(), expectedSize);
    QCOMPARE(shown.devicePixelRatio(), expectedRatio);
    const QImage grabbed = card.grab().toImage();
    QTemporaryDir dir;
    QVERIFY(grabbed.save(dir.filePath(QStringLiteral("card.png"))));
    // Decoding goes through a PNG file, so it works on the plain pixels. The list must hold
    // exactly one entry: a second code or none fails too.
    QCOMPARE(KivTest::decodeWithZbar(QImage(dir.filePath(QStringLiteral("card.png")))), QStringList { kActivityUrl });
}

// Covers plain text, XML that is not SVG, an SVG cut off in the middle and no bytes at all. Each
// must still give a full-sized picture, so the card keeps its layout.
void TestLMSShareWidgets::badSvgGivesTransparentSquare()
{
    LMSShareQRCodeTipCard card;
    for (const QByteArray &bytes : { QByteArray("not an svg at all"), QByteArray("<html><body/></html>"),
             QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect"), QByteArray() }) {
        card.setQrcodePixmapPic(bytes);
        const QImage image = shownPixmap(&card).toImage();
        QCOMPARE(image.size(), QSize(120, 120));
        QVERIFY(image.hasAlphaChannel());
        // Steps of 7 give 0, 7, ... 119, so 18 x 18 points are sampled, including the first and
        // the last row and column.
        for (int y = 0; y < 120; y += 7)
            for (int x = 0; x < 120; x += 7)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
}

void TestLMSShareWidgets::buttonTextFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << QStringLiteral("Copy") << false;
    QTest::newRow("long") << QStringLiteral("Copy the mini program code for the whole class") << true;
    QTest::newRow("empty") << QString() << false;
}

// The button takes the width of its text plus 28, with 108 as the limit. An empty text gives 28; a
// text wider than 80 px is elided.
void TestLMSShareWidgets::buttonTextFit()
{
    QFETCH(QString, text);
    QFETCH(bool, elided);
    LMSShareQRCodeTipCard card(nullptr, QString(), text);
    QPushButton *button = bottomButton(&card);
    // This is the width straight after construction. The fitted width arrives only once the event
    // loop runs, which is why the later comparison retries.
    QCOMPARE(button->width(), 90);
    const QFontMetrics metrics(button->font());
    const int expected = elided ? 108 : metrics.horizontalAdvance(text) + 28;
    QTRY_COMPARE(button->width(), expected);
    // Equal limits show that the width is fixed, so a layout cannot stretch or squeeze the button.
    QCOMPARE(button->minimumWidth(), button->maximumWidth());
    if (elided)
        QVERIFY(button->text().endsWith(QChar(0x2026)));
    else
        QCOMPARE(button->text(), text);
    QVERIFY(button->width() <= 108);
}

// The label shows a shortened tip, while the button's tooltip keeps the full text. The tooltip is
// set later than the constructor, hence the retry.
void TestLMSShareWidgets::tipIsElidedAndButtonToolTip()
{
    const QString tip = QStringLiteral("Students scan this code with their phones to hand in the homework");
    LMSShareQRCodeTipCard card(nullptr, tip, QStringLiteral("Copy"));
    auto *tipLabel = card.findChild<QLabel *>(QStringLiteral("qrcodeTipText"));
    QVERIFY(tipLabel->text().endsWith(QChar(0x2026)));
    QVERIFY(tipLabel->fontMetrics().horizontalAdvance(tipLabel->text()) <= 128);
    QCOMPARE(tipLabel->alignment(), Qt::AlignCenter);
    QCOMPARE(tipLabel->height(), 14);
    QTRY_COMPARE(bottomButton(&card)->toolTip(), tip);
    QCOMPARE(card.getExtraHeight(), 0);
    QSignalSpy clicked(&card, &LMSShareQRCodeTipCard::signalBtnClicked);
    bottomButton(&card)->click();
    bottomButton(&card)->click();
    QCOMPARE(clicked.count(), 2);
}

void TestLMSShareWidgets::overlayCoversViewUntilStopped()
{
    LMSShareActivityView view;
    view.resize(640, 220);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *overlay = view.findChild<TextLoadingView *>();
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), view.rect());
    view.resize(700, 260);
    // The overlay may follow the new size only after further events, so the comparison is retried.
    QTRY_COMPARE(overlay->geometry(), view.rect());
    // On top of the cards.
    QWidget *onTop = view.childAt(QPoint(80, 80));
    // childAt() may return a child inside the overlay instead of the overlay itself; both prove
    // that nothing covers it.
    QVERIFY(onTop == overlay || overlay->isAncestorOf(onTop));
    view.stopLoading();
    QVERIFY(!overlay->isVisible());
    // The pointer found earlier is checked again, so restarting must show the same overlay object,
    // not a new one.
    view.startLoading(QString());
    QVERIFY(overlay->isVisible());
}

void TestLMSShareWidgets::clicksCarryTheirSource()
{
    LMSShareActivityView view;
    view.resize(640, 220);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.stopLoading();
    QSignalSpy spy(&view, &LMSShareActivityView::signalClicked);
    auto *share = view.findChild<QWidget *>(QStringLiteral("rightTopLabelTxt"));
    auto *copyLink = view.findChild<QWidget *>(QStringLiteral("rightBottomLabelTxt"));
    // The full left click on share counts once and the right press not at all. copyLink is pressed
    // but not released and still reports 1, so its signal comes with the press. The two card
    // buttons then add 2 and 3.
    QTest::mousePress(share, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(share, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mousePress(share, Qt::RightButton, {}, QPoint(4, 4));
    QTest::mousePress(copyLink, Qt::LeftButton, {}, QPoint(4, 4));
    bottomButton(view.findChild<QWidget *>(QStringLiteral("leftRoot")))->click();
    bottomButton(view.findChild<QWidget *>(QStringLiteral("centerRoot")))->click();
    QCOMPARE(events(spy), (QList<int> { 0, 1, 2, 3 }));
    QCOMPARE(spy.at(0).at(0).value<LMSShareActivityView::EnEvent>(), LMSShareActivityView::ShareToTemBrix);

    // The event is sent by hand, so the hand cursor is tested without depending on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(share, &enter);
    QCOMPARE(share->cursor().shape(), Qt::PointingHandCursor);
}

void TestLMSShareWidgets::cardsVisibilityAndPictures()
{
    LMSShareActivityView view;
    view.resize(640, 220);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget *left = view.findChild<QWidget *>(QStringLiteral("leftRoot"));
    QWidget *centre = view.findChild<QWidget *>(QStringLiteral("centerRoot"));
    QCOMPARE(left->width(), 128);
    QCOMPARE(view.findChild<QWidget *>(QStringLiteral("verticalSpliter"))->size(), QSize(1, 176));
    QTRY_COMPARE(bottomButton(left)->toolTip(), QStringLiteral("ID_LMS_Share_SupportCommitHomework"));
    QVERIFY(bottomButton(centre)->toolTip().isEmpty());

    const qreal ratio = view.devicePixelRatioF();
    // The second argument picks the card: true fills the left one and leaves the centre one
    // without a picture, false fills the centre one.
    view.setQrcodePixmapPic(codeImage(200), true);
    QCOMPARE(shownPixmap(left).size(), QSize(qRound(120 * ratio), qRound(120 * ratio)));
    QVERIFY(shownPixmap(centre).isNull());
    view.setQrcodePixmapPic(codeSvg(), false);
    QCOMPARE(shownPixmap(centre).size(), QSize(120, 120));

    // With both arguments false only the centre card is hidden; the left card, the divider and the
    // right part stay.
    view.showQRCodeCard(false, false);
    QVERIFY(centre->isHidden());
    QVERIFY(!left->isHidden());
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("verticalSpliter"))->isVisible());
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("rightRoot"))->isVisible());
    QCOMPARE(view.getExtraHeight(), 0);
}

QTEST_MAIN(TestLMSShareWidgets)
#include "tst_lmssharewidgets.moc"
