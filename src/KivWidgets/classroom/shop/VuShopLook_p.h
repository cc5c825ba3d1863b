#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class BalloonTipInRoom;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The look the in-class shop's panels share: frame, close button, end-of-list
// line, scroll areas and balloon tips. Lengths are scaled and rounded down.
namespace VuShopLook {

constexpr int kContentWidth = 375;
constexpr int kContentHeight = 660;
// Room the background leaves around the content on every side, unscaled.
constexpr int kFrameMargin = 24;
constexpr int kTipShowMs = 3000;

int scaled(double length, double scale);

// Frameless translucent window of the given type with the dark background,
// sized to the content plus the frame margins.
void setUpFrame(QWidget *panel, double scale, Qt::WindowType type);
QString transparentStyleSheet();
QPushButton *createCloseButton(QWidget *parent, double scale);
QLabel *createEndLabel(QWidget *parent, double scale);
// No horizontal bar, the shop's vertical bar.
void setUpScrollArea(QScrollArea *area, double scale);
// Finger drags scroll the viewport.
void grabTouchScrolling(QWidget *viewport);
// The scroll area's content widget, which the area does not resize, with
// its layout.
QVBoxLayout *createPageContent(QScrollArea *area);
// Height, text style sheet and show time of the shop's tips.
void styleTip(BalloonTipInRoom *tip, double scale);
// The move scope for a rectangle: 24 unscaled pixels wider on every side.
QRect moveScope(const QRect &rect);

} // namespace VuShopLook
