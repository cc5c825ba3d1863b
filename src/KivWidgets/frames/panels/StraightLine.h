#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QWidget>

// A one-pixel horizontal line in one colour.
class KIVWIDGETS_EXPORT StraightLine : public QWidget {
    Q_OBJECT

public:
    static const QColor lightColor;
    static const QColor normalColor;

    explicit StraightLine(const QColor &color, QWidget *parent = nullptr);
};
