#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMouseEvent;
class QWidget;

// Turns a child widget into a box the user drags by its inside and scales by
// its edges and corners, within an allowed rectangle of the parent. Every
// geometry change is reported; the handler never consumes an event.
class KIVWIDGETS_EXPORT QDragScaleHandler : public QObject
{
    Q_OBJECT

public:
    // Edge set under the pointer; corners are sums.
    enum enum_Direction { None = 0, Top = 1, Right = 2, Bottom = 4, Left = 8 };

    static constexpr int kEdgeMargin = 5;
    // How far above the allowed rectangle the pointer may go before the drag stops.
    static constexpr int kMoveUpSlack = 10;

    explicit QDragScaleHandler(QObject *parent = nullptr);
    ~QDragScaleHandler() override;

    void initial(QWidget *widget);
    void setEnabled(bool enabled);
    bool getEnabled() const;
    void setArrangedValue(bool arranged);
    bool getArrangedValue() const;
    void setAllowdedRect(const QRect &rect);
    QRect getAllowdedRect() const;
    // Starts (or stops) a drag without a press, e.g. for a widget created under the pointer.
    void setLeftButtonPressed(bool pressed);
    // The grabbed point, in widget coordinates, of such a drag.
    void setPressGlobal(const QPoint &point);
    bool getScaleEnabled() const;

    // The edges a pointer at pos (widget coordinates) of a widget sized size would scale.
    static int directionAt(const QPoint &pos, const QSize &size);
    static Qt::CursorShape cursorFor(int direction);

signals:
    void sizeChanged(const QRect &newRect);
    void moveUp();
    void moveDown(const QPoint &movePoint);
    void mousePressed();
    void resolutionChanged(const QSize &size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onPress(const QPoint &pos);
    void dragStep(const QPoint &pos);
    void scaleStep(const QPoint &pos);
    void onRelease();

    bool m_enabled = false;
    bool m_arranged = false;
    QPointer<QWidget> m_widget;
    QRect m_allowedRect;
    QPoint m_pressPoint;
    QRect m_startGeometry;
    bool m_pressed = false;
    bool m_scaling = false;
    bool m_dragging = false;
    int m_direction = None;
};
