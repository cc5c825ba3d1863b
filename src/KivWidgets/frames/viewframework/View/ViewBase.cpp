#include "frames/viewframework/View/ViewBase.h"

#include <QDebug>

ViewBase::ViewBase(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

void ViewBase::onClose(const QVariant &reason)
{
    qInfo() << reason;
    close();
}
