#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace Ui {
class CircularBar;
}

// A progress ring: the done arc and the rest arc run from one start angle in
// opposite directions.
class KIVWIDGETS_EXPORT CircularBar : public QWidget
{
    Q_OBJECT
public:
    explicit CircularBar(QWidget *parent = nullptr);
    ~CircularBar() override;

    // The start point should lie where the start angle meets the ring, or each
    // arc begins with a straight stroke from it.
    void init(int width, int height, int penWidth, bool clockwise, QColor doneColor, QColor restColor,
        QPoint startPoint, int startAngle);
    void updateProgress(double progress);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::CircularBar *ui;
    double m_progress = 0.1;
    int m_width = 200;
    int m_height = 200;
    int m_penWidth = 8;
    bool m_clockwise = true;
    QColor m_doneColor = QColor(QStringLiteral("red"));
    QColor m_restColor = QColor(QStringLiteral("yellow"));
    QPoint m_startPoint = QPoint(200, 100);
    int m_startAngle = 0;
};
