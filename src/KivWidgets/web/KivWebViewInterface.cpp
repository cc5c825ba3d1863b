#include "KivWebViewInterface.h"

KivWebViewInterface::KivWebViewInterface(QObject *parent) : m_signalHelper(new KivWebPageInterfaceSignalHelper(parent))
{
    if (!parent)
        m_ownedHelper.reset(m_signalHelper.data());
}

KivWebViewInterface::KivWebViewInterface(const KivWebViewInterface &other) = default;

KivWebViewInterface &KivWebViewInterface::operator=(const KivWebViewInterface &other) = default;

KivWebViewInterface::~KivWebViewInterface() = default;

KivWebPageInterfaceSignalHelper *KivWebViewInterface::getSignalHelper() const
{
    return m_signalHelper;
}
