#include "assistant/agents/AgentListPopup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Runs on an X server with two screens, 640 x 480 and 1024 x 768, which Qt places
// both at (0, 0): a point only the second holds puts the pop-up there.
class TestAgentListScreens : public QObject
{
    Q_OBJECT

private slots:
    void landsOnTheScreenHoldingThePoint();
};

void TestAgentListScreens::landsOnTheScreenHoldingThePoint()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QVERIFY2(screens.size() >= 2, "the runner gives this test two X screens");
    QScreen *large = nullptr;
    for (QScreen *screen : screens) {
        if (screen->geometry().width() == 1024)
            large = screen;
    }
    QVERIFY(large);
    AgentListPopup popup;
    popup.showAt(QPoint(700, 500));
    QVERIFY(popup.windowHandle());
    QCOMPARE(popup.windowHandle()->screen(), large);
    QCOMPARE(popup.pos(),
        QPoint(qMin(700, large->availableGeometry().right() - popup.width()),
            qMin(500, large->availableGeometry().bottom() - popup.height())));
}

QTEST_MAIN(TestAgentListScreens)
#include "tst_agentlistscreens.moc"
