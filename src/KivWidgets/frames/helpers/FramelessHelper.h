#pragma once

#include "kivwidgets_global.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QRegion>

class QWidget;
class WidgetData;
struct FramelessOptions;

// Gives frameless top-level widgets what a window frame would: resize cursors
// over bands along the edges, a system move from a movable band (the title
// strip by default) and edge resizing within the widget's limits, its screen,
// an optional aspect ratio and an optional move scope. One helper serves any
// number of widgets with one set of options. It never consumes an event.
class KIVWIDGETS_EXPORT FramelessHelper : public QObject
{
    Q_OBJECT

public:
    explicit FramelessHelper(QObject *parent = nullptr);
    ~FramelessHelper() override;

    // useScreenGeometry: cap the size by the whole screen, not its available part.
    void activateOn(QWidget *widget, bool useScreenGeometry = false);
    void removeFrom(QWidget *widget);

    void setWidgetMovable(bool movable);
    bool widgetMovable() const;
    void setWidgetResizable(bool resizable);
    bool widgetResizable() const;
    void setRubberBandOnResize(bool enable);
    bool rubberBandOnResisze() const;
    void setRubberBandOnMove(bool enable);
    bool rubberBandOnMove() const;
    void setWidgetMaximizable(bool maximizable);
    bool widgetMaximizable() const;

    void setResizableArea(const QMargins &area);
    QMargins resizableArea() const;
    void setMovableArea(const QMargins &area);
    QMargins movableArea() const;
    void setSubtractArea(const QMargins &area);
    void setTopTitle(bool enable, int height);
    void setRegionDblClick(const QRegion &region);
    void setDblClickAction(QObject *widget, const char *member);
    void enableMoveOutofScreen(bool enable);
    // Ends the press of every widget; with onlyResizing those resizing only.
    void interruptMoveResize(bool onlyResizing);
    void setWidthHeightRatio(int width, int height);
    void disableLeftMove();
    void disableRightMove();
    void setMoveScope(const QRect &scope);
    void setMoveScopeEnable(bool enable);

signals:
    void signalResizeFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateRubberBands();

    FramelessOptions *const d;
};
