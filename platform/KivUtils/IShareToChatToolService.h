#pragma once

#include "ServiceInheritInject.h"

#include <QtGlobal>

class QWidget;

// Shares a cloud file into a chat the user picks; the host provides it.
class IShareToChatToolService
{
public:
    virtual ~IShareToChatToolService() = default;
    // Whether the file was shared.
    virtual bool shareSingleFileToChatWithFileId(quint64 fileId, QWidget *parent) = 0;
};

template <> IShareToChatToolService *ServiceInheritInject<IShareToChatToolService>::getInstance();
template <> void ServiceInheritInject<IShareToChatToolService>::inject(IShareToChatToolService *service);
