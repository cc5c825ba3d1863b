/*
 * Exercises a balloon that attaches itself to another widget: where it is placed, how it follows,
 * how it sizes to its text, and what hides or deletes it. Most tests build a Scene, set the
 * followed widget, then configure arrow type, size or text before asking for a position or showing
 * the balloon. Placement is compared with exact pixel rectangles, while timing tests use short
 * durations and waits. The mouse position affects hiding, so it is reset before every test. Some
 * endings only hide the balloon and others delete it, and the tests tell these apart with
 * QPointer.
 */
#include "tips/notices/QBalloonTip.h"

#include "MessageCapture.h"
#include "Model.h"

#include <QCursor>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A shown 800 x 600 stage with one child to follow. The stage owns that child and any balloon
// parented to it, so tests need not delete balloons themselves, and the Scene has to be declared
// before anything that uses them.
struct Scene {
    QWidget stage;
    QWidget *followed = nullptr;
    Scene()
    {
        stage.resize(800, 600);
        followed = new QWidget(&stage);
        followed->setGeometry(300, 200, 100, 40);
        stage.show();
    }
};

// Builds the longest run of x that still fits the given width, so the result can fall short by
// less than one character. Expected sizes are therefore computed from advance14() of the text and
// not from the requested pixels. The 14 px font must match the balloon's.
QString textOfWidth(int pixels)
{
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    QString text;
    while (metrics.horizontalAdvance(text + QLatin1Char('x')) <= pixels)
        text += QLatin1Char('x');
    return text;
}

int advance14(const QString &text)
{
    QFont font;
    font.setPixelSize(14);
    return QFontMetrics(font).horizontalAdvance(text);
}

// The action button has no object name to search for, so it is recognised by a colour in its style
// sheet. Changing that colour in the balloon makes this return null.
QPushButton *actionButton(QBalloonTip *tip)
{
    for (QPushButton *b : tip->findChildren<QPushButton *>()) {
        if (b->styleSheet().contains(QStringLiteral("#1EBA55")))
            return b;
    }
    return nullptr;
}

QPushButton *closeButton(QBalloonTip *tip)
{
    for (QPushButton *b : tip->findChildren<QPushButton *>()) {
        if (b->styleSheet().contains(QStringLiteral("close_circle")))
            return b;
    }
    return nullptr;
}

} // namespace

class TestQBalloonTip : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the pointer in the screen corner, since a balloon under the mouse stays open past its
    // duration.
    void init() { QCursor::setPos(0, 0); }

    void testPlacement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("expected");
        // Followed widget (300, 200) 100 x 40, centre (349, 219); balloon 120 x 30; margins 1.
        QTest::newRow("Centered") << 0 << QRect(QPoint(0, 0), QSize(120, 30)).translated(349 - 59, 219 - 14);
        // The balloon's left edge sits 14 px left of the followed centre: 349 - 14 = 335. Its top
        // is 219 + 21 = 240, half the followed height plus the margin of 1.
        QTest::newRow("BelowLeft") << 1 << QRect(349 - 14, 219 + 21, 120, 30);
        // Mirrors BelowLeft: the right edge lies 14 px past the centre, at 363. As QRect::right()
        // is left + width - 1, the left edge is 363 - 119 = 244.
        QTest::newRow("BelowRight") << 3 << QRect(349 + 14 - 119, 219 + 21, 120, 30);
        QTest::newRow("LeftCenter") << 4 << QRect(349 - 124 - 59, 219 - 14, 120, 30);
        // The balloon's last row is 219 - 21 = 198, so its top is 29 rows higher, at 169.
        QTest::newRow("AboveLeft") << 7 << QRect(349 - 14, 219 - 21 - 29, 120, 30);
        QTest::newRow("FixedTop") << 11 << QRect(349 - 59, 220 - 14, 120, 30);
    }
    void testPlacement()
    {
        QFETCH(int, type);
        QFETCH(QRect, expected);
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setArrowType(QBalloonTip::ArrowType(type));
        tip->setFixedSize(120, 30);
        // Called by hand because the balloon is not shown here, and after setFixedSize() because
        // the placement depends on the balloon's size.
        tip->updatePosition();
        QCOMPARE(tip->geometry(), expected);
    }

    void testFollowsTheWidget()
    {
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setArrowType(QBalloonTip::BelowCenter);
        tip->setFixedSize(120, 30);
        tip->updatePosition();
        const QRect before = tip->geometry();
        // No updatePosition() follows: the balloon has to notice the move itself and shift by the
        // same offset before move() returns.
        scene.followed->move(scene.followed->pos() + QPoint(40, 10));
        QCOMPARE(tip->geometry(), before.translated(40, 10));
    }

    void testScaledTopInParentStaysInside()
    {
        Scene scene;
        // The followed centre is at x = 769, so a centred 200 px balloon would reach past the
        // stage's last column, 799. It is pushed back to end 10 px inside, at 789.
        scene.followed->setGeometry(740, 100, 60, 40);
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setArrowType(QBalloonTip::ScaledTopInParent);
        tip->setFixedSize(200, 30);
        tip->updatePosition();
        QCOMPARE(tip->geometry().right(), scene.stage.rect().right() - 10);
    }

    void testPositionFunctionReplacesPlacement()
    {
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setArrowType(QBalloonTip::BelowLeft);
        tip->setPositionFunction([tip] { tip->move(5, 7); });
        tip->updatePosition();
        QCOMPARE(tip->pos(), QPoint(5, 7));
    }

    void testDeletedFollowedWidgetIsIgnored()
    {
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->move(11, 12);
        // Deleting the child also removes it from the stage, so the stage does not delete it
        // again. The balloon must cope with its target being gone and keep its last position.
        delete scene.followed;
        tip->updatePosition();
        QCOMPARE(tip->pos(), QPoint(11, 12));
    }

    void testHidesAfterItsDuration()
    {
        MessageCapture capture;
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setBalloonMessage(QStringLiteral("Hand raised"));
        tip->setDisplayDuration(100);
        QSignalSpy hided(tip, &QBalloonTip::hided);
        tip->showBalloon();
        QVERIFY(tip->isVisible());
        QTRY_VERIFY(!tip->isVisible());
        QCOMPARE(hided.count(), 1);
        QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("tips problem: \"Hand raised\"")));
    }

    void testStaysWhileTheMouseIsOver()
    {
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setBalloonMessage(QStringLiteral("Hand raised"));
        tip->setDisplayDuration(100);
        tip->showBalloon();
        QCursor::setPos(tip->mapToGlobal(tip->rect().center()));
        // More than three times the duration passes with the mouse over the balloon, so a plain
        // one-shot timeout would have hidden it. Once the pointer leaves, it must still hide
        // without being shown again.
        QTest::qWait(350);
        QVERIFY(tip->isVisible());
        QCursor::setPos(0, 0);
        QTRY_VERIFY(!tip->isVisible());
    }

    void testNoDurationNoTimer()
    {
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        // A duration of 0 means no timed hiding, which leaves a click on the balloon as the way to
        // dismiss it here.
        tip->setDisplayDuration(0);
        tip->showBalloon();
        QTest::qWait(150);
        QVERIFY(tip->isVisible());
        QTest::mouseClick(tip, Qt::LeftButton);
        QVERIFY(!tip->isVisible());
    }

    void testParentMoveHidesUnlessAlwaysShown()
    {
        QWidget root;
        root.resize(800, 600);
        auto *panel = new QWidget(&root);
        panel->setGeometry(50, 50, 500, 400);
        auto *followed = new QWidget(panel);
        followed->setGeometry(100, 100, 80, 30);
        root.show();
        auto *tip = new QBalloonTip(&root);
        tip->setFollowedWidget(followed);
        tip->setDisplayDuration(0);
        tip->showBalloon();
        // Moves the followed widget's parent, not the widget itself, whose own position within the
        // panel stays the same. The balloon must therefore watch ancestors as well.
        panel->move(60, 60);
        QVERIFY(!tip->isVisible());

        tip->setAlwaysShow(true, false);
        tip->setArrowType(QBalloonTip::BelowLeft);
        tip->showBalloon();
        const QRect before = tip->geometry();
        QTest::mouseClick(tip, Qt::LeftButton);
        QVERIFY(tip->isVisible());
        // From (60, 60) to (80, 70) is a shift of (20, 10). With always-show on, the balloon
        // follows by that amount instead of hiding, and the click before it had no effect either.
        panel->move(80, 70);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->geometry(), before.translated(20, 10));
    }

    void testWrapFitsToTheFollowedWidget()
    {
        Scene scene;
        scene.followed->setFixedWidth(320);
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setWrapEnable(true);
        const QString shortText = textOfWidth(400);
        tip->setBalloonMessage(shortText);
        // A text of about 400 px stays on one line even though the balloon becomes wider than the
        // 320 px followed widget.
        QCOMPARE(tip->width(), advance14(shortText) + 45);
        const QString longText = textOfWidth(1000);
        tip->setBalloonMessage(longText);
        QCOMPARE(tip->width(), 300);
        // The long text wraps at 320 - 20 = 300. An advance of 996 gives 996 / 300 + 1 = 4 lines
        // by integer division, so the height is 4 * 18 + 20 = 92.
        QCOMPARE(tip->height(), (advance14(longText) / 300 + 1) * 18 + 20);
    }

    void testWrapAgainstANarrowWidgetIsSafe()
    {
        Scene scene;
        // Taking 20 off this width, as in the previous test, would give -10, which is no usable
        // width or divisor for the line count. The balloon must still end up at least 1 px wide.
        scene.followed->setFixedWidth(10);
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setWrapEnable(true);
        tip->setBalloonMessage(textOfWidth(600));
        QVERIFY(tip->width() >= 1);
    }

    void testWrapToAGivenWidth()
    {
        Scene scene;
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setWrapEnable(true);
        // A width passed with the message is used as it stands, in place of one derived from the
        // followed widget.
        tip->setBalloonMessage(QStringLiteral("word ").repeated(40), 200);
        QCOMPARE(tip->width(), 200);
        QVERIFY(tip->height() > 40);
    }

    void testActionButton()
    {
        Scene scene;
        QPointer<QBalloonTip> tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        int calls = 0;
        tip->setCallBack([&calls] { ++calls; });
        tip->setBtnText(QStringLiteral("Open"));
        tip->showBalloon();
        QPushButton *button = actionButton(tip);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(calls, 1);
        // The callback runs during the click, but the balloon is deleted later from the event
        // loop, as its own button is still handling the event. The second half shows that deletion
        // does not depend on a callback being set.
        QTRY_VERIFY(tip.isNull());

        QPointer<QBalloonTip> plain = new QBalloonTip(&scene.stage);
        plain->setBtnText(QStringLiteral("Open"));
        plain->setFollowedWidget(scene.followed);
        plain->showBalloon();
        QTest::mouseClick(actionButton(plain), Qt::LeftButton);
        QTRY_VERIFY(plain.isNull());
    }

    void testCloseButton()
    {
        Scene scene;
        QPointer<QBalloonTip> tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setAlwaysShow(true, true);
        tip->showBalloon();
        QVERIFY(closeButton(tip)->isVisible());
        QTest::mouseClick(closeButton(tip), Qt::LeftButton);
        QVERIFY(!tip->isVisible());
        // By default the close button hides the balloon and keeps the object, so it can be shown
        // again. After setCloseBtnIsDelete(true) the same click also ends its life.
        QVERIFY(tip);
        tip->setCloseBtnIsDelete(true);
        tip->showBalloon();
        QTest::mouseClick(closeButton(tip), Qt::LeftButton);
        QTRY_VERIFY(tip.isNull());
    }

    void testPlainVariantKeepsTheButtonInside()
    {
        Scene scene;
        auto *tip = new QBalloonTip(0, &scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setBtnText(QStringLiteral("Open"));
        tip->setBalloonMessage(QStringLiteral("Plain"));
        tip->showBalloon();
        QVERIFY(!tip->isWindow());
        // In this variant, button text must not bring up any push button, neither inside the
        // balloon nor as a separate top-level window.
        for (QPushButton *b : tip->findChildren<QPushButton *>())
            QVERIFY(!b->isVisible() && !b->isWindow());
    }

    void testTabletClassroomScaledTop()
    {
        Scene scene;
        Model model;
        model.setTabletClass(true);
        // The global instance points at a local object, so it is reset before the comparison
        // below. QCOMPARE returns from the test when it fails, and a reset placed after it would
        // be skipped, leaving a dangling pointer for later code.
        Model::setInstance(&model);
        auto *tip = new QBalloonTip(&scene.stage);
        tip->setFollowedWidget(scene.followed);
        tip->setArrowType(QBalloonTip::ScaledTop);
        tip->setFixedSize(120, 30);
        tip->updatePosition();
        Model::setInstance(nullptr);
        QRect expected(0, 0, 120, 30);
        // The vertical offset is (40 - 30) / 2.0 - 81 = -76, which puts the centre at (349, 143)
        // and the top left corner at (290, 129).
        expected.moveCenter(QPoint(349, 219 + int((40 - 30) / 2.0 - 81)));
        QCOMPARE(tip->geometry(), expected);
    }
};

QTEST_MAIN(TestQBalloonTip)
#include "tst_qballoontip.moc"
