#pragma once

#include <QObject>
#include <QSize>
#include <QString>

// The client's screen-capture service. Here it grabs the whole screen at
// once (no region to pick) and hands the picture to the receiver's slot,
// queued, exactly once; a cancelled capture hands a null picture.
class PrScrnProxy : public QObject
{
    Q_OBJECT

public:
    static PrScrnProxy *instance();

    // slot is a SLOT() signature of the receiver taking a const QPixmap &.
    void start(const QString &name, const QSize &maxSize, bool, bool, QObject *receiver, const char *slot, bool);

    // While set, every capture is cancelled (tests stand in for the user).
    void setCancelled(bool cancelled);

signals:
    // A capture began, before its picture is taken.
    void captureStarted(const QString &name);

private:
    PrScrnProxy() = default;

    bool m_cancelled = false;
};
