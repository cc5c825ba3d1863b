#pragma once

#include "kivwidgets_global.h"

#include <QListWidget>

// A list that shows the pointing hand while the pointer is over a row.
// Internal to the library: only the base of SpeedPlayListWidgetView.
class KIVWIDGETS_AUTOTEST_EXPORT HandCursorListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit HandCursorListWidget(QWidget *parent);

protected:
    bool viewportEvent(QEvent *event) override;
};
