#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// Moves a frameless window when the user drags it with the left button.
// Move type 2 starts a drag only in the trigger strip at the top of the
// widget; any other type anywhere on it. Presses that a child widget takes
// (buttons) start no drag. It is a child of the widget.
class Movable : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMoveInTriggerArea = 2;

    Movable(QWidget *widget, int moveType);

    // The strip lies margin pixels inside the left, top and right edges and
    // is height pixels high.
    void setMoveTriggerArea(int margin, int height);
    // In the widget's coordinates, for its present size.
    QRect triggerArea() const;
    bool isMoving() const { return m_pressed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_widget;
    int m_moveType;
    int m_margin = 0;
    int m_height = 0;
    bool m_pressed = false;
    QPoint m_offset;
};
