#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QMap>
#include <QWidget>

namespace Ui {
class LevelIndicator;
}

// A column of short bars rising from the label at its foot, coloured by the
// greatest threshold the level reaches.
class KIVWIDGETS_EXPORT LevelIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit LevelIndicator(QWidget *parent = nullptr);
    ~LevelIndicator() override;

    void addLevelColor(double threshold, QColor color);

public slots:
    void clear();
    void setLevel(double level);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::LevelIndicator *ui;
    double m_level = 0;
    QMap<double, QColor> m_colors;
};
