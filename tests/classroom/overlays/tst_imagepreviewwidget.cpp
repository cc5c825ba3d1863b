/*
 * Checks the geometry of a pinched window as plain arithmetic, then the preview window and its
 * picture area as live widgets. The arithmetic tests share one start rectangle, minimum size and
 * screen, and compare whole rectangles. The window tests create the preview on the heap under a
 * local host, because it deletes itself when closed, and drive it through its buttons. The picture
 * area is judged by single pixels of a grabbed image.
 */
#include "classroom/overlays/ImagePreviewWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

namespace {

const QRect kScreen(0, 0, 1920, 1080);
const QSize kMinimum(360, 442);
const QRect kStart(500, 300, 360, 442);
// The middle of kStart: 500 + 360 / 2 and 300 + 442 / 2. Scaling about it grows the rectangle
// evenly on all sides.
const QPointF kCentre(680, 521);

} // namespace

class TestImagePreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void pinch_data();
    void pinch();
    void pinchFollowsFingers();
    void builtModalAndSized();
    void closeButtonsEmitAndStayOpen();
    void maximiseSwitchesButtonLook();
    void pictureFillsCentredSquare();
};

void TestImagePreviewWidget::pinch_data()
{
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QRect>("expected");
    // 360 x 442 times 1.5 is 540 x 663. The left edge is 680 - 270 = 410; the top would be 521 -
    // 331.5 = 189.5 and ends at 189.
    QTest::newRow("1.5") << 1.5 << QRect(410, 189, 540, 663);
    QTest::newRow("0.5 keeps the minimum") << 0.5 << kStart;
    QTest::newRow("0 counts as 0.01") << 0.0 << kStart;
    // 3600 x 4420 exceeds the screen in both directions, so the result is limited to the screen
    // rectangle.
    QTest::newRow("10 fills the screen") << 10.0 << kScreen;
}

void TestImagePreviewWidget::pinch()
{
    QFETCH(qreal, factor);
    QFETCH(QRect, expected);
    // Old and new centre are the same, so only the factor acts here; pinchFollowsFingers holds the
    // factor at 1 and moves the centre instead.
    QCOMPARE(pinchedGeometry(kStart, kCentre, kCentre, factor, kMinimum, kScreen), expected);
}

void TestImagePreviewWidget::pinchFollowsFingers()
{
    // Moved right by 100 and down by 50.4 (rounded to 50).
    QCOMPARE(pinchedGeometry(kStart, kCentre, kCentre + QPointF(100, 50.4), 1.0, kMinimum, kScreen),
        kStart.translated(100, 50));
    // Pulled back onto the screen at the bottom right.
    QCOMPARE(pinchedGeometry(kStart, kCentre, kCentre + QPointF(2000, 2000), 1.0, kMinimum, kScreen),
        QRect(1920 - 360, 1080 - 442, 360, 442));
}

void TestImagePreviewWidget::builtModalAndSized()
{
    QWidget host;
    auto *preview = new ImagePreviewWidget(QPixmap(), &host);
    QCOMPARE(preview->size(), QSize(360, 442));
    QCOMPARE(preview->minimumSize(), QSize(360, 442));
    QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
    QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
    // A window handle before show() means that the constructor has already created the native
    // window.
    QVERIFY(preview->windowHandle());
    QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("ID_ClusterInfo_ClassQRC"));
    preview->setTitleText(QStringLiteral("Class 3 QR code"));
    QCOMPARE(preview->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Class 3 QR code"));
    const QPointer<ImagePreviewWidget> guard(preview);
    preview->show();
    preview->close();
    // Closing deletes the widget through the event loop, so the guard turns null a little later
    // than close() returns.
    QTRY_VERIFY(guard.isNull());
}

// Both buttons only emit the signal. The window stays visible, so whoever receives the signal has
// to close it.
void TestImagePreviewWidget::closeButtonsEmitAndStayOpen()
{
    QWidget host;
    auto *preview = new ImagePreviewWidget(QPixmap(), &host);
    preview->show();
    QSignalSpy closed(preview, &ImagePreviewWidget::closeBtnClicked);
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
    QCOMPARE(closed.count(), 2);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->text(), QStringLiteral("ID_Close"));
}

void TestImagePreviewWidget::maximiseSwitchesButtonLook()
{
    QWidget host;
    auto *preview = new ImagePreviewWidget(QPixmap(), &host);
    preview->show();
    auto *button = preview->findChild<QPushButton *>(QStringLiteral("m_maxBtn"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(preview->isMaximized());
    QCOMPARE(button->property("isMaximized").toBool(), true);
    // Changing the window size moves the button away from the pointer. If this attribute stayed
    // set, the button would keep its hover look.
    QVERIFY(!button->testAttribute(Qt::WA_UnderMouse));
    // The way back calls the slot directly, so the same slot must toggle in both directions.
    preview->onMaxBtnSlot();
    QTRY_VERIFY(!preview->isMaximized());
    QCOMPARE(button->property("isMaximized").toBool(), false);
    QVERIFY(!button->testAttribute(Qt::WA_UnderMouse));
}

// The 50 x 50 picture is scaled to the shorter side, 200, and centred. Columns 49 and 248 are its
// first and last, so their outer neighbours 48 and 249 must not be red.
void TestImagePreviewWidget::pictureFillsCentredSquare()
{
    QPixmap code(50, 50);
    code.fill(Qt::red);
    ImageViewWidget area;
    area.resize(300, 200);
    area.setPixmap(code);
    const QImage image = area.grab().toImage();
    // The square (49, -1, 200, 200): red inside, nothing at its sides.
    QCOMPARE(image.pixelColor(49, 100), QColor(Qt::red));
    QCOMPARE(image.pixelColor(248, 100), QColor(Qt::red));
    QVERIFY(image.pixelColor(48, 100) != QColor(Qt::red));
    QVERIFY(image.pixelColor(249, 100) != QColor(Qt::red));
    QCOMPARE(image.pixelColor(150, 0), QColor(Qt::red));
}

QTEST_MAIN(TestImagePreviewWidget)
#include "tst_imagepreviewwidget.moc"
