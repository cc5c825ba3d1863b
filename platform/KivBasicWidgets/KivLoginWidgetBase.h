#pragma once

// Holder of the interface scale factor the login and classroom widgets use.
class KivLoginWidgetBase
{
public:
    static double getScaleValue();
    // Hosts (and tests) set the factor; a value that is not a finite positive
    // number is refused with a warning and the old factor stays.
    static bool setScaleValue(double value);

private:
    KivLoginWidgetBase() = delete;
};
