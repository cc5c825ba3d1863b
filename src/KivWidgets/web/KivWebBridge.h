#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class KivWebView;
class KivWebViewInterface;
class QWidget;

// What a view shares with its bridges about the page's context.
struct KIVWIDGETS_EXPORT BridgeContextPod {
    BridgeContextPod() = default;
    BridgeContextPod(const QString &schoolId, const QString &courseId);

    QString schoolId;
    QString courseId;
};

// Base of every object published to a page on its web channel. Calls from a
// page the view does not trust are refused, and scripts are not run in such
// a page.
class KIVWIDGETS_EXPORT KivWebBridge : public QObject
{
    Q_OBJECT

public:
    explicit KivWebBridge(KivWebViewInterface *view = nullptr, QObject *parent = nullptr);
    ~KivWebBridge() override;

    void setContextPod(QSharedPointer<BridgeContextPod> pod);

signals:
    void callJs(const QString &functionName, const QString &paramInJson);
    void signalCloseSubWindow(const QString &cbKey);
    void sigClose();

public slots:
    void sendStatisticData(const QString &module, const QString &log);
    void pageLoadFinished();
    void runJavaScript(const QString &scriptSource);
    void refreshPageRecieved();

protected:
    virtual QSharedPointer<BridgeContextPod> getContextPod() const;
    void runJavaScriptFunc(const QString &functionName, const QString &param);
    // runJavaScript for a script that KivUtils::catchedJs already wrapped.
    void runWrappedJavaScript(const QString &wrappedScript);
    // The view interface while its view lives, else null.
    KivWebViewInterface *viewInterface() const;
    KivWebView *kivView() const;
    // Whether the page now in the view is one the client answers; a refusal
    // is logged, as a warning when the page itself asked.
    bool pageTrusted(const char *request, bool pageCall = true) const;

private:
    KivWebViewInterface *const m_viewInterface;
    QPointer<QWidget> m_viewWidget;
    const bool m_tracksViewWidget;
    QPointer<KivWebView> m_view;
    QSharedPointer<BridgeContextPod> m_contextPod;
};
