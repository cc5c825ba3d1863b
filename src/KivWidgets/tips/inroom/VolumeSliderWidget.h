#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

// A hand-painted volume slider from 0 to a maximum: a rounded groove filled up
// to a handle that shows the value. Presses and drags set the value and report
// it; values set by the host are not reported.
class KIVWIDGETS_EXPORT VolumeSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VolumeSliderWidget(QWidget *parent = nullptr);

    void setCurrentValue(int value);
    void setMinimumValue(int value);
    // Values of 0 or less are refused: the value mapping divides by the maximum.
    void setMaximumValue(int value);
    void setGrooveColor(const QColor &color);
    void setGrooveBgColor(const QColor &color);
    void setGrooveHeight(int height);
    void setHandleSize(int width, int height);

signals:
    void setVolumeByUser(int volume);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect grooveRect() const;
    void updateState(const QPoint &pos);
    int getCurrentOffset() const;

    bool m_pressed = false;
    QPoint m_lastPos;
    QColor m_grooveColor { QStringLiteral("#1A1A1A") };
    QColor m_grooveBgColor { QStringLiteral("#F5F5F5") };
    int m_grooveHeight = 4;
    int m_handleWidth = 44;
    int m_handleHeight = 44;
    int m_currentValue = 0;
    int m_minimumValue = 0;
    int m_maximumValue = 100;
};
