/*
 * Holds one plain pointer that inject overwrites and getInstance hands back; ownership of the
 * service is not taken.
 */
#include "IShareToChatToolService.h"

namespace {

IShareToChatToolService *g_shareToChat = nullptr;

} // namespace

template <> IShareToChatToolService *ServiceInheritInject<IShareToChatToolService>::getInstance()
{
    return g_shareToChat;
}

template <> void ServiceInheritInject<IShareToChatToolService>::inject(IShareToChatToolService *service)
{
    g_shareToChat = service;
}
