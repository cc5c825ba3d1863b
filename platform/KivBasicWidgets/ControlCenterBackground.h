#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QWidget;

// Paints the dark rounded panel of the classroom windows underneath a
// widget: the panel fills the widget inside the margins (or the geometry of
// the area widget when one is given), with an optional soft shadow in the
// margins, an optional faint light border and corners rounded by 24 times
// the scale (square without rounding). The picture is rendered once per
// size and device pixel ratio. It is a child of the widget.
class ControlCenterBackground : public QObject
{
    Q_OBJECT

public:
    ControlCenterBackground(
        QWidget *widget, double scale, QWidget *area, bool shadow, bool border, const QMargins &margins, bool rounded);

    static constexpr int kCornerRadius = 24;
    static const QColor kPanelColor;

    // Where the panel lies, in the widget's coordinates.
    QRect panelRect() const;
    qreal cornerRadius() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void paintPanel(QPixmap &picture, const QRectF &panel, qreal radius) const;

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_area;
    double m_scale;
    bool m_shadow;
    bool m_border;
    QMargins m_margins;
    bool m_rounded;
    QPixmap m_cache;
    QRect m_cacheRect;
};
