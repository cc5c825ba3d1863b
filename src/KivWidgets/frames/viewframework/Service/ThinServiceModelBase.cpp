#include "frames/viewframework/Service/ThinServiceModelBase.h"

ThinServiceModelBase::ThinServiceModelBase(QObject *parent) : ThinServiceBase(parent) { }
