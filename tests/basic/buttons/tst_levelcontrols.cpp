/*
 * Feeds levels, volumes and sound values to the widgets and checks the painted pixels or the
 * number stored in the mute button's "level" property. VolumeButton is examined through its child
 * button and slider, so clicks and values pass through the same objects a user would operate.
 * Painting tests render with the helper shown and read single points with at. Their coordinates
 * depend on the size that each test sets first.
 */
#include "basic/buttons/KivLevelButton.h"
#include "basic/buttons/KivSliderStyle.h"
#include "basic/buttons/SoundWaveWidget.h"
#include "basic/buttons/VolumeButton.h"

#include "ButtonsTestSupport.h"
#include "MessageCapture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using ButtonsTest::at;
using ButtonsTest::shown;

namespace {

const QColor kMicrophone(0x3d, 0x7e, 0xff); // the stub SVG's fill
// The bar test never sets colours, so this and the next value have to equal SoundWaveWidget's
// defaults.
const QColor kForeground(QStringLiteral("#1A1A1A"));
const QColor kBackground(QStringLiteral("#DDDDDD"));

QPushButton *muteOf(VolumeButton &button)
{
    return button.findChild<QPushButton *>(QStringLiteral("btnMute"));
}

QSlider *sliderOf(VolumeButton &button)
{
    // Finds the slider by type, since it needs no name. Looking it up on each call avoids keeping
    // a pointer across a setTheme call.
    return button.findChild<QSlider *>();
}

} // namespace

class TestLevelControls : public QObject
{
    Q_OBJECT

private slots:
    void levelButtonFill_data();
    void levelButtonFill();
    void levelButtonCheckedShowsNoFill();
    void levelButtonEmptyTableNeverFills();
    void volumeStartsAtFifty();
    void volumeLevels_data();
    void volumeLevels();
    void volumeClampsToSliderRange();
    void muteAnimatesDownAndBack();
    void userPressedFromMute();
    void themeLayouts();
    void themeTwiceRebuildsQuietly();
    void sliderStyleJumpsToClick();
    void soundWaveBars_data();
    void soundWaveBars();
    void soundWaveBandHeight();
    void soundWaveZeroStepDoesNotHang();
};

void TestLevelControls::levelButtonFill_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<QColor>("fill");
    // An invalid QColor marks the row in which no fill is expected.
    QTest::newRow("silent") << 0.0 << QColor();
    QTest::newRow("low") << 0.3 << QColor(Qt::green);
    // A threshold includes its own value: 0.6 already gives red, while 0.3 still takes green from
    // the entry at 0.0.
    QTest::newRow("at the red threshold") << 0.6 << QColor(Qt::red);
    QTest::newRow("loud") << 0.9 << QColor(Qt::red);
}

void TestLevelControls::levelButtonFill()
{
    QFETCH(double, level);
    QFETCH(QColor, fill);
    MessageCapture capture;
    KivLevelButton button;
    button.resize(38, 38);
    button.addLevelColor(0.0, Qt::green);
    button.addLevelColor(0.6, Qt::red);
    button.setLevel(level);
    const QImage image = shown(button);
    // The picture area is (3, 3) to (35, 35); the stub microphone covers rows 7 to 31.
    const int fillTop = 3 + int(32 - 32 * level);
    // Level 0.3 gives fillTop = 3 + int(22.4) = 25, so rows 8 to 24 show the microphone and rows
    // 26 to 30 are green. Level 0.9 gives 6, so every tested row is red.
    for (int y = 8; y < 31; ++y) {
        const QColor expected = fill.isValid() && y >= fillTop + 1 ? fill : kMicrophone;
        // The fill edge can fall inside this row because int() drops the fraction, so its colour
        // is not tested.
        if (y == fillTop)
            continue;
        QCOMPARE(at(image, 19, y), expected);
    }
    // Paint never leaves the microphone.
    QVERIFY(at(image, 19, 33) != fill || !fill.isValid());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestLevelControls::levelButtonCheckedShowsNoFill()
{
    KivLevelButton button;
    button.resize(38, 38);
    button.setCheckable(true);
    button.setChecked(true);
    // This colour and a level of 0.9 would fill row 28 on an unchecked button, so the plain
    // microphone is due to the checked state.
    button.addLevelColor(0.0, Qt::green);
    button.setLevel(0.9);
    QCOMPARE(at(shown(button), 19, 28), kMicrophone);
}

void TestLevelControls::levelButtonEmptyTableNeverFills()
{
    KivLevelButton button;
    button.resize(38, 38);
    button.setLevel(1.0);
    QCOMPARE(at(shown(button), 19, 28), kMicrophone);
    // The level of 1.0 set earlier is kept, so adding a colour is enough for the fill to appear
    // without another setLevel call.
    button.addLevelColor(0.1, Qt::green);
    QCOMPARE(at(button.grab().toImage(), 19, 28), QColor(Qt::green));
    button.clear();
    QCOMPARE(at(button.grab().toImage(), 19, 28), kMicrophone);
}

void TestLevelControls::volumeStartsAtFifty()
{
    VolumeButton button;
    QCOMPARE(button.volume(), 50);
    QCOMPARE(muteOf(button)->property("level").toInt(), 4);
    QVERIFY(button.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(button.testAttribute(Qt::WA_StyledBackground));
    button.setTheme(VolumeButton::ThemeIM);
    // Changing the theme does not recompute the level, so the initial 4 stays. Only setVolume
    // applies the theme's own steps, and it does so even though the volume is already 50.
    QCOMPARE(muteOf(button)->property("level").toInt(), 4);
    button.setVolume(50);
    QCOMPARE(muteOf(button)->property("level").toInt(), 3);
}

void TestLevelControls::volumeLevels_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("level");
    const int im = VolumeButton::ThemeIM;
    const int room = VolumeButton::ThemeClassroom;
    // The im rows sit on the step edges: 1 to 20 gives 1, 21 to 40 gives 2, up to 60 gives 3, and
    // higher values give 4. The room rows use only 0, 2 and 4.
    QTest::newRow("im 0") << im << 0 << 0;
    QTest::newRow("im 1") << im << 1 << 1;
    QTest::newRow("im 20") << im << 20 << 1;
    QTest::newRow("im 21") << im << 21 << 2;
    QTest::newRow("im 40") << im << 40 << 2;
    QTest::newRow("im 60") << im << 60 << 3;
    QTest::newRow("im 61") << im << 61 << 4;
    QTest::newRow("im 99") << im << 99 << 4;
    QTest::newRow("room 0") << room << 0 << 0;
    QTest::newRow("room 10") << room << 10 << 2;
    QTest::newRow("room 30") << room << 30 << 2;
    QTest::newRow("room 50") << room << 50 << 4;
    QTest::newRow("room 80") << room << 80 << 4;
}

void TestLevelControls::volumeLevels()
{
    QFETCH(int, theme);
    QFETCH(int, volume);
    QFETCH(int, level);
    VolumeButton button;
    button.setTheme(VolumeButton::Theme(theme));
    QSignalSpy changed(&button, &VolumeButton::volumeChanged);
    button.setVolume(volume);
    QCOMPARE(button.volume(), volume);
    QCOMPARE(muteOf(button)->property("level").toInt(), level);
    // 50 is the starting volume, so that row changes nothing and emits no signal. The other rows
    // emit exactly one.
    QCOMPARE(changed.count(), volume == 50 ? 0 : 1);
}

void TestLevelControls::volumeClampsToSliderRange()
{
    VolumeButton button;
    button.setVolume(150);
    // The slider ends at 99, not 100.
    QCOMPARE(button.volume(), 99);
    button.setVolume(-5);
    QCOMPARE(button.volume(), 0);
    QCOMPARE(muteOf(button)->property("level").toInt(), 0);
}

void TestLevelControls::muteAnimatesDownAndBack()
{
    VolumeButton button;
    button.setTheme(VolumeButton::ThemeIM);
    button.setVolume(70);
    QSignalSpy changed(&button, &VolumeButton::volumeChanged);
    QTest::mouseClick(muteOf(button), Qt::LeftButton);
    QTRY_COMPARE(button.volume(), 0);
    // A direct jump from 70 to 0 would emit once. At least two signals show that the volume passes
    // through values in between.
    QVERIFY(changed.count() >= 2);
    QCOMPARE(changed.last().at(0).toInt(), 0);
    QCOMPARE(muteOf(button)->property("level").toInt(), 0);
    QTest::mouseClick(muteOf(button), Qt::LeftButton);
    // Unmuting ends at 40 and does not return to the earlier 70. In this theme 40 belongs to level
    // 2.
    QTRY_COMPARE(button.volume(), 40);
    QCOMPARE(muteOf(button)->property("level").toInt(), 2);
}

void TestLevelControls::userPressedFromMute()
{
    VolumeButton button;
    QSignalSpy pressed(&button, &VolumeButton::userPressed);
    // The signal is expected on the press alone, before any release. The release afterwards just
    // completes the click.
    QTest::mousePress(muteOf(button), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QTest::mouseRelease(muteOf(button), Qt::LeftButton);
}

void TestLevelControls::themeLayouts()
{
    MessageCapture capture;
    VolumeButton room;
    room.setTheme(VolumeButton::ThemeClassroom);
    QCOMPARE(room.size(), QSize(94, 22));
    QCOMPARE(sliderOf(room)->orientation(), Qt::Horizontal);
    QCOMPARE(sliderOf(room)->property("green").toBool(), true);
    // The exact text of the stub resource shows that setTheme loaded a style sheet and applied it
    // unchanged.
    QCOMPARE(room.styleSheet(), QStringLiteral("/* stub style sheet */\n"));
    VolumeButton im;
    im.setTheme(VolumeButton::ThemeIM);
    QCOMPARE(im.size(), QSize(24, 114));
    QCOMPARE(sliderOf(im)->orientation(), Qt::Vertical);
    QCOMPARE(muteOf(im)->size(), QSize(14, 14));
    // The layout places its children when the widget is shown, so the geometry checks below have
    // to come after this call.
    shown(im);
    // y grows downwards, so the larger top means that the mute button sits below the slider.
    QVERIFY(muteOf(im)->geometry().top() > sliderOf(im)->geometry().top());
    QCOMPARE(sliderOf(im)->geometry().top(), 10);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestLevelControls::themeTwiceRebuildsQuietly()
{
    // Capturing starts before the first setTheme. Qt prints a warning when a widget that still has
    // a layout is given another, and the second call would trigger it if the old one were left in
    // place.
    MessageCapture capture;
    VolumeButton button;
    button.setTheme(VolumeButton::ThemeIM);
    button.setTheme(VolumeButton::ThemeClassroom);
    QCOMPARE(button.size(), QSize(94, 22));
    shown(button);
    QVERIFY(muteOf(button)->geometry().right() < sliderOf(button)->geometry().left());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestLevelControls::sliderStyleJumpsToClick()
{
    KivSliderStyle style;
    QCOMPARE(style.styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
    VolumeButton button;
    button.setTheme(VolumeButton::ThemeClassroom);
    shown(button);
    QSlider *slider = sliderOf(button);
    // Two pixels short of the right end, so the value lands near the maximum of 99 without having
    // to hit it. This is why the check asks for more than 90.
    const QPoint nearEnd(slider->width() - 2, slider->height() / 2);
    QTest::mouseClick(slider, Qt::LeftButton, {}, nearEnd);
    // A plain slider would only page one step (10) towards the click.
    QVERIFY2(slider->value() > 90, qPrintable(QString::number(slider->value())));
}

void TestLevelControls::soundWaveBars_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QVector<bool>>("litBars");
    // Bars light up from the middle outwards: 50 of 100 lights two of the four, the inner pair.
    QTest::newRow("half") << 50 << QVector<bool> { false, true, true, false };
    QTest::newRow("silent") << 0 << QVector<bool> { false, false, false, false };
    QTest::newRow("full") << 100 << QVector<bool> { true, true, true, true };
}

void TestLevelControls::soundWaveBars()
{
    QFETCH(int, value);
    QFETCH(QVector<bool>, litBars);
    SoundWaveWidget wave;
    wave.setFixedSize(20, 16);
    wave.setSoundValue(value);
    const QImage image = shown(wave);
    // Left edges of the four bars, 5 pixels apart, in a widget 20 wide. The points at 3 and 18
    // tested below fall into the gaps after the first and last bar.
    const int xs[] = { 0, 5, 10, 15 };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(at(image, xs[i], 8), litBars.at(i) ? kForeground : kBackground);
    // Between the bars nothing is drawn.
    QVERIFY(at(image, 3, 8) != kBackground && at(image, 3, 8) != kForeground);
    QVERIFY(at(image, 18, 8) != kBackground && at(image, 18, 8) != kForeground);
}

void TestLevelControls::soundWaveBandHeight()
{
    SoundWaveWidget wave;
    wave.setFixedSize(20, 25);
    wave.setForegroundColor(Qt::red);
    wave.setSoundValue(100);
    const QImage image = shown(wave);
    // Rows 5 and 19 are lit but 2 and 22 are not, so the bars form a band around the middle row 12
    // and do not stretch to the full height of 25.
    QCOMPARE(at(image, 0, 5), QColor(Qt::red));
    QCOMPARE(at(image, 0, 19), QColor(Qt::red));
    QVERIFY(at(image, 0, 2) != QColor(Qt::red));
    QVERIFY(at(image, 0, 22) != QColor(Qt::red));
}

void TestLevelControls::soundWaveZeroStepDoesNotHang()
{
    SoundWaveWidget wave;
    wave.setFixedSize(20, 16);
    // Width 0 with spacing 0 makes the distance between bars zero, so a loop advancing by it would
    // never end. The test passes this point only if painting returns.
    wave.setItemSize(0, 16);
    wave.setItemSpacing(0);
    wave.setBackgroundColor(Qt::blue);
    shown(wave);
    // With width 1 and no spacing the bars touch, so x = 4 is painted as well. No sound value was
    // set, so the background colour is expected.
    wave.setItemSize(1, 16);
    QCOMPARE(at(wave.grab().toImage(), 4, 8), QColor(Qt::blue));
}

QTEST_MAIN(TestLevelControls)
#include "tst_levelcontrols.moc"
