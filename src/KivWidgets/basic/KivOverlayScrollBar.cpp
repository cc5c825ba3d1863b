#include "KivOverlayScrollBar_p.h"

#include "KivScrollbar.h"

#include <QAbstractScrollArea>

namespace KivOverlayScroll {

KivScrollbar *createOverlay(QAbstractScrollArea *view)
{
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *overlay = new KivScrollbar(Qt::Vertical, view);
    overlay->hide();
    // A fresh slider has a range of 0 to 99; without this a view whose content
    // fits would show an empty overlay until its range first changed.
    const QScrollBar *native = view->verticalScrollBar();
    overlay->setPageStep(native->pageStep());
    overlay->setSingleStep(native->singleStep());
    overlay->onRangeChanged(native->minimum(), native->maximum());
    overlay->onValueChange(native->value());
    return overlay;
}

void followValue(QScrollBar *native, KivScrollbar *overlay)
{
    QObject::connect(native, &QScrollBar::valueChanged, overlay, &KivScrollbar::onValueChange);
}

void followRange(QScrollBar *native, KivScrollbar *overlay)
{
    QObject::connect(native, &QScrollBar::rangeChanged, overlay, &KivScrollbar::onRangeChanged);
}

void place(KivScrollbar *overlay, const QWidget *view, int width)
{
    overlay->setGeometry(view->width() - width, 1, width, view->height() - 2);
}

void showIfScrollable(KivScrollbar *overlay)
{
    if (overlay->maximum() > 0)
        overlay->show();
}

} // namespace KivOverlayScroll
