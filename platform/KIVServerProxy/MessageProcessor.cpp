#include "MessageProcessor.h"

namespace KV {

MessageProcessor::~MessageProcessor() = default;

} // namespace KV
