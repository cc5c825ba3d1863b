#pragma once

#include "kivwidgets_global.h"

#include <QString>

class KivLoginWidgetBase;
class Movable;
class QHBoxLayout;
class QPushButton;
class QWidget;

// What the pages of the first-run guidance share: the frame of each look,
// the dark look's screen scale and the choice of a record's shown name.
namespace Guidance {

constexpr int kLightWidth = 570;
constexpr int kLightHeight = 532;
constexpr int kLightWelcomeHeight = 636;
constexpr int kDarkWidth = 960;
constexpr int kDarkHeight = 648;
constexpr int kDarkBackgroundMargin = 24;
constexpr double kDesignScreenWidth = 1920.0;

// The width of the screen that holds (1, 1) divided by 1920, the screens read
// from the move handler's replaceable screen source.
KIVWIDGETS_AUTOTEST_EXPORT double darkScale();
// A length: truncated toward zero.
KIVWIDGETS_AUTOTEST_EXPORT int scaled(double length, double scale);
// A font size: rounded down.
KIVWIDGETS_AUTOTEST_EXPORT int scaledFont(double size, double scale);
// A font weight as written into a style sheet: at most six significant digits.
KIVWIDGETS_AUTOTEST_EXPORT QString scaledWeight(double weight, double scale);

// The shown name of a record by the page language; any other language gets
// the default name, or the "zh-CN" one when that is empty.
template <typename Record> QString localizedName(const Record &r, const QString &lang)
{
    static const char *const kLanguages[]
        = { "zh-CN", "en", "zh-TW", "th", "ko", "ar", "es", "fr", "hu", "id", "ja", "pt", "ru", "vi" };
    const QString *const names[] = { &r.zhCNName, &r.enName, &r.zhTWName, &r.thName, &r.koName, &r.arName, &r.esName,
        &r.frName, &r.huName, &r.idName, &r.jaName, &r.ptName, &r.ruName, &r.viName };
    for (int i = 0; i < 14; ++i) {
        if (lang == QLatin1String(kLanguages[i]))
            return *names[i];
    }
    return r.name.isEmpty() ? r.zhCNName : r.name;
}

// Light look, the frame steps up to the content widget and the title; an
// empty heading makes the welcome page's frame (no title bar, no close
// button). Returns the content widget.
KIVWIDGETS_AUTOTEST_EXPORT QWidget *setupLightFrame(KivLoginWidgetBase *page, int height, const QString &heading);
KIVWIDGETS_AUTOTEST_EXPORT void styleLightCloseButton(KivLoginWidgetBase *page);

// Dark look: window flags, the mover, the fixed size and the background.
KIVWIDGETS_AUTOTEST_EXPORT Movable *setupDarkFrame(QWidget *page, double scale);
// The close button of the dark look, a child of the page.
KIVWIDGETS_AUTOTEST_EXPORT QPushButton *createDarkCloseButton(QWidget *page, double scale);
// The title row: a stretch, the close button and a spacing of 27 s.
KIVWIDGETS_AUTOTEST_EXPORT QHBoxLayout *createDarkTitleRow(QPushButton *closeButton, double scale);

} // namespace Guidance
