#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QPropertyAnimation;

// A mouse-transparent line of outlined, translucent text that drifts slowly
// in random steps inside the bounds a subclass gives.
class KIVWIDGETS_EXPORT BaseWatermarkWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BaseWatermarkWidget(QWidget *parent = nullptr);
    ~BaseWatermarkWidget() override;

protected:
    virtual QString getText() const = 0;
    virtual QFont getFont() const = 0;
    virtual QColor getPenColor() const;
    virtual QRect getParentRect() const = 0;
    virtual void onAnimationFinished();
    virtual void startAnimation();

    void paintEvent(QPaintEvent *event) override;

    // The next drift target inside bounds, of the current size.
    QRect calculateNextGeometry(const QRect &bounds, const QRect &current);

    QPropertyAnimation *m_animation = nullptr;
};
