#pragma once

#include <QScrollBar>

class KivScrollbar;
class QAbstractScrollArea;
class QWidget;

// What the four overlay-scroll-bar views share: the native bars become hidden
// range and value holders, and a KivScrollbar floats over the right edge of
// the content while the pointer is inside the view.
namespace KivOverlayScroll {

constexpr int kDefaultWidth = 10;

// Switches the native bars off and creates the overlay as a child of the view
// itself (above the viewport), hidden until the pointer enters, with the
// native bar's current range, steps and value.
KivScrollbar *createOverlay(QAbstractScrollArea *view);
// The overlay follows the native bar's value.
void followValue(QScrollBar *native, KivScrollbar *overlay);
// The overlay takes over the content's range.
void followRange(QScrollBar *native, KivScrollbar *overlay);
// Right edge of the view, one pixel in from top and bottom.
void place(KivScrollbar *overlay, const QWidget *view, int width);
// Shown on enter only when there is something to scroll.
void showIfScrollable(KivScrollbar *overlay);

} // namespace KivOverlayScroll
