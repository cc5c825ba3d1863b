#include "frames/viewframework/Service/ServiceModelBase.h"

ServiceModelBase::ServiceModelBase(QObject *parent) : ServiceBase(parent) { }

QVariant ServiceModelBase::onClose(const QVariant &)
{
    closeView();
    return QVariant();
}
