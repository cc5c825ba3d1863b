#pragma once

class QAbstractScrollArea;
class QComboBox;
class QWidget;

// Kinetic touch scrolling on Qt's QScroller.
namespace KivGesture {

// Makes drags on the target scroll it; touchOnly leaves mouse drags alone.
// False when there is no target.
bool grabScroller(QWidget *target, bool touchOnly = true);
// Touch scrolling of a scroll area or item view through its viewport.
bool grabScrollAreaScroller(QAbstractScrollArea *area);
// Touch scrolling of a combo box's pop-up list.
bool grabComboBoxScroller(QComboBox *box);

} // namespace KivGesture
