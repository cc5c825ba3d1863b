#include "frames/viewframework/Model/ModelBase.h"

#include "KivLogging_p.h"
#include <QDebug>

namespace {

void registerModelMetaTypes()
{
    // Registered once, on the first model; later models only find the ids.
    static const int ids[] = {
        qRegisterMetaType<ModelBase>("ModelBase"),
        qRegisterMetaType<QSharedPointer<ModelBase>>("QSharedPointer<ModelBase>"),
        qRegisterMetaType<std::shared_ptr<ModelBase>>("std::shared_ptr<ModelBase>"),
    };
    Q_UNUSED(ids);
}

} // namespace

ModelBase::ModelBase()
{
    registerModelMetaTypes();
}

ModelBase::ModelBase(const ModelBase &) { }

ModelBase &ModelBase::operator=(const ModelBase &) = default;

ModelBase::~ModelBase()
{
    qCInfo(lcKivFrames, "model destroy");
}

QVariant ModelBase::onClose(const QVariant &)
{
    return QVariant();
}
