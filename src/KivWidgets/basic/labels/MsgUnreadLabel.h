#pragma once

#include "kivwidgets_global.h"

#include <QLabel>

// A label on a fixed orange-red background (internal to the library).
class KIVWIDGETS_AUTOTEST_EXPORT MsgUnreadLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MsgUnreadLabel(QWidget *parent);
};
