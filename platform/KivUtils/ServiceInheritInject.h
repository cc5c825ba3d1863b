#pragma once

// Where the client's services are injected: one instance per interface, set
// by the host, null until then. Each interface defines the pair next to it.
template <typename Interface> class ServiceInheritInject
{
public:
    static Interface *getInstance();
    static void inject(Interface *service);
};
