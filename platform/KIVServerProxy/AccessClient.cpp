#include "AccessClient.h"

namespace KV {

namespace {
AccessClient *g_instance = nullptr;
}

AccessClient *AccessClient::getInstance()
{
    return g_instance;
}

void AccessClient::setInstance(AccessClient *client)
{
    g_instance = client;
}

} // namespace KV
