#pragma once

#include "kivwidgets_global.h"

#include <QProxyStyle>

// Makes a left click on a slider's groove move the handle straight there.
class KIVWIDGETS_EXPORT KivSliderStyle : public QProxyStyle
{
    Q_OBJECT

public:
    KivSliderStyle();
    ~KivSliderStyle() override;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
        QStyleHintReturn *returnData = nullptr) const override;
};
