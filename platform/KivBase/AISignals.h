#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Requests of the voice assistant to clear writings on the board; the values
// are fixed, the hub's receivers compare them.
enum ClearWritingOP {
    ClearWriting_None = 0,
    ClearWriting_All = 1,
    ClearWriting_SelectMine = 2,
    ClearWriting_SelectOthers = 3,
    ClearWriting_UnselectMine = 4,
    ClearWriting_UnselectOthers = 5,
    ClearWriting_OnlyMine = 6,
    ClearWriting_OnlyOthers = 7,
    ClearWriting_SelectBoth = 8,
};

// Steps the voice assistant asks an open pop-up to take.
enum SequenceOP {
    Sequence_None = 0,
    Sequence_Confirm = 1,
    Sequence_Cancel = 2,
    Sequence_Close = 3,
    Sequence_Next = 4,
    Sequence_Previous = 5,
    Sequence_Open = 6,
    Sequence_CheckFirst = 7,
    Sequence_CheckSecond = 8,
    Sequence_CheckAll = 9,
    Sequence_UncheckAll = 10,
};

// The voice assistant's hub. Receivers answer through the reference
// arguments, so they are connected directly and run on the GUI thread.
class AISignals : public QObject
{
    Q_OBJECT

public:
    static AISignals &instance();

signals:
    void controlClearWriting(ClearWritingOP op, bool &handled, QString &message);
    void tryToExecuteSequenceCommand(QWidget *target, SequenceOP op, bool &handled, QString &message);
    void controlConfirm(QWidget *target, const QString &buttonText, bool &handled);
    // The user dragged one of the assistant's floating parts.
    void signalMoxiMoved();
    // Whether a mirrored screen is shown, and whether full screen.
    void isMirrorSupportOrderTurning(bool &mirroring, bool &fullScreen);
    // false leaves the full-screen mirror window for the normal one.
    void controlMirrorFullScreen(bool fullScreen, bool &handled, QString &message);

private:
    AISignals() = default;
};
