#pragma once

#include "kivwidgets_global.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QVariant>

#include <memory>

// The data side of a framed view at its smallest: something that can be asked
// to close. Hosts derive their models from it.
class KIVWIDGETS_EXPORT ModelBase {
public:
    ModelBase();
    ModelBase(const ModelBase &other);
    ModelBase &operator=(const ModelBase &other);
    virtual ~ModelBase();

    // The argument says why the view wants to close; the base ignores it.
    virtual QVariant onClose(const QVariant &reason);
};

Q_DECLARE_METATYPE(ModelBase)
Q_DECLARE_METATYPE(QSharedPointer<ModelBase>)
Q_DECLARE_METATYPE(std::shared_ptr<ModelBase>)
