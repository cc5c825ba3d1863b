#include "assistant/AIArrowBackgroundDecoration.h"
#include "assistant/ExampleTool.h"
#include "assistant/MoxiToolTip.h"

#include "MessageCapture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTest>

namespace {

// Reaches the two painting steps of the decoration.
class Bubble : public AIArrowBackgroundDecoration
{
public:
    using AIArrowBackgroundDecoration::AIArrowBackgroundDecoration;

    QImage paint(bool down, const QSize &size, qreal ratio)
    {
        QImage image(size * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (down)
            paintDownArrowBackground(&painter, QRect(QPoint(0, 0), size));
        else
            paintUpArrowBackground(&painter, QRect(QPoint(0, 0), size));
        return image;
    }

    void paintDown(QPainter *painter, const QRect &rect) { paintDownArrowBackground(painter, rect); }
};

// Draws nothing: notes which picture each drawing call was handed.
class PictureRecorder : public QPaintDevice
{
public:
    explicit PictureRecorder(const QSize &size) : m_size(size) { }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<qint64> pictures() const { return m_engine.pictures; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        // Pictures handed over as images arrive here as new pixmaps.
        void drawPixmap(const QRectF &, const QPixmap &pixmap, const QRectF &) override
        {
            pictures.append(pixmap.cacheKey());
        }
        Type type() const override { return User; }
        QList<qint64> pictures;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// The colours of the test pictures.
const QColor kTop(0x00, 0xff, 0x00);
const QColor kCenter(0x00, 0xff, 0xff);
const QColor kBottom(0x00, 0x80, 0x00);
const QColor kBottomRight(0x00, 0x00, 0x80);
const QColor kTopRight(0x00, 0x00, 0xff);
const QColor kArrow(0x80, 0x80, 0x00);

} // namespace

class TestAssistantBubble : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void downSetAtRatioTwo();
    void upSetAtScaleOneAndAHalf();
    void nullTargetInstallsNothing();
    void paintsBehindTarget_data();
    void paintsBehindTarget();
    void bubblesOfOneLookShareTheirPicture();
    void toolTipIsDeletedOnClose();
    void examplesReachAllTen();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestAssistantBubble::init()
{
    m_capture = std::make_unique<MessageCapture>();
}

void TestAssistantBubble::cleanup()
{
    KIV_VERIFY_NO_PROBLEMS(*m_capture);
    m_capture.reset();
}

void TestAssistantBubble::downSetAtRatioTwo()
{
    QWidget target;
    Bubble bubble(&target, 1.0, true);
    const QImage image = bubble.paint(true, QSize(200, 100), 2.0);
    QCOMPARE(image.size(), QSize(400, 200));
    // The bottom row is 56 device pixels high.
    QCOMPARE(image.pixelColor(200, 200 - 56), kBottom);
    QCOMPARE(image.pixelColor(200, 200 - 57), kCenter);
    // The arrow, 32 x 56, touches the bottom-right corner of 44 pixels.
    const int cornerLeft = 400 - 44;
    QCOMPARE(image.pixelColor(cornerLeft - 1, 199), kArrow);
    QCOMPARE(image.pixelColor(cornerLeft - 32, 200 - 56), kArrow);
    QCOMPARE(image.pixelColor(cornerLeft - 33, 199), kBottom);
    QCOMPARE(image.pixelColor(cornerLeft, 199), kBottomRight);
    QCOMPARE(image.pixelColor(200, 43), kTop);
}

void TestAssistantBubble::upSetAtScaleOneAndAHalf()
{
    QWidget target;
    Bubble bubble(&target, 1.5, false);
    const QImage image = bubble.paint(false, QSize(300, 120), 1.0);
    // Top row floor(27 x 1.5) = 40, corner floor(22 x 1.5) = 33, arrow floor(14 x 1.5) = 21.
    QCOMPARE(image.pixelColor(150, 39), kTop);
    QCOMPARE(image.pixelColor(150, 40), kCenter);
    QCOMPARE(image.pixelColor(300 - 33 - 1, 0), kArrow);
    QCOMPARE(image.pixelColor(300 - 33 - 21, 39), kArrow);
    QCOMPARE(image.pixelColor(300 - 33 - 22, 0), kTop);
    QCOMPARE(image.pixelColor(300 - 33, 0), kTopRight);
}

void TestAssistantBubble::nullTargetInstallsNothing()
{
    Bubble bubble(nullptr, 1.0, true);
    QVERIFY(!bubble.parent());
    QWidget other;
    other.resize(100, 80);
    // Not installed anywhere, so the widget paints nothing of the bubble.
    const QImage image = other.grab().toImage();
    QVERIFY(image.pixelColor(50, 40) != kCenter);
}

void TestAssistantBubble::paintsBehindTarget_data()
{
    QTest::addColumn<bool>("above");
    QTest::addColumn<QPoint>("arrowPixel");
    QTest::newRow("above") << true << QPoint(200 - 22 - 1, 99);
    QTest::newRow("below") << false << QPoint(200 - 22 - 1, 0);
}

void TestAssistantBubble::paintsBehindTarget()
{
    QFETCH(bool, above);
    QFETCH(QPoint, arrowPixel);
    QWidget target;
    target.setAttribute(Qt::WA_TranslucentBackground);
    target.resize(200, 100);
    new AIArrowBackgroundDecoration(&target, 1.0, above);
    QImage image = target.grab().toImage();
    QCOMPARE(image.pixelColor(100, 50), kCenter);
    QCOMPARE(image.pixelColor(arrowPixel), kArrow);
    // A second paint reuses the composition and looks the same.
    QCOMPARE(target.grab().toImage(), image);
}

void TestAssistantBubble::bubblesOfOneLookShareTheirPicture()
{
    QWidget firstTarget;
    QWidget secondTarget;
    Bubble first(&firstTarget, 1.0, true);
    Bubble second(&secondTarget, 1.0, true);
    PictureRecorder device(QSize(200, 100));
    QPainter painter(&device);
    first.paintDown(&painter, QRect(0, 0, 200, 100));
    second.paintDown(&painter, QRect(0, 0, 200, 100));
    painter.end();
    // Composed once for both, not once a widget.
    const QList<qint64> pictures = device.pictures();
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures.at(1), pictures.at(0));
}

void TestAssistantBubble::toolTipIsDeletedOnClose()
{
    QPointer<MoxiToolTip> tip = new MoxiToolTip(1.0, true);
    QPointer<AIArrowBackgroundDecoration> decoration = tip->findChild<AIArrowBackgroundDecoration *>();
    QVERIFY(decoration);
    QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
    tip->resize(120, 60);
    tip->setAttribute(Qt::WA_TranslucentBackground);
    QCOMPARE(tip->grab().toImage().pixelColor(60, 26), kCenter);
    tip->show();
    tip->close();
    QTRY_VERIFY(!tip);
    QVERIFY(!decoration);
}

void TestAssistantBubble::examplesReachAllTen()
{
    ExampleTool tool;
    QHash<QString, int> seen;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i)
        ++seen[tool.getCommandExmaple()];
    QCOMPARE(seen.size(), 10);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        QVERIFY2(it.key().startsWith(QLatin1String("ID_AiCmdExample_")), qPrintable(it.key()));
        QVERIFY2(it.value() > draws / 20 && it.value() < draws / 5, qPrintable(it.key()));
    }
}

QTEST_MAIN(TestAssistantBubble)
#include "tst_assistantbubble.moc"
