#pragma once

#include "kivwidgets_global.h"

#include "QCefWebPage.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTouchEvent>
#include <QUrl>

#include <functional>
#include <memory>

class QAction;
class QWidget;

// Carries the signals of a KivWebViewInterface, which is no QObject.
class KIVWIDGETS_EXPORT KivWebPageInterfaceSignalHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void urlChanged(const QUrl &url);
    void loadStarted();
    void loadProgress(int progress);
    void loadFinished(bool ok);
    void loadingStateChanged(bool isLoading, bool canGoBack, bool canGoForward);
    void onGestureHScroll(int delta, bool isBegin, const QPointF &startPoint);
    void onGestureVScroll(int delta, bool isBegin, const QPointF &startPoint);
    // cbId is the page's callback id, for the answer.
    void postMessage(const QString &type, const QString &id, const QString &data, const QString &cbId = QString());
    void renderPageAdded();
};

// The web view as the host and the bridges see it, whatever browser is behind it.
class KIVWIDGETS_EXPORT KivWebViewInterface
{
public:
    // Only 1, the classroom look, is told apart from the others, which the
    // fixed underlying type keeps valid values.
    enum Theme : int { ThemeNormal = 0, ThemeClassroom = 1 };
    enum eBrowserType {
        BrowserTypeNormal = QCefWebPage::BrowserTypeNormal,
        BrowserTypeOffscreen = QCefWebPage::BrowserTypeOffscreen,
    };
    enum OpenLinkPolicy {
        OpenLinkInSelf = QCefWebPage::OpenLinkInSelf,
        OpenLinkInSystemBrowser = QCefWebPage::OpenLinkInSystemBrowser,
        OpenLinkIgnore = QCefWebPage::OpenLinkIgnore,
    };
    enum WebAction {
        NoWebAction = QCefWebPage::NoWebAction,
        Back = QCefWebPage::Back,
        Forward = QCefWebPage::Forward,
        Stop = QCefWebPage::Stop,
        Reload = QCefWebPage::Reload,
        Cut = QCefWebPage::Cut,
        Copy = QCefWebPage::Copy,
        Paste = QCefWebPage::Paste,
        Undo = QCefWebPage::Undo,
        Redo = QCefWebPage::Redo,
        SelectAll = QCefWebPage::SelectAll,
        ReloadAndBypassCache = QCefWebPage::ReloadAndBypassCache,
    };

    // Without a parent the helper is shared by this interface and its copies
    // and goes with the last of them.
    explicit KivWebViewInterface(QObject *parent = nullptr);
    KivWebViewInterface(const KivWebViewInterface &other);
    KivWebViewInterface &operator=(const KivWebViewInterface &other);
    virtual ~KivWebViewInterface();

    KivWebPageInterfaceSignalHelper *getSignalHelper() const;

    virtual QWidget *i_renderPage() = 0;
    virtual QWidget *i_view() = 0;
    virtual void i_load(const QUrl &url) = 0;
    virtual QUrl i_url() = 0;
    virtual void i_registerObject(const QString &name, QObject *object) = 0;
    virtual void i_setBrowserType(eBrowserType type) = 0;
    virtual void i_setAllowZoom(bool allow) = 0;
    virtual void i_setTheme(Theme theme) = 0;
    virtual Theme i_theme() = 0;
    virtual void i_setAcceptDrops(bool accept) = 0;
    virtual void i_pageLoadFinished() = 0;
    virtual void i_refreshPageReceived() = 0;
    virtual QString i_getCourseId() = 0;
    virtual bool i_isLoadFinished() = 0;
    virtual void i_webLoadFinished() = 0;
    virtual void i_setOpenLinkPolicy(OpenLinkPolicy policy) = 0;
    virtual void i_setJavaScriptOutputEnabled(bool enabled) = 0;
    virtual void i_setUrlVisibleInErrorPage(bool visible) = 0;
    virtual void i_runJavaScript(const QString &script) = 0;
    virtual QString i_title() = 0;
    virtual void i_setAllowFind(bool allow, std::function<QPoint(const QSize &)> position) = 0;
    virtual void i_updateFindPosition() = 0;
    virtual void i_triggerFind() const = 0;
    virtual QAction *i_action(WebAction action) = 0;
    virtual void i_setAudioFlag(unsigned int flag) = 0;
    virtual void i_setEnableFullScreen(bool enable) = 0;
    virtual bool i_pushTouchEvent(unsigned long id, QList<QTouchEvent::TouchPoint> touchPoints) = 0;

private:
    QPointer<KivWebPageInterfaceSignalHelper> m_signalHelper;
    std::shared_ptr<KivWebPageInterfaceSignalHelper> m_ownedHelper;
};
