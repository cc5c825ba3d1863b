#pragma once

#include "kivwidgets_global.h"

#include <QLabel>

// A transparent 23 x 16 badge with a red dot that flags a new feature. The
// dot's radius follows the width of the screen under the cursor at
// construction; mouse events pass through to what lies below.
class KIVWIDGETS_EXPORT NewFeatureRedDotLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NewFeatureRedDotLabel(QWidget *parent = nullptr);
    ~NewFeatureRedDotLabel() override;

    double dotRadius() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius = 0.0;
};
