#pragma once

#include "kivwidgets_global.h"

#include "HandCursorListWidget.h"

#include <QVector>

#include <functional>

// The playback speeds as a list with one current row; each row keeps its
// speed as a float under Qt::UserRole. It hides when it loses the focus or
// the pointer leaves it.
class KIVWIDGETS_EXPORT SpeedPlayListWidgetView : public HandCursorListWidget
{
    Q_OBJECT

public:
    using SpeedFormatter = std::function<QString(float)>;

    explicit SpeedPlayListWidgetView(QWidget *parent = nullptr, const QVector<float> &speeds = {},
        const SpeedFormatter &formatter = {}, int spacing = 4, float selectedSpeed = 1.0f);

    // Makes the first row with exactly this speed current; none, no change.
    void setSelectSpeed(float speed);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
