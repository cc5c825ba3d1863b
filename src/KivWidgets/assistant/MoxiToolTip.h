#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

// An empty tool tip in the assistant's speech-bubble look, its arrow pointing
// down when it stands above what it points at. Closing it deletes it.
class KIVWIDGETS_EXPORT MoxiToolTip : public QWidget
{
    Q_OBJECT

public:
    MoxiToolTip(double scale, bool above, QWidget *parent = nullptr);

private:
    double m_scale;
    bool m_above;
};
