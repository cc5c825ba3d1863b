#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

// A dark 28 px tool tip of one classroom widget: it shows just left of the
// target when the pointer enters it and hides on any click or leave.
class KIVWIDGETS_EXPORT ToolTipInRoom : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 28;
    static constexpr int kGapToTarget = 10;

    ToolTipInRoom(QWidget *target, QWidget *parent);

    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showBesideTarget();
    void adjustSizes();

    QLabel m_label;
    QPointer<QWidget> m_target;
    QWidget *m_container = nullptr;
};
