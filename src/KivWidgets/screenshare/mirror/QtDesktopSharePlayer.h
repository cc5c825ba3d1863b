#pragma once

#include "kivwidgets_global.h"

#include "RenderBase.h"

#include <QImage>
#include <QMutex>
#include <QWidget>

#include <atomic>

// Shows the latest frame it was given, scaled to fit and centred on black.
// Frames may come from any thread; only the newest is kept.
class KIVWIDGETS_EXPORT QtDesktopSharePlayer : public QWidget, public RenderBase
{
public:
    QtDesktopSharePlayer();

    void drawImage(const QImage &image) override;
    // Where a picture of that size is shown in the contents.
    QRect imageDisplayRect(const QSize &imageSize) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
    mutable QMutex m_frameLock;
    std::atomic_bool m_repaintQueued { false };
    // The frame scaled for the last size and ratio it was painted at.
    QImage m_scaled;
    qint64 m_scaledKey = 0;
    QSize m_scaledFor;
};
