/*
 * Checks that signals of the AISignals singleton work as synchronous requests: the emitter passes
 * a flag and a message by reference, and a connected receiver writes its answer into them before
 * emit returns. That depends on direct delivery within one thread. The first test connects
 * receivers and reads their answers, the second emits with none of them left.
 */
#include "AISignals.h"

#include <QWidget>
#include <QtTest>

class TestAISignals : public QObject
{
    Q_OBJECT

private slots:
    void receiversAnswerThroughReferences();
    void unansweredRequestStaysUnhandled();
};

void TestAISignals::receiversAnswerThroughReferences()
{
    AISignals *hub = &AISignals::instance();
    QCOMPARE(&AISignals::instance(), hub);
    QWidget target;
    // The connections are bound to this local object, so they end with the function and leave no
    // receiver on the shared hub for the next test.
    QObject context;
    connect(hub, &AISignals::controlClearWriting, &context,
            [](ClearWritingOP op, bool &handled, QString &) { handled = op == ClearWriting_SelectBoth; });
    connect(hub, &AISignals::tryToExecuteSequenceCommand, &context,
            [&target](QWidget *w, SequenceOP op, bool &handled, QString &message) {
                // A request for another widget is ignored without touching the flag, so a
                // different receiver could still answer it.
                if (w != &target)
                    return;
                handled = op == Sequence_CheckAll;
                message = QStringLiteral("done");
            });
    connect(hub, &AISignals::controlConfirm, &context,
            [](QWidget *, const QString &text, bool &handled) { handled = text == QLatin1String("OK"); });

    bool handled = false;
    QString message;
    // The raw numbers pin the enumerator values: 8 must equal ClearWriting_SelectBoth and, further
    // down, 9 must equal Sequence_CheckAll, otherwise the receiver answers false.
    emit hub->controlClearWriting(ClearWritingOP(8), handled, message);
    QVERIFY(handled);
    // Reset before the next request, so that the earlier true cannot pass for a new answer.
    handled = false;
    emit hub->tryToExecuteSequenceCommand(&target, SequenceOP(9), handled, message);
    QVERIFY(handled);
    QCOMPARE(message, QStringLiteral("done"));
    handled = false;
    emit hub->controlConfirm(&target, QStringLiteral("OK"), handled);
    QVERIFY(handled);
}

void TestAISignals::unansweredRequestStaysUnhandled()
{
    // Receivers gone with their context: the emitter's flag is left as it was.
    bool handled = false;
    QString message;
    emit AISignals::instance().tryToExecuteSequenceCommand(nullptr, Sequence_Confirm, handled, message);
    QVERIFY(!handled);
    QVERIFY(message.isEmpty());
}

QTEST_MAIN(TestAISignals)
#include "tst_aisignals.moc"
