#include "frames/viewframework/View/ViewBase.h"

#include "KivLogging_p.h"
#include <QDebug>

ViewBase::ViewBase(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

void ViewBase::onClose(const QVariant &reason)
{
    qCInfo(lcKivFrames) << reason;
    close();
}
