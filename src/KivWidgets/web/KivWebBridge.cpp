/*
 * Guards the traffic between a web page and the view that shows it. The slots ask pageTrusted
 * before they act, and scripts for the page go the other way through runWrappedJavaScript, which
 * asks too. Both directions look the view up afresh through viewInterface, since the view can be
 * destroyed before the bridge.
 */
#include "KivWebBridge.h"

#include "KivLogging_p.h"
#include "KivUtilsWeb.h"
#include "KivWebOriginPolicy.h"
#include "KivWebView.h"
#include "KivWebViewInterface.h"

#include <QDebug>

BridgeContextPod::BridgeContextPod(const QString &schoolId, const QString &courseId)
    : schoolId(schoolId), courseId(courseId)
{ }

// The raw interface pointer cannot show that its view is gone, so a QPointer to the view's widget
// does. m_tracksViewWidget records whether there was a widget at all; without it, a view that has
// none would read as destroyed.
KivWebBridge::KivWebBridge(KivWebViewInterface *view, QObject *parent)
    : QObject(parent), m_viewInterface(view), m_viewWidget(view ? view->i_view() : nullptr),
      m_tracksViewWidget(!m_viewWidget.isNull()), m_view(dynamic_cast<KivWebView *>(view))
{ }

KivWebBridge::~KivWebBridge() = default;

void KivWebBridge::setContextPod(QSharedPointer<BridgeContextPod> pod)
{
    m_contextPod = std::move(pod);
}

QSharedPointer<BridgeContextPod> KivWebBridge::getContextPod() const
{
    return m_contextPod;
}

KivWebViewInterface *KivWebBridge::viewInterface() const
{
    // A view that went first leaves the bridge without one.
    return m_tracksViewWidget && !m_viewWidget ? nullptr : m_viewInterface;
}

KivWebView *KivWebBridge::kivView() const
{
    return m_view;
}

bool KivWebBridge::pageTrusted(const char *request, bool pageCall) const
{
    KivWebViewInterface *view = viewInterface();
    if (!view)
        return false;
    const QUrl url = view->i_url();
    // A KivWebView answers from its own policy, which knows the local folders it loaded from. For
    // another view a fresh policy accepts service origins and resource pages, but no local page.
    const bool trusted = m_view ? m_view->isTrustedPage() : KivWebOriginPolicy().isTrusted(url);
    if (trusted)
        return true;
    const QString line = QStringLiteral("%1: refused %2 for untrusted page %3")
                             .arg(QLatin1String(metaObject()->className()), QLatin1String(request),
                                 url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo));
    // Client notices to a page that is not ours are routine; calls from one are not.
    if (pageCall)
        qCWarning(lcKivWeb).noquote() << line;
    else
        qCInfo(lcKivWeb).noquote() << line;
    return false;
}

void KivWebBridge::sendStatisticData(const QString &module, const QString &log)
{
    if (!pageTrusted("sendStatisticData"))
        return;
    qCInfo(lcKivWeb).noquote() << "sendStatisticData module:" << module << "log:" << log;
}

void KivWebBridge::pageLoadFinished()
{
    if (KivWebViewInterface *view = viewInterface(); view && pageTrusted("pageLoadFinished"))
        view->i_pageLoadFinished();
}

void KivWebBridge::runJavaScript(const QString &scriptSource)
{
    runWrappedJavaScript(KivUtils::catchedJs(scriptSource));
}

void KivWebBridge::runWrappedJavaScript(const QString &wrappedScript)
{
    KivWebViewInterface *view = viewInterface();
    if (!view || !pageTrusted("script", false))
        return;
    view->i_runJavaScript(wrappedScript);
}

void KivWebBridge::refreshPageRecieved()
{
    if (KivWebViewInterface *view = viewInterface(); view && pageTrusted("refreshPageRecieved"))
        view->i_refreshPageReceived();
}

void KivWebBridge::runJavaScriptFunc(const QString &functionName, const QString &param)
{
    // Both parts are inserted as script text, so param must already be a valid argument: "show"
    // with {"id":5} runs show({"id":5}).
    runJavaScript(QStringLiteral("%1(%2)").arg(functionName, param));
}
