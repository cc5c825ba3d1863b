/*
 * Sets up the window frames of both looks and converts design lengths to screen lengths for the
 * dark one. The light functions work on a KivLoginWidgetBase and its content widget, the dark ones
 * on a plain QWidget. No scale is stored here: the caller gets it from darkScale and passes it to
 * each dark function.
 */
#include "GuidanceFrame.h"

#include "frames/panels/QMoveHandler_p.h"

#include "ControlCenterBackground.h"
#include "KivLoginWidgetBase.h"
#include "Movable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace Guidance {

namespace {
constexpr char kLightCloseStyle[]
    = "QToolButton{border:none;background:transparent;image:url(:/settings/images/settings/close_normal.svg);}"
      "QToolButton:hover{image:url(:/settings/images/settings/close_hover.svg);}"
      "QToolButton:pressed{image:url(:/settings/images/settings/close_pressed.svg);}";
constexpr char kDarkCloseStyle[]
    = "QPushButton{background: transparent;image:url(:/Images/loginX/close.svg);border:none;}";
} // namespace

double darkScale()
{
    // The shared pointer keeps the source alive while its screens are read, even if the current
    // source is replaced meanwhile.
    const std::shared_ptr<const MoveScreenSource> source = MoveScreenSource::current();
    const MoveScreen screen = KivMoveGeometry::screenFor(source->screens(), source->primaryScreen(), QPoint(1, 1));
    // The divisor is a double, so the fraction survives: a width of 1366 gives about 0.711, one of
    // 3840 gives 2.0.
    return screen.geometry.width() / kDesignScreenWidth;
}

int scaled(double length, double scale)
{
    return int(length * scale);
}

int scaledFont(double size, double scale)
{
    // Equal to truncation for positive sizes: 16 at a scale of 0.711 is 11.38 and gives 11.
    return int(std::floor(size * scale));
}

QString scaledWeight(double weight, double scale)
{
    // For a screen 1366 wide, 400 becomes "284.583"; the fraction is kept, unlike in the lengths
    // and font sizes.
    return QString::number(weight * scale, 'g', 6);
}

QWidget *setupLightFrame(KivLoginWidgetBase *page, int height, const QString &heading)
{
    page->setWindowFlags(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    page->setAttribute(Qt::WA_TranslucentBackground);
    page->setMinimizeBtnVisible(false);
    page->setCurrentSize(kLightWidth, height);
    page->setMinimizeBtnStyle(QStringLiteral("QToolButton_MinimizeGrayBg2"));
    auto *content = new QWidget;
    page->setContentWidget(content);
    page->setTembrixImageVisible(false);
    if (heading.isEmpty()) {
        page->setTitleBarVisibleTembrix6(false);
        page->setCloseBtnVisible(false);
    } else {
        page->setTitleBarVisibleTembrix6(true);
        page->setTitleBarVisibleTembrix6Text(heading);
    }
    return content;
}

void styleLightCloseButton(KivLoginWidgetBase *page)
{
    QToolButton *close = page->getCloseBtn();
    close->setFixedSize(24, 24);
    close->setStyleSheet(QLatin1String(kLightCloseStyle));
}

Movable *setupDarkFrame(QWidget *page, double scale)
{
    auto *movable = new Movable(page, Movable::kMoveInTriggerArea);
    movable->setMoveTriggerArea(24, 50);
    page->setWindowFlags(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    page->setAttribute(Qt::WA_TranslucentBackground);
    // Closing the page deletes it, so it has to be created with new, and pointers to it are
    // invalid after the close.
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setFixedSize(scaled(kDarkWidth, scale), scaled(kDarkHeight, scale));
    // The margin is passed unscaled, while the page size above is scaled.
    const QMargins margins(kDarkBackgroundMargin, kDarkBackgroundMargin, kDarkBackgroundMargin, kDarkBackgroundMargin);
    new ControlCenterBackground(page, scale, nullptr, true, true, margins, true);
    return movable;
}

QPushButton *createDarkCloseButton(QWidget *page, double scale)
{
    auto *close = new QPushButton(page);
    close->setFixedSize(scaled(36, scale), scaled(36, scale));
    close->setStyleSheet(QLatin1String(kDarkCloseStyle));
    return close;
}

QHBoxLayout *createDarkTitleRow(QPushButton *closeButton, double scale)
{
    // Made without a parent; the caller has to add it to a layout, which then owns it.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(scaled(16, scale), scaled(18, scale), scaled(24, scale), 0);
    row->setSpacing(0);
    // Pushes the close button to the right, where the spacing of 27 and the margin of 24, both
    // scaled, keep it off the edge.
    row->addStretch();
    row->addWidget(closeButton);
    row->addSpacing(scaled(27, scale));
    return row;
}

} // namespace Guidance
