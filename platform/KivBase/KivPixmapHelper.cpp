#include "KivPixmapHelper.h"

QSize KivPixmapHelper::getMaxPixSize()
{
    return QSize(8192, 8192);
}
