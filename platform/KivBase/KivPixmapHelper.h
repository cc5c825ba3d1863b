#pragma once

#include <QSize>

class KivPixmapHelper
{
public:
    // The largest picture the client decodes; anything wider or taller is refused.
    static QSize getMaxPixSize();
};
