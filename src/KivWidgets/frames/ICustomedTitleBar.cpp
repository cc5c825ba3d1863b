#include "ICustomedTitleBar.h"

ICustomedTitleBar::ICustomedTitleBar(QWidget *parent) : QWidget(parent)
{
    // Lets the click signal cross threads and the element travel in a QVariant.
    static const int registered = qRegisterMetaType<ICustomedTitleBar::EnBtn>("ICustomedTitleBar::EnBtn");
    Q_UNUSED(registered)
}

void ICustomedTitleBar::setVisibility(EnBtn btn, bool visible)
{
    Q_UNUSED(btn)
    Q_UNUSED(visible)
}

int ICustomedTitleBar::useButtonsLabels(const std::vector<EnBtn> &btns)
{
    int mask = 0;
    for (const EnBtn btn : btns)
        mask |= 1 << btn;
    return mask;
}

bool ICustomedTitleBar::isUseBtn(EnBtn btn, int mask)
{
    return (mask & (1 << btn)) != 0;
}
