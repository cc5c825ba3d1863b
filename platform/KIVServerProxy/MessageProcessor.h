#pragma once

#include <QtGlobal>

// Accessor pair of one message field: Get<Name>() and Set<Name>(value).
#define KV_MESSAGE_FIELD(Type, Name, Init)                                                         \
public:                                                                                            \
    const Type &Get##Name() const { return m_##Name; }                                                  \
    void Set##Name(const Type &value) { m_##Name = value; }                                        \
                                                                                                   \
private:                                                                                           \
    Type m_##Name = Init;

namespace KV {

// Base of every message the classroom server delivers: who sent it.
class MessageProcessor
{
public:
    virtual ~MessageProcessor();

    KV_MESSAGE_FIELD(quint64, SourceUID, 0)
};

} // namespace KV
