#pragma once

#include "kivwidgets_global.h"

#include <QMenu>
#include <QVector>

#include <functional>

// Checkable playback-speed entries in a menu that lives as a plain child of
// its parent rather than as a pop-up window. It starts hidden and hides again
// when the pointer leaves it.
class KIVWIDGETS_EXPORT SpeedPlayMenuView : public QMenu
{
    Q_OBJECT

public:
    using SpeedFormatter = std::function<QString(float)>;

    explicit SpeedPlayMenuView(
        QWidget *parent = nullptr, const QVector<float> &speeds = {}, const SpeedFormatter &formatter = {});

signals:
    // Also when the chosen entry was checked already.
    void signalSpeedChanged(float speed);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QVector<float> m_speeds;
};
