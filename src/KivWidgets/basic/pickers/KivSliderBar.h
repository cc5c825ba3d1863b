#pragma once

#include "kivwidgets_global.h"

#include <QPoint>
#include <QString>
#include <QWidget>

// The painted bar of the zoom slider: the handle's x maps linearly onto a scale range.
class KIVWIDGETS_AUTOTEST_EXPORT KivSliderBar : public QWidget
{
    Q_OBJECT
public:
    explicit KivSliderBar(QWidget *parent);

    void setRange(double minimum, double maximum);
    void setCurrentScale(double scale);
    void updateState(QPoint pos);

    bool event(QEvent *event) override;

signals:
    void signalScaleChanged(double scaling);
    void signalZoomin();
    void signalZoomout();
    void signalScaleFinish();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_handlePos;
    QString m_imageFolder = QStringLiteral(":/images/slider");
    double m_minimum = 0.1;
    double m_maximum = 4.0;
    // Per bar: a press on one bar must not let moves over another one drag it.
    bool m_pressed = false;
};
