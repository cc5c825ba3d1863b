#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QLabel>
#include <QLineF>

#include <array>

// A busy indicator: twelve short grey spokes around the centre whose shades
// turn one step every 100 ms while it runs. A text or pixmap given to the
// label is painted over the spokes.
class KIVWIDGETS_EXPORT QMyWaiting : public QLabel
{
    Q_OBJECT

public:
    explicit QMyWaiting(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QMyWaiting() override;

    void run();
    void stop();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kLineCount = 12;

    void initLines();
    void changeColor();

    QPointF m_center;
    int m_lineCount = kLineCount;
    int m_lineLength = 6;
    int m_lineWidth = 2;
    int m_interval = 100;
    int m_innerRadius = 6;
    int m_timerId = -1;
    std::array<QLineF, kLineCount> m_lines;
    std::array<QColor, kLineCount> m_colors;
};
