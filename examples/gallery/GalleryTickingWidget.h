#pragma once

#include <QSize>
#include <QTimer>
#include <QWidget>

// A demo picture of a fixed size that repaints ten times a second, for demos
// that need content which keeps changing.
class GalleryTickingWidget : public QWidget
{
public:
    GalleryTickingWidget(const QSize &size, QWidget *parent) : QWidget(parent)
    {
        setFixedSize(size);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        timer->start(100);
    }
};
