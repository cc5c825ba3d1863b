#include "basic/buttons/KivPopupButton.h"

KivPopupButton::KivPopupButton(QWidget *parent) : QPushButton(parent) { }

KivPopupButton::~KivPopupButton() = default;

void KivPopupButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A pop-up opened by the click covers the button, so no leave would clear the hover look.
    setAttribute(Qt::WA_UnderMouse, false);
    update();
    QPushButton::mouseReleaseEvent(event);
}

void KivPopupButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    QPushButton::mouseDoubleClickEvent(event);
}
