#pragma once

#include "kivwidgets_global.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRegion>

#include <array>

class BorderWidget;
class QWidget;

// Makes a widget resizable from inside: invisible strips along its inner
// edges and corners (and an optional corner grip) change its geometry while
// dragged, within its minimum and maximum size and an optional allowed
// rectangle.
class KIVWIDGETS_EXPORT ResizeHandler : public QObject
{
    Q_OBJECT

public:
    explicit ResizeHandler(QObject *parent = nullptr);
    ~ResizeHandler() override;

    // Called once. margins are the strip thicknesses; grip adds the corner grip.
    void setTargetWidget(QWidget *target, const QMargins &margins, int flags = 0, bool grip = false);
    void setMargins(const QMargins &margins);
    // In the target's coordinates: where the target's own content gets the mouse.
    void setExcludedRegion(const QRegion &region);
    void setAllowedRect(const QRect &rect);
    void setEnabled(bool enabled);
    bool isEnabled() const;

public slots:
    void onTargetChildAdd();

signals:
    void clicked();
    void resolutionChanged(const QRect &geometry, const QRect &oldGeometry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onTargetResize();
    void adjustBorderWidgetSize();
    void adjustBorderWidgetPos();

private:
    enum Strip { TopLeft, TopEdge, TopRight, LeftEdge, RightEdge, BottomLeft, BottomEdge, BottomRight, StripCount };

    // The eight strips, then the grip when there is one.
    QList<BorderWidget *> allStrips() const;
    void connectStrip(BorderWidget *strip);
    // The target and every strip it was given still exist.
    bool stripsAlive() const;
    void updateBorderMasks();

    QRegion m_excludedRegion;
    QPointer<QWidget> m_target;
    QMargins m_margins;
    bool m_enabled = true;
    std::array<QPointer<BorderWidget>, StripCount> m_strips;
    QPointer<BorderWidget> m_grip;
    int m_flags = 0;
    bool m_hasGrip = false;
};
