#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

// The current zoom factor as a percentage in a small translucent dark label.
class KIVWIDGETS_EXPORT ShowScaleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowScaleWidget(QWidget *parent = nullptr);

    void setMaxScale(double scale);
    void setMinScale(double scale);
    // The text shown for the current scale, such as "150%".
    QString scaleText() const;

public slots:
    // Clamped to the bounds, the maximum applied first.
    void updateScale(double scale);
    // Shown as given.
    void showScale(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_scale = 1.0;
    double m_maxScale = 10.0;
    double m_minScale = 0.05;
};
