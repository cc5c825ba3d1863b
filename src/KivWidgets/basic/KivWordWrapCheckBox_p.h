#pragma once

#include <QStyle>

class QAbstractButton;
class QLabel;
class QStyleOptionButton;

namespace KivWordWrap {

// What differs between the members of the word-wrapping button family.
struct Look {
    QStyle::SubElement contents;
    QStyle::SubElement indicator;
    QStyle::SubElement focus;
    QStyle::PrimitiveElement primitive;
    bool indicatorOnRight;
};

extern const Look checkBoxLook;
extern const Look radioButtonLook;
extern const Look rightCheckBoxLook;

// Creates the text label and the fixed-size layout that holds it, leaving room
// for the indicator where the style would draw the button's own text.
QLabel *createLabel(QAbstractButton *button, const QStyleOptionButton &option, const Look &look);
void paintIndicator(QAbstractButton *button, const QStyleOptionButton &option, const Look &look);
QSize sizeHint(const QAbstractButton *button, const QLabel *label);

} // namespace KivWordWrap
