#pragma once

#include "kivwidgets_global.h"

#include <QMargins>
#include <QWidget>

namespace Ui {
class KivImageSliderWidget;
}

// Floating zoom control: zoom-out button, scale bar, zoom-in button on a
// stretched background picture. The host carries out the zooming.
class KIVWIDGETS_EXPORT KivImageSliderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KivImageSliderWidget(QWidget *parent = nullptr);
    ~KivImageSliderWidget() override;

    void setRange(double minimum, double maximum);
    void setCurrentScale(double scale);

    void paintEvent(QPaintEvent *event) override;

signals:
    void signalScaleChanged(double scale);
    void signalZoomin();
    void signalZoomout();
    void signalScaleFinish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::KivImageSliderWidget *ui;
    QMargins m_backgroundMargins = QMargins(24, 20, 24, 28);
};
