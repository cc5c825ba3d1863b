#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// Lets the user resize a top-level widget by its top-left or top-right
// corner; the opposite bottom corner stays put and the widget's minimum and
// maximum sizes hold. Created with the widget, which owns it.
class KIVWIDGETS_EXPORT WidgetHelper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCornerSize = 4;

    explicit WidgetHelper(QWidget *widget);
    ~WidgetHelper() override;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateMouseShape(const QPoint &pos);
    QPoint constraintPoint(QPoint pos, const QPoint &anchor) const;
    QRect constructRect(const QPoint &anchor, const QPoint &pos) const;

    QRect m_bounds;
    QPointer<QWidget> m_widget;
    bool m_pressed = false;
    QPoint m_anchor;
};
