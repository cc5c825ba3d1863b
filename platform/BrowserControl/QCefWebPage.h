#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTouchEvent>
#include <QUrl>

#include <functional>
#include <string>

class QAction;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QWebChannel;
class QWebEngineDownloadItem;
class QWebEnginePage;
class QWebEngineProfile;
class QWheelEvent;
class QCefWebView;
class CefEnginePage;

// The page of one embedded browser view: a Chromium page (QtWebEngine) with
// its web channel, the client's page settings, synthetic input and the
// signals the client listens to. Created by its QCefWebView.
class QCefWebPage : public QObject
{
    Q_OBJECT

public:
    enum eBrowserType { BrowserTypeNormal = 0, BrowserTypeOffscreen = 1 };
    Q_ENUM(eBrowserType)

    // What a link that asks for a new window does.
    enum OpenLinkPolicy { OpenLinkInSelf = 0, OpenLinkInSystemBrowser = 1, OpenLinkIgnore = 2 };
    Q_ENUM(OpenLinkPolicy)

    // Same values as QWebEnginePage::WebAction.
    enum WebAction {
        NoWebAction = -1,
        Back = 0,
        Forward,
        Stop,
        Reload,
        Cut,
        Copy,
        Paste,
        Undo,
        Redo,
        SelectAll,
        ReloadAndBypassCache,
    };
    Q_ENUM(WebAction)

    using SetLastSavePathCallback = std::function<void(const QString &path)>;
    using GetLastSavePathCallback = std::function<QString()>;
    using FindPositionFunction = std::function<QPoint(const QSize &viewSize)>;

    explicit QCefWebPage(QCefWebView *view, QWebEngineProfile *profile = nullptr);
    ~QCefWebPage() override;

    // Profile of the pages created from now on (tests use an off-the-record
    // one); the QtWebEngine default profile when none is set.
    static void setDefaultProfile(QWebEngineProfile *profile);
    static QWebEngineProfile *defaultProfile();

    QCefWebView *view() const;
    QWebChannel *webChannel() const;
    QWebEnginePage *enginePage() const;

    // Fire and forget: the result of the script is not reported.
    void runJavaScript(const QString &script);
    // An empty html loads the URL; otherwise the html is shown with the URL as its base.
    void load(const QUrl &url, const QString &html = QString());
    void reload();
    QUrl url() const;
    QString title() const;
    QAction *action(WebAction action) const;

    // Frames whose address matches no entry get no web-channel transport.
    // An entry ending in ':' is a scheme ("qrc:"), one beginning with "file:"
    // a prefix of the frame's address, any other an origin
    // ("https://host[:port]"). An empty list switches the filter off.
    void setWebChannelAllowList(const QStringList &entries);
    QStringList webChannelAllowList() const;

    void setOpenLinkPolicy(OpenLinkPolicy policy);
    OpenLinkPolicy openLinkPolicy() const;
    // Page console output goes to the log at info level while enabled.
    void setJavaScriptOutputEnabled(bool enabled);
    void setUrlVisibleInErrorPage(bool visible);
    // While false, synthetic mouse presses are not delivered to the page.
    void setAllowHandleMousePress(bool allow);
    // 0 mutes the page; any other value lets it play audio.
    void SetAudioFlag(unsigned int flag);
    void setEnableFullScreen(bool enable);
    void setUndoEnabled(bool enable);
    void setBackgroundColor(const QColor &color);
    // Rounded corners of the view, radii in device pixels.
    void setRadius(double xRadius, double yRadius);
    void setAllowFind(bool allow, FindPositionFunction position);
    void updateFindPosition();
    void triggerFind();

    bool pushTouchEvent(unsigned long id, const QList<QTouchEvent::TouchPoint> &touchPoints);
    void onScroll(const QPointF &position, int dx, int dy);
    bool isValidInput() const;

    // Synthetic input, delivered to the render page as the user's own.
    void mousePressEvent(QMouseEvent *event);
    void mouseReleaseEvent(QMouseEvent *event);
    void mouseMoveEvent(QMouseEvent *event);
    void keyPressEvent(QKeyEvent *event);
    void keyReleaseEvent(QKeyEvent *event);
    void wheelEvent(QWheelEvent *event);
    void inputMethodEvent(QInputMethodEvent *event);

    // Client data the page reads as window.kivClientData.
    void setStaticCdnList(const std::string &cdnList);
    void updateStaticCdnList(const std::string &cdnList);
    void setUserIdTransport(const std::string &userId);
    // The folder file choosers start in, and where they remember the last one.
    void setSetLastSavePathCallback(SetLastSavePathCallback callback);
    void setGetLastSavePathCallback(GetLastSavePathCallback callback);

signals:
    void loadStarted();
    void loadProgress(int progress);
    void loadFinished(bool ok);
    void loadingStateChanged(bool isLoading, bool canGoBack, bool canGoForward);
    void titleChanged(const QString &title);
    void urlChanged(const QUrl &url);
    void popupContextMenu(QMenu *menu);
    void validInputChanged(bool valid);
    void renderContextCreated();
    void triggerDownload(const QString &url, const QString &suggestedName);
    void loadResourceError(const QString &loadUrl, const QString &resourceUrl, int status, const QString &statusText);

private:
    friend class CefEnginePage;
    friend class CefEngineView;
    friend class QCefWebView;

    bool contextMenuWanted() const;
    void deliverInput(QEvent *event);
    void deliverMouse(QMouseEvent *event);
    void deliverKey(QKeyEvent *event);
    void handleScriptReport(const QString &report);
    void handleConsoleMessage(int level, const QString &message, int line, const QString &source);
    void onDownloadRequested(QWebEngineDownloadItem *download);
    void installScripts();
    void applyRadius();
    void emitLoadingState(bool loading);
    QString clientDataScript() const;

    QPointer<QCefWebView> m_view;
    CefEnginePage *m_page = nullptr;
    QWebChannel *m_channel = nullptr;
    const QString m_reportToken;
    QStringList m_channelAllowList;
    OpenLinkPolicy m_openLinkPolicy = OpenLinkInSelf;
    bool m_javaScriptOutput = false;
    bool m_allowMousePress = true;
    bool m_validInput = false;
    double m_xRadius = 0;
    double m_yRadius = 0;
    QString m_staticCdnList;
    QString m_userId;
    SetLastSavePathCallback m_setLastSavePath;
    GetLastSavePathCallback m_getLastSavePath;
    QPointer<QLineEdit> m_findBar;
    FindPositionFunction m_findPosition;
};
