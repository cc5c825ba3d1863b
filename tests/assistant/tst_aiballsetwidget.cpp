#include "assistant/AIBallSetWidget.h"

#include "KivSettings.h"
#include "MessageCapture.h"
#include "RecordingDisplayAffinity.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

QWidget *zone(const AIBallSetWidget &pop, const QString &textId)
{
    for (QLabel *label : pop.findChildren<QLabel *>()) {
        if (label->text() == textId)
            return label->parentWidget();
    }
    return nullptr;
}

QCheckBox *box(const AIBallSetWidget &pop, const QString &textId)
{
    QWidget *row = zone(pop, textId);
    return row ? row->findChild<QCheckBox *>() : nullptr;
}

void send(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestAIBallSetWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heightFollowsRows_data();
    void heightFollowsRows();
    void rowsFollowLanguageAndMicrophone();
    void windowAndId();
    void pressesOutsideClose();
    void entryClicks_data();
    void entryClicks();
    void entryTravelKeepsPopup();
    void switches();
    void captureProtectionFollowsVisibility();
    void failedProtectionIsTriedAgain();
    void platformWithoutAffinityLogsFailure();

private:
    std::unique_ptr<MessageCapture> m_capture;
};

void TestAIBallSetWidget::init()
{
    KivSettings::instance(QString())->setUiLang(QStringLiteral("zh"));
    m_capture = std::make_unique<MessageCapture>();
}

void TestAIBallSetWidget::cleanup()
{
    // The offscreen platform cannot stack a shown tool window, and says so.
    QStringList problems = m_capture->problems();
    problems.removeAll(QStringLiteral("This plugin does not support raise()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    m_capture.reset();
}

void TestAIBallSetWidget::heightFollowsRows_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("mic");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");
    QTest::newRow("zh, mic, 1") << "zh" << true << 1.0 << 230;
    QTest::newRow("zh, mic, 1.5") << "zh" << true << 1.5 << 345;
    QTest::newRow("zh, no mic, 1") << "zh" << false << 1.0 << 190;
    QTest::newRow("en, mic, 1.5") << "en" << true << 1.5 << 285;
    QTest::newRow("en, no mic, 1") << "en" << false << 1.0 << 150;
    QTest::newRow("en, no mic, 1.5") << "en" << false << 1.5 << 225;
    QTest::newRow("zh, no mic, 1.33") << "zh" << false << 1.33 << 252;
}

void TestAIBallSetWidget::heightFollowsRows()
{
    QFETCH(QString, lang);
    QFETCH(bool, mic);
    QFETCH(double, scale);
    QFETCH(int, height);
    KivSettings::instance(QString())->setUiLang(lang);
    QCOMPARE(AIBallSetWidget::getHeight(scale, mic), height);
    AIBallSetWidget pop(scale, mic, true);
    QCOMPARE(pop.size(), QSize(int(210 * scale), height));
}

void TestAIBallSetWidget::rowsFollowLanguageAndMicrophone()
{
    {
        AIBallSetWidget pop(1.0, true, true);
        QVERIFY(zone(pop, QStringLiteral("ID_AIVoice_MicSet")));
        QVERIFY(zone(pop, QStringLiteral("ID_VoiceDetect_Command")));
        QVERIFY(box(pop, QStringLiteral("ID_AIVoice_TextFeedback")));
        QVERIFY(box(pop, QStringLiteral("ID_AIVoice_SoundFeedback")));
        QVERIFY(zone(pop, QStringLiteral("ID_AIVoice_MoxiSet")));
    }
    KivSettings::instance(QString())->setUiLang(QStringLiteral("en"));
    AIBallSetWidget pop(1.0, false, false);
    QVERIFY(!zone(pop, QStringLiteral("ID_AIVoice_MicSet")));
    QVERIFY(!zone(pop, QStringLiteral("ID_VoiceDetect_Command")));
    QVERIFY(zone(pop, QStringLiteral("ID_AIVoice_MoxiSet")));
}

void TestAIBallSetWidget::windowAndId()
{
    AIBallSetWidget first(1.0, true, true);
    AIBallSetWidget second(1.0, true, true);
    QVERIFY(first.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(first.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(first.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(first.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(first.windowFlags() & Qt::NoDropShadowWindowHint);
    QCOMPARE(first.getId().size(), 36);
    QVERIFY(!first.getId().contains(QLatin1Char('{')));
    QVERIFY(first.getId() != second.getId());
}

void TestAIBallSetWidget::pressesOutsideClose()
{
    RecordingDisplayAffinity affinity;
    QWidget room;
    room.setGeometry(0, 0, 800, 600);
    room.show();
    QWidget other;
    other.setGeometry(900, 0, 200, 200);
    other.show();

    QPointer<AIBallSetWidget> pop = new AIBallSetWidget(1.0, true, true);
    pop->move(300, 100);
    const QRect ball(350, 340, 136, 136);
    pop->setExcludeRect(ball);
    pop->show();

    send(&room, QEvent::MouseButtonPress, ball.center(), Qt::LeftButton);
    send(pop, QEvent::MouseButtonPress, pop->mapToGlobal(QPoint(10, 10)), Qt::LeftButton);
    send(zone(*pop, QStringLiteral("ID_AIVoice_TextFeedback")), QEvent::MouseButtonPress,
        pop->mapToGlobal(QPoint(20, 30)), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(pop && pop->isVisible());

    send(&other, QEvent::MouseButtonPress, QPoint(950, 50), Qt::LeftButton);
    QVERIFY(!pop || !pop->isVisible());
    QTRY_VERIFY(!pop);
}

void TestAIBallSetWidget::entryClicks_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("mic");
    QTest::addColumn<int>("settings");
    QTest::addColumn<int>("guide");
    QTest::newRow("microphone") << "ID_AIVoice_MicSet" << int(Qt::LeftButton) << 1 << 0 << 0;
    QTest::newRow("assistant") << "ID_AIVoice_MoxiSet" << int(Qt::LeftButton) << 0 << 1 << 0;
    QTest::newRow("guide") << "ID_VoiceDetect_Command" << int(Qt::LeftButton) << 0 << 0 << 1;
    QTest::newRow("right button counts") << "ID_AIVoice_MoxiSet" << int(Qt::RightButton) << 0 << 1 << 0;
}

void TestAIBallSetWidget::entryClicks()
{
    QFETCH(QString, row);
    QFETCH(int, button);
    QFETCH(int, mic);
    QFETCH(int, settings);
    QFETCH(int, guide);
    RecordingDisplayAffinity affinity;
    QPointer<AIBallSetWidget> pop = new AIBallSetWidget(1.0, true, true);
    pop->show();
    QSignalSpy micSpy(pop.data(), &AIBallSetWidget::signalShowMicSettingsPage);
    QSignalSpy pageSpy(pop.data(), &AIBallSetWidget::signalShowVoiceSettingsPage);
    QWidget *entry = zone(*pop, row);
    const QPoint at = entry->mapToGlobal(QPoint(10, 5));
    send(entry, QEvent::MouseButtonPress, at, Qt::MouseButton(button));
    QMouseEvent release(QEvent::MouseButtonRelease, entry->mapFromGlobal(at), at, Qt::MouseButton(button), Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(entry, &release);
    QVERIFY(release.isAccepted());
    QCOMPARE(micSpy.count(), mic);
    QCOMPARE(pageSpy.count(), settings + guide);
    if (!pageSpy.isEmpty())
        QCOMPARE(pageSpy.first().first().toBool(), guide == 1);
    QTRY_VERIFY(!pop);
}

void TestAIBallSetWidget::entryTravelKeepsPopup()
{
    RecordingDisplayAffinity affinity;
    AIBallSetWidget pop(1.0, true, true);
    pop.setAttribute(Qt::WA_DeleteOnClose, false);
    pop.show();
    QSignalSpy pageSpy(&pop, &AIBallSetWidget::signalShowVoiceSettingsPage);
    QWidget *entry = zone(pop, QStringLiteral("ID_AIVoice_MoxiSet"));
    const QPoint at = entry->mapToGlobal(QPoint(10, 5));
    send(entry, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(entry, QEvent::MouseButtonRelease, at + QPoint(QApplication::startDragDistance(), 0), Qt::LeftButton);
    QCOMPARE(pageSpy.count(), 0);
    QVERIFY(pop.isVisible());
    send(entry, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(entry, QEvent::MouseButtonRelease, at + QPoint(QApplication::startDragDistance() - 1, 0), Qt::LeftButton);
    QCOMPARE(pageSpy.count(), 1);
    QVERIFY(!pop.isVisible());
}

void TestAIBallSetWidget::switches()
{
    AIBallSetWidget pop(1.0, true, true);
    QSignalSpy text(&pop, &AIBallSetWidget::signalAiTextEnabled);
    QSignalSpy sound(&pop, &AIBallSetWidget::signalAiSoundEnabled);
    QSignalSpy delay(&pop, &AIBallSetWidget::signalDelayClose);
    pop.setMoxiBallSetInfo(true, false);
    QCheckBox *textBox = box(pop, QStringLiteral("ID_AIVoice_TextFeedback"));
    QCheckBox *soundBox = box(pop, QStringLiteral("ID_AIVoice_SoundFeedback"));
    QVERIFY(textBox->isChecked());
    QVERIFY(!soundBox->isChecked());
    QCOMPARE(text.count() + sound.count() + delay.count(), 0);

    textBox->click();
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.first().at(0).toString(), pop.getId());
    QCOMPARE(text.first().at(1).toBool(), false);
    QCOMPARE(delay.count(), 0);

    soundBox->click();
    QCOMPARE(sound.count(), 1);
    QCOMPARE(sound.first().first().toBool(), true);
    QCOMPARE(delay.count(), 1);
    QCOMPARE(delay.first().first().toString(), pop.getId());
}

void TestAIBallSetWidget::captureProtectionFollowsVisibility()
{
    RecordingDisplayAffinity affinity;
    {
        AIBallSetWidget pop(1.0, true, true);
        pop.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(affinity.calls.isEmpty());
        pop.show();
        QCOMPARE(affinity.calls, (QList<quint32> { 1 }));
        pop.hide();
        QCOMPARE(affinity.calls, (QList<quint32> { 1, 0 }));
    }
    // Destroyed after a hide: nothing to undo.
    QCOMPARE(affinity.calls, (QList<quint32> { 1, 0 }));
    {
        AIBallSetWidget pop(1.0, true, true);
        pop.show();
    }
    QCOMPARE(affinity.calls, (QList<quint32> { 1, 0, 1, 0 }));
}

void TestAIBallSetWidget::failedProtectionIsTriedAgain()
{
    RecordingDisplayAffinity affinity;
    affinity.failures = 1;
    AIBallSetWidget pop(1.0, true, true);
    pop.setAttribute(Qt::WA_DeleteOnClose, false);
    pop.show();
    const QString failed = QStringLiteral("AIBallSetWidget capture protection enable true winId %1 value 1 ret false "
                                          "lastError 5")
                               .arg(quint64(pop.winId()));
    QVERIFY2(m_capture->contains(QtInfoMsg, failed), qPrintable(m_capture->messages(QtInfoMsg).join('\n')));
    pop.hide();
    QCOMPARE(affinity.calls, (QList<quint32> { 1 }));
    pop.show();
    QCOMPARE(affinity.calls, (QList<quint32> { 1, 1 }));
    QVERIFY(m_capture->contains(QtInfoMsg,
        QStringLiteral("AIBallSetWidget capture protection enable true winId %1 value 1 ret true lastError 0")
            .arg(quint64(pop.winId()))));
}

void TestAIBallSetWidget::platformWithoutAffinityLogsFailure()
{
    AIBallSetWidget pop(1.0, false, false);
    pop.setAttribute(Qt::WA_DeleteOnClose, false);
    pop.show();
    pop.hide();
    QVERIFY(m_capture->containsPart(QtInfoMsg, QStringLiteral("value 1 ret false lastError 50")));
    QVERIFY(!m_capture->containsPart(QtInfoMsg, QStringLiteral("value 0")));
}

QTEST_MAIN(TestAIBallSetWidget)
#include "tst_aiballsetwidget.moc"
