#pragma once

#include "frames/viewframework/Model/ModelBase.h"
#include "frames/viewframework/Service/ThinServiceBase.h"

// A thin service that is its own model; closing it closes nothing.
class KIVWIDGETS_EXPORT ThinServiceModelBase : public ThinServiceBase, public ModelBase {
    Q_OBJECT
public:
    explicit ThinServiceModelBase(QObject *parent = nullptr);
};
