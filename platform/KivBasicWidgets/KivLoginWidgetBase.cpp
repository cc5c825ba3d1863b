#include "KivLoginWidgetBase.h"

#include <QDebug>

#include <cmath>

namespace {
double g_scaleValue = 1.0;
}

double KivLoginWidgetBase::getScaleValue()
{
    return g_scaleValue;
}

bool KivLoginWidgetBase::setScaleValue(double value)
{
    if (!std::isfinite(value) || value <= 0.0) {
        qWarning() << "[KivLoginWidgetBase] invalid scale value" << value;
        return false;
    }
    g_scaleValue = value;
    return true;
}
