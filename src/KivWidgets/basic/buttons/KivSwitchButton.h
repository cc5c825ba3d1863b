#pragma once

#include "kivwidgets_global.h"

#include <QBrush>
#include <QRectF>
#include <QWidget>

class QPropertyAnimation;

// A hand-painted on/off switch: a pill-shaped track and a knob that slides
// from one end to the other.
class KIVWIDGETS_EXPORT KivSwitchButton : public QWidget
{
    Q_OBJECT

public:
    explicit KivSwitchButton(QWidget *parent = nullptr);
    ~KivSwitchButton() override;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked, bool animated);

    // The switch's own flag: it stays a live QWidget, so it still gets mouse
    // events while it counts as disabled.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);

    void setDuration(int milliseconds);
    void setCircleBrush(const QBrush &brush);
    void setRectCheckedBrush(const QBrush &brush);
    void setRectUncheckedBrush(const QBrush &brush);
    void setRectDisabledCheckedBrush(const QBrush &brush);
    void setRectDisabledUncheckedBrush(const QBrush &brush);

    // Puts the knob at the resting place of the current state, without animation.
    void updateCircleValue();

signals:
    void clicked(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onValueChanged(const QVariant &value);
    void onFinished();

private:
    void changeState(bool animated);
    bool isValidRegion(const QPoint &point) const;
    void drawRoundedRect(QPainter &painter);
    void drawCircle(QPainter &painter);
    QBrush trackBrush() const;
    void replaceTrackBrush(QBrush &slot, const QBrush &brush);
    QPointF offPoint() const;
    QPointF onPoint() const;
    QPointF startPointForSize() const;
    QPointF endPointForSize() const;

    bool m_checked = false;
    bool m_enabled = true;
    QBrush m_checkedBrush;
    QBrush m_uncheckedBrush;
    QBrush m_disabledCheckedBrush;
    QBrush m_disabledUncheckedBrush;
    QBrush m_currentBrush;
    QBrush m_circleBrush;
    QRectF m_circleRect;
    double m_radius = 0;
    QPropertyAnimation *m_animation = nullptr;
};
