#include "frames/viewframework/Service/ServiceBase.h"

#include "KivLogging_p.h"
#include <QDebug>

ServiceBase::ServiceBase(QObject *parent) : ThinServiceBase(parent) { }

ServiceBase::~ServiceBase() = default;

QFuture<void> ServiceBase::getDataReadyFuture() const
{
    return m_dataReadyDeferred.future();
}

void ServiceBase::showLoading(const QString &text)
{
    if (m_showLoadingFunc)
        m_showLoadingFunc(text);
}

void ServiceBase::stopLoading()
{
    if (m_stopLoadingFunc)
        m_stopLoadingFunc();
}

void ServiceBase::setShowLoadingFunc(std::function<void(const QString &)> func)
{
    m_showLoadingFunc = std::move(func);
}

void ServiceBase::setStopLoadingFunc(std::function<void()> func)
{
    m_stopLoadingFunc = std::move(func);
}

QSize ServiceBase::getCustomedNormalDialogSize() const
{
    return m_customedNormalDialogSize;
}

void ServiceBase::setCustomedNormalDialogSize(const QSize &size)
{
    m_customedNormalDialogSize = size;
}

void ServiceBase::closeView()
{
    if (!m_onlyUseAsParentView)
        return;
    qCInfo(lcKivFrames).noquote() << (m_name.isEmpty() ? QStringLiteral("close view")
                                                       : QStringLiteral("close view ") + m_name);
    // Whoever handles the close may take this service down with the view.
    const QPointer<ServiceBase> self(this);
    m_onlyUseAsParentView->close();
    if (self)
        emit signalViewClosed();
}
