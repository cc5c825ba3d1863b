#pragma once

#include "frames/viewframework/Model/ModelBase.h"
#include "frames/viewframework/Service/ServiceBase.h"

// A service that is its own model: a close request closes its view.
class KIVWIDGETS_EXPORT ServiceModelBase : public ServiceBase, public ModelBase {
    Q_OBJECT
public:
    explicit ServiceModelBase(QObject *parent = nullptr);

    QVariant onClose(const QVariant &reason) override;
};
