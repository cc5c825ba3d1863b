/*
 * Paints avatar widgets and reads single pixels back to tell which picture ended up on top. Before
 * each test the shared AvatarManager is emptied and given a flat colour for one user and one
 * cluster, so a pixel's colour names its source. A test shows the widget, sends it hover or mouse
 * events and grabs it again. The manager's request counters tell whether a picture was fetched
 * anew or reused.
 */
#include "basic/buttons/AvatarButton.h"
#include "basic/buttons/AvatarDisplayButton.h"
#include "basic/buttons/AvatarLabel.h"

#include "AvatarManager.h"
#include "ButtonsTestSupport.h"
#include "MessageCapture.h"

#include <QSignalSpy>
#include <QtTest>

using ButtonsTest::at;
using ButtonsTest::shown;

namespace {

constexpr quint64 kUid = 77;
// Exact comparison works because the pictures are flat and the sample points keep off the round
// edge, where smoothing mixes colours.
const QColor kUserColour(200, 30, 30);
const QColor kClusterColour(30, 160, 60);
const QColor kHoverColour(250, 200, 0);
const QColor kCoverColour(120, 0, 200);
const QColor kMarkColour(0x3d, 0x7e, 0xff); // the stub SVG's fill
const KivEngine::ClusterID kCluster(5001, KivEngine::ClusterID::Class);

// The side of 64 is larger than the 32 to 60 pixels the widgets use here, and a flat colour stays
// the same when scaled down.
QPixmap filled(const QColor &colour, int side = 64)
{
    QPixmap picture(side, side);
    picture.fill(colour);
    return picture;
}

// Shows the widget as a side effect, so a caller can go on with plain grab() calls. Stops at the
// first pixel that differs from the window background.
bool paintsNothing(QWidget &widget)
{
    const QImage image = shown(widget);
    const QColor background = widget.palette().color(QPalette::Window);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                return false;
        }
    }
    return true;
}

// Sent by hand, so the result does not depend on where the real pointer is. Leaving swaps the new
// and the old position; (-1, -1) lies just outside the widget.
void hoverOver(QWidget &widget, bool in)
{
    QHoverEvent event(in ? QEvent::HoverEnter : QEvent::HoverLeave, in ? QPointF(5, 5) : QPointF(-1, -1),
        in ? QPointF(-1, -1) : QPointF(5, 5));
    QApplication::sendEvent(&widget, &event);
}

} // namespace

class TestAvatarWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noAvatarPaintsNothing();
    void buttonShrinksByMargins();
    void labelMovesByOffset();
    void clusterAvatar();
    void pictureIsCachedUntilUpdate();
    void hoverLabelSwapsPictures();
    void hoverLabelCameraMarkKeepsNormalLook();
    void hoverLabelCoverAndClick();
    void disabledHoverLabelIgnoresPointer();
    void editButtonReactsOnlyInEditMode();
    void editButtonClearKeepsCover();
    void displayButtonSwapsOnlyWhenClickable_data();
    void displayButtonSwapsOnlyWhenClickable();
};

void TestAvatarWidgets::init()
{
    // Has to come first: tests expect request counts of exactly 1 or 2, so nothing may carry over
    // from the test before.
    AvatarManager::instance()->clear();
    AvatarManager::instance()->setUserAvatar(kUid, filled(kUserColour));
    AvatarManager::instance()->setClusterAvatar(kCluster, filled(kClusterColour));
}

void TestAvatarWidgets::noAvatarPaintsNothing()
{
    MessageCapture capture;
    AvatarButton button;
    // The text is there to be missed: without an avatar neither widget may fall back to drawing
    // its text.
    button.setText(QStringLiteral("text"));
    button.resize(40, 40);
    QVERIFY(paintsNothing(button));
    AvatarLabel label;
    label.setText(QStringLiteral("text"));
    label.resize(40, 40);
    QVERIFY(paintsNothing(label));
    button.updateAvatar(qulonglong(kUid), QSize(40, 40));
    QCOMPARE(at(button.grab().toImage(), 20, 20), kUserColour);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestAvatarWidgets::buttonShrinksByMargins()
{
    AvatarButton button(kUid, QSize(32, 32), nullptr);
    button.resize(40, 40);
    // Four pixels less on each side leave 32 of 40, from 4 to 36. So 6 and 34 are inside and 2 and
    // 38 are outside; x = 20 is the middle, where a round picture has its full height.
    button.setMargins(QMargins(4, 4, 4, 4));
    const QImage image = shown(button);
    QCOMPARE(at(image, 20, 20), kUserColour);
    QCOMPARE(at(image, 20, 6), kUserColour);
    QCOMPARE(at(image, 20, 34), kUserColour);
    QVERIFY(at(image, 20, 2) != kUserColour);
    QVERIFY(at(image, 20, 38) != kUserColour);
}

void TestAvatarWidgets::labelMovesByOffset()
{
    AvatarLabel label(kUid, QSize(40, 40), nullptr);
    label.resize(40, 40);
    // Unlike the button's margins these move the picture and keep its size, so it runs past the
    // label's right and bottom edge. A picture shrunk to 32 would leave (24, 38) empty.
    label.setOffsetMargin(QMargins(4, 4, 4, 4));
    const QImage image = shown(label);
    // The circle of the 40 x 40 square at (4, 4): centre (24, 24), radius 20.
    QCOMPARE(at(image, 24, 6), kUserColour);
    QCOMPARE(at(image, 24, 38), kUserColour);
    QCOMPARE(at(image, 38, 24), kUserColour);
    QVERIFY(at(image, 24, 2) != kUserColour);
    QVERIFY(at(image, 2, 24) != kUserColour);
}

void TestAvatarWidgets::clusterAvatar()
{
    AvatarLabel label(kCluster, QSize(40, 40), nullptr);
    label.resize(40, 40);
    QCOMPARE(at(shown(label), 20, 20), kClusterColour);
    QCOMPARE(AvatarManager::instance()->clusterAvatarRequests(), 1);
    // Changes the label from a cluster to a user; the cluster's picture must not stay behind.
    label.updateAvatar(qulonglong(kUid), QSize(40, 40));
    QCOMPARE(at(label.grab().toImage(), 20, 20), kUserColour);
}

void TestAvatarWidgets::pictureIsCachedUntilUpdate()
{
    AvatarButton button(kUid, QSize(40, 40), nullptr);
    button.resize(40, 40);
    shown(button);
    // Two more paints after the first have to reuse the picture, which keeps the count at 1.
    button.grab();
    button.grab();
    QCOMPARE(AvatarManager::instance()->userAvatarRequests(), 1);
    // A new picture in the manager does not reach the button by itself. It shows the old one until
    // updateAvatar() is called, which leads to the second request.
    AvatarManager::instance()->setUserAvatar(kUid, filled(kHoverColour));
    QCOMPARE(at(button.grab().toImage(), 20, 20), kUserColour);
    button.updateAvatar(qulonglong(kUid), QSize(40, 40));
    QCOMPARE(at(button.grab().toImage(), 20, 20), kHoverColour);
    QCOMPARE(AvatarManager::instance()->userAvatarRequests(), 2);
}

void TestAvatarWidgets::hoverLabelSwapsPictures()
{
    HoverAvatarLabel label(kUid, QSize(40, 40), nullptr);
    // The events below are sent by hand and arrive either way. For a real pointer Qt delivers
    // hover events just when this attribute is set, so it is checked separately.
    QVERIFY(label.testAttribute(Qt::WA_Hover));
    label.resize(40, 40);
    label.setHoverPixmap(filled(kHoverColour));
    QCOMPARE(at(shown(label), 20, 20), kUserColour);
    hoverOver(label, true);
    QImage image = label.grab().toImage();
    QCOMPARE(at(image, 20, 20), kHoverColour);
    // This corner is outside the avatar's circle, so the hover picture fills the whole square.
    QCOMPARE(at(image, 1, 1), kHoverColour);
    hoverOver(label, false);
    QCOMPARE(at(label.grab().toImage(), 20, 20), kUserColour);
}

void TestAvatarWidgets::hoverLabelCameraMarkKeepsNormalLook()
{
    MessageCapture capture;
    HoverAvatarLabel label(kUid, QSize(60, 60), nullptr);
    label.resize(60, 60);
    label.setHoverPixmap(filled(kHoverColour));
    // With the mark switched on, hovering no longer swaps the picture but draws the mark over the
    // avatar.
    label.setNewVersionVisible(true);
    shown(label);
    hoverOver(label, true);
    const QImage image = label.grab().toImage();
    QCOMPARE(at(image, 30, 20), kUserColour);
    // The mark fills its 20 x 20 square ending a pixel inside the corner.
    QCOMPARE(at(image, 49, 49), kMarkColour);
    // The mark starts at 60 - 1 - 20 = 39, so the middle of the label is clear of it.
    QVERIFY(at(image, 30, 30) != kMarkColour);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestAvatarWidgets::hoverLabelCoverAndClick()
{
    HoverAvatarLabel label(kUid, QSize(40, 40), nullptr);
    label.resize(40, 40);
    label.setCoverPixmap(filled(kCoverColour));
    const QImage image = shown(label);
    // The cover lies over the avatar without any hovering, and the next check shows that it
    // reaches the corners.
    QCOMPARE(at(image, 20, 20), kCoverColour);
    QCOMPARE(at(image, 1, 1), kCoverColour);
    QSignalSpy click(&label, &HoverAvatarLabel::click);
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(click.count(), 0);
    // The press alone is enough for click; no release is sent.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(click.count(), 1);
}

void TestAvatarWidgets::disabledHoverLabelIgnoresPointer()
{
    HoverAvatarLabel label(kUid, QSize(40, 40), nullptr);
    label.resize(40, 40);
    label.setHoverPixmap(filled(kHoverColour));
    label.setEnabled(false);
    shown(label);
    QSignalSpy click(&label, &HoverAvatarLabel::click);
    // sendEvent() hands the event over whatever the enabled state, so ignoring it is up to the
    // label.
    hoverOver(label, true);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(click.count(), 0);
    QCOMPARE(at(label.grab().toImage(), 20, 20), kUserColour);
}

void TestAvatarWidgets::editButtonReactsOnlyInEditMode()
{
    MessageCapture capture;
    EditAvatarButton button(kUid, QSize(40, 40), nullptr);
    button.resize(40, 40);
    QImage image = shown(button);
    QCOMPARE(at(image, 20, 20), kUserColour);
    QVERIFY(at(image, 34, 34) != kMarkColour);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy pressed(&button, &QPushButton::pressed);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
    // Outside edit mode the press itself is swallowed, so not even pressed is emitted.
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    button.setIsEdit(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    image = button.grab().toImage();
    QCOMPARE(at(image, 34, 34), kMarkColour);
    // The mark stays in the corner and leaves this part of the avatar visible.
    QCOMPARE(at(image, 15, 15), kUserColour);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestAvatarWidgets::editButtonClearKeepsCover()
{
    EditAvatarButton button(kUid, QSize(40, 40), nullptr);
    button.resize(40, 40);
    QCOMPARE(at(shown(button), 20, 20), kUserColour);
    button.clear();
    QVERIFY(paintsNothing(button));
    // Margins of 10 leave the square from 10 to 30, so the cover shows at (12, 12) and not at (5,
    // 5).
    button.setMargins(QMargins(10, 10, 10, 10));
    button.setCoverPixmap(filled(kCoverColour));
    const QImage image = button.grab().toImage();
    QCOMPARE(at(image, 12, 12), kCoverColour);
    QVERIFY(at(image, 5, 5) != kCoverColour);
    // Clearing again removes the avatar but not the cover, which has its own setter.
    button.clear();
    QCOMPARE(at(button.grab().toImage(), 20, 20), kCoverColour);
}

void TestAvatarWidgets::displayButtonSwapsOnlyWhenClickable_data()
{
    QTest::addColumn<bool>("clickable");
    QTest::newRow("clickable") << true;
    QTest::newRow("not clickable") << false;
}

void TestAvatarWidgets::displayButtonSwapsOnlyWhenClickable()
{
    QFETCH(bool, clickable);
    MessageCapture capture;
    AvatarDisplayButton button(nullptr, clickable);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    button.resize(48, 48);
    button.setInitialPix(filled(kUserColour), filled(kHoverColour));
    QCOMPARE(button.iconSize(), QSize(48, 48));
    // A replaced icon has another cache key, so swaps can be seen without comparing pixels.
    const qint64 initialKey = button.icon().cacheKey();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    QCOMPARE(button.icon().cacheKey() != initialKey, clickable);

    button.setAvatarPix(filled(kClusterColour));
    const QPixmap avatar = button.getAvatarPix();
    // The stored picture is measured in device pixels: at a ratio of 2 it is 96 x 96.
    QCOMPARE(avatar.size(), QSize(48, 48) * avatar.devicePixelRatio());
    const qint64 avatarKey = button.icon().cacheKey();
    // The new avatar replaced the hover icon, so a second enter has to swap again although no
    // leave came in between.
    QApplication::sendEvent(&button, &enter);
    const qint64 hoverKey = button.icon().cacheKey();
    QCOMPARE(hoverKey != avatarKey, clickable);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    // A button that is not clickable did not swap on enter, so there is nothing to swap back.
    if (clickable) {
        QVERIFY(button.icon().cacheKey() != hoverKey);
        const QImage image = shown(button);
        // The stub border covers the middle; the avatar shows around it.
        QCOMPARE(at(image, 24, 3), kClusterColour);
    }

    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(24, 24));
    QCOMPARE(clicked.count(), clickable ? 1 : 0);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

QTEST_MAIN(TestAvatarWidgets)
#include "tst_avatarwidgets.moc"
