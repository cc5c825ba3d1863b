/*
 * Drives the click labels with synthetic mouse events and paints them into images to check where
 * the ink falls, then inspects the attributes and pixels of the red dot badge. No expected images
 * are stored: the tests compare ink rows, a reference label or single colours, so they do not
 * depend on one font. A message capture is created before each test and verified after it, on top
 * of the test's own checks.
 */
#include "basic/labels/NewFeatureRedDotLabel.h"
#include "basic/labels/QClickLabel.h"
#include "basic/labels/QCustomClickLabel.h"

#include "MessageCapture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Rows of the image that hold ink other than the background colour.
QList<int> inkRows(const QImage &image, QRgb background)
{
    // Each row is added once, in ascending order, so callers can take first() and last() as the
    // top and bottom of the text. The match is exact: a faintly blended edge pixel already counts
    // as ink.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

// Parent that records double clicks reaching it.
class DoubleClickSink : public QWidget
{
public:
    // Stays 0 as long as the label accepts the double click; an ignored mouse event travels on to
    // the parent widget and is counted.
    int doubleClicks = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

} // namespace

class TestClickLabels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well as each test function, so messages from one row are not
    // blamed on the next.
    void init() { m_capture.reset(new MessageCapture); }
    void cleanup()
    {
        KIV_VERIFY_NO_PROBLEMS(*m_capture);
        m_capture.reset();
    }

    void releaseEmitsOnlyForLeft_data();
    void releaseEmitsOnlyForLeft();
    void doubleClickEmitsTwiceAndGoesNowhere_data();
    void doubleClickEmitsTwiceAndGoesNowhere();
    void customLabelCentresOneLine();
    void customLabelDrawsTwoLinesElided();
    void customLabelJoinsLineBreaks();
    void redDotIsTransparentBadge();
    void redDotPaintsCentredDot();

private:
    QScopedPointer<MessageCapture> m_capture;
};

void TestClickLabels::releaseEmitsOnlyForLeft_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    for (bool custom : { false, true }) {
        const char *name = custom ? "custom" : "plain";
        QTest::addRow("%s left", name) << custom << int(Qt::LeftButton) << 1;
        QTest::addRow("%s right", name) << custom << int(Qt::RightButton) << 0;
        QTest::addRow("%s middle", name) << custom << int(Qt::MiddleButton) << 0;
    }
}

void TestClickLabels::releaseEmitsOnlyForLeft()
{
    QFETCH(bool, custom);
    QFETCH(int, button);
    QFETCH(int, clicks);
    // The conditional needs one common type, hence the cast. QLabel has no clicked signal, so the
    // spy has to use the SIGNAL string, which is looked up at run time.
    QScopedPointer<QLabel> label(custom ? static_cast<QLabel *>(new QCustomClickLabel(QStringLiteral("Open")))
                                        : new QClickLabel(QStringLiteral("Open")));
    label->resize(80, 20);
    QSignalSpy spy(label.data(), SIGNAL(clicked()));
    QTest::mouseClick(label.data(), Qt::MouseButton(button), Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(spy.count(), clicks);
}

void TestClickLabels::doubleClickEmitsTwiceAndGoesNowhere_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("plain") << false;
    QTest::newRow("custom") << true;
}

void TestClickLabels::doubleClickEmitsTwiceAndGoesNowhere()
{
    QFETCH(bool, custom);
    DoubleClickSink parent;
    QLabel *label = custom ? static_cast<QLabel *>(new QCustomClickLabel(QStringLiteral("Open"), &parent))
                           : new QClickLabel(QStringLiteral("Open"), &parent);
    label->resize(80, 20);
    QSignalSpy spy(label, SIGNAL(clicked()));
    // The sequence a window system delivers for a double click.
    const QPoint pos(10, 10);
    // The second press arrives as a double-click event, so a label that emits on release gives
    // exactly two clicks. A release leaves no button held, which is why that argument becomes
    // NoButton.
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, pos, label->mapToGlobal(pos), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    }
    QCOMPARE(spy.count(), 2);
    QCOMPARE(parent.doubleClicks, 0);
}

void TestClickLabels::customLabelCentresOneLine()
{
    QCustomClickLabel label(QStringLiteral("Open"));
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    label.resize(200, 40);
    const QImage image = label.grab().toImage();
    const QList<int> rows = inkRows(image, image.pixel(0, 0));
    QVERIFY(!rows.isEmpty());
    // Ink is seldom centred exactly within the font's line height, so 3 rows of slack are allowed.
    // Ink in rows 14 to 25, for example, gives 19 and passes.
    const int middle = (rows.first() + rows.last()) / 2;
    QVERIFY2(qAbs(middle - 20) <= 3, qPrintable(QString::number(middle)));
}

void TestClickLabels::customLabelDrawsTwoLinesElided()
{
    QCustomClickLabel label;
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    const QFontMetrics fm(label.font());
    label.resize(120, fm.height() * 2 + 4);
    QString text;
    while (fm.horizontalAdvance(text) < 120 * 4)
        text += QStringLiteral("lesson ");
    label.setText(text);
    const QImage image = label.grab().toImage();
    const QList<int> rows = inkRows(image, image.pixel(0, 0));
    QVERIFY(!rows.isEmpty());
    // Ink both above and below the middle: two lines.
    QVERIFY(rows.first() < label.height() / 2 - 2);
    QVERIFY(rows.last() > label.height() / 2 + 2);
}

// Two line breaks in a row must paint as a single blank. Size and style sheet are equal, so the
// images can be compared pixel by pixel.
void TestClickLabels::customLabelJoinsLineBreaks()
{
    QCustomClickLabel label(QStringLiteral("a\n\nb"));
    label.setStyleSheet(QStringLiteral("background: white; color: black;"));
    label.resize(200, 60);
    QCustomClickLabel reference(QStringLiteral("a b"));
    reference.setStyleSheet(label.styleSheet());
    reference.resize(200, 60);
    QCOMPARE(label.grab().toImage(), reference.grab().toImage());
}

void TestClickLabels::redDotIsTransparentBadge()
{
    NewFeatureRedDotLabel dot;
    QVERIFY(dot.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dot.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(dot.minimumSize(), QSize(23, 16));
    QCOMPARE(dot.maximumSize(), QSize(23, 16));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() : 1920;
    // The radius scales with the screen: 1920 px wide gives 3840 / 1680, about 2.29. Dividing by
    // 1680.0 keeps the fraction that integer division would drop.
    QCOMPARE(dot.dotRadius(), (2 * width) / 1680.0);
}

void TestClickLabels::redDotPaintsCentredDot()
{
    NewFeatureRedDotLabel dot;
    QImage image(dot.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the corner checks for alpha 0 mean something only
    // after this fill.
    image.fill(Qt::transparent);
    dot.render(&image);
    // The badge is 23 by 16, so (11, 8) is its middle, and (0, 0) and (22, 15) are opposite
    // corners.
    const QColor centre = image.pixelColor(11, 8);
    QVERIFY(qAbs(centre.red() - 0xED) <= 2 && qAbs(centre.green() - 0x47) <= 2 && qAbs(centre.blue() - 0x47) <= 2);
    QVERIFY(centre.alpha() > 200);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(22, 15).alpha(), 0);
}

QTEST_MAIN(TestClickLabels)
#include "tst_clicklabels.moc"
