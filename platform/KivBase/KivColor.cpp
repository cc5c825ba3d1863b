#include "KivColor.h"

#include "GlobalStyle.h"

#include <QtGlobal>

namespace {

const QRgb kLightTextColors[] = {0xFF1F2329, 0xFF4E5969, 0xFF86909C, 0xFFC9CDD4, 0xFFE5E6EB};
const QRgb kDarkTextColors[] = {0xFFFFFFFF, 0xFFD8D8D8, 0xFFA6A8AD, 0xFF6E7178, 0xFF4A4C52};
constexpr int kLevelCount = int(sizeof(kLightTextColors) / sizeof(kLightTextColors[0]));

} // namespace

QColor KivColor::textColor(int level)
{
    const int index = qBound(0, level, kLevelCount - 1);
    const bool dark = GlobalStyle::getInstance()->currentLook() == GlobalStyle::DarkLook;
    return QColor::fromRgba(dark ? kDarkTextColors[index] : kLightTextColors[index]);
}

QString toString(const QColor &color)
{
    const int alpha = color.alpha();
    // Qt's sheet parser reads an alpha of 1 as the fraction 1.0 (opaque), so
    // that one value is written as a fraction too.
    const QString alphaText = alpha == 1 ? QStringLiteral("0.004") : QString::number(alpha);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alphaText);
}
