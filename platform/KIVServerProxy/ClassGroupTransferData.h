#pragma once

#include "Binary.h"
#include "MessageProcessor.h"

#include <QMetaType>

#include <memory>

namespace KV {

// Custom data one user addressed to another (remote input travels this way).
class ClassGroupTransferData
{
public:
    class Response : public MessageProcessor
    {
        KV_MESSAGE_FIELD(quint64, TargetUID, 0)
        KV_MESSAGE_FIELD(common::util::Binary, Data, {})
    };
};

} // namespace KV

Q_DECLARE_METATYPE(std::shared_ptr<KV::ClassGroupTransferData::Response>)
