#pragma once

#include <QScrollBar>

// Overlay scroll bar that floats over a view's content and mirrors the view's
// own (hidden) vertical bar. Values and ranges pushed in through the slots are
// applied silently, so an owner that also connects valueChanged back to the
// native bar sees no echo: valueChanged fires only for moves the user makes on
// the overlay itself (or setValue calls on it).
class KivScrollbar : public QScrollBar
{
    Q_OBJECT
public:
    explicit KivScrollbar(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool isMouseEntered() const { return m_mouseEntered; }

public slots:
    void onValueChange(int value);
    void onRangeChanged(int min, int max);
    // The owner's view tells the bar when the pointer enters or leaves it; the
    // handle is drawn stronger while the pointer is inside.
    void SetMouseEnterFlag(bool entered);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect handleRect() const;

    bool m_mouseEntered = false;
    bool m_hovered = false;
};
