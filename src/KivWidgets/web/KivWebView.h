#pragma once

#include "kivwidgets_global.h"

#include "KivWebOriginPolicy.h"
#include "KivWebViewInterface.h"
#include "QCefWebView.h"

#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

class GlobalWebBridge;
class KivWebBridge;
class QMenu;
class QImage;
class QTimer;
class QWebChannel;

// One picture a page asked for: captured or chosen, then uploaded as PNG.
struct ScreenshotRequest {
    qint64 id = 0;
    int type = 0;
    QString uploadUrl;
};

// The client's embedded browser widget. It publishes its GlobalWebBridge to
// the page as "widget", tracks whether the page counts as loaded (replies
// wait for that), re-posts caption-strip clicks into the page, shows the
// client's context menu and hands downloads to the client's transfer list.
class KIVWIDGETS_EXPORT KivWebView : public QCefWebView, public KivWebViewInterface
{
    Q_OBJECT

public:
    enum Theme { ThemeNormal = 0, ThemeClassroom = 1 };
    Q_ENUM(Theme)
    enum HideTypeSnapshot { HideWebPage = 1, HideClassroom = 2 };
    Q_ENUM(HideTypeSnapshot)

    static int s_count;
    static constexpr int kReloadTimeoutMs = 1000;
    static constexpr int kDefaultCaptionHeight = 60;

    explicit KivWebView(QWidget *parent = nullptr, bool b1 = true, bool alwaysLoaded = true, bool b3 = false,
        bool b4 = false, int n = 30);
    ~KivWebView() override;

    Theme theme() const;
    void setTheme(Theme theme);

    void registerObject(KivWebBridge *bridge, const QString &name);
    void deregisterObject(KivWebBridge *bridge);
    QCefWebPage *webPage() const;
    GlobalWebBridge *globalBridge() const;

    void setCourseId(const QString &courseId);
    QString getCourseId() const;
    void setSchoolId(const QString &schoolId);
    void setWebStatusAndData(int status, quint64 currentStudentId, const QJsonObject &webData);
    void setSaveFileName(const QString &fileName);
    void setSceneOverride(int scene);
    void setWebParentWidget(QWidget *widget);
    void setAllowHandleMousePress(bool allow);
    static void clearCache();
    void reload();

    // A local page loaded here makes its folder trusted (see KivWebOriginPolicy).
    void load(const QUrl &url, const QString &html = QString()) override;
    bool isTrustedPage() const;

    void onMessageForPostMessage(const QString &cbId, const QString &data, const QString &type, bool escape = true,
        const QString &logTag = QString());
    void onMessageForPostMessage(const QString &cbId, const QJsonObject &data, const QString &type, bool escape = true,
        const QString &logTag = QString());
    void callJsToOpenFile(int pageIndex, int fileIndex);
    void callJsToSwitchTab(const QString &tab);
    // Runs window.widget.onMessage(json) with the text as a script expression.
    void callCommonJs(const QString &json);

    bool isLoadFinish() const;
    void loadFinish();
    void webLoadFinish();
    void nativeLoadFinish();
    void loadFileFromUrl(const QString &url);
    void resetZpkxPending();
    bool isLoadedFinished() const;
    void resetLoadedFinishedFlag();
    void tellWebToRefreshPage();
    void refreshPageReceived();
    void captureNonClientArea(int height, const QString &objectName);
    QSet<QString> captionWindowNames() const;
    int captionHeight() const;

    // KivWebViewInterface
    QWidget *i_renderPage() override;
    QWidget *i_view() override;
    void i_load(const QUrl &url) override;
    QUrl i_url() override;
    void i_registerObject(const QString &name, QObject *object) override;
    void i_setBrowserType(eBrowserType type) override;
    void i_setAllowZoom(bool allow) override;
    void i_setTheme(KivWebViewInterface::Theme theme) override;
    KivWebViewInterface::Theme i_theme() override;
    void i_setAcceptDrops(bool accept) override;
    void i_pageLoadFinished() override;
    void i_refreshPageReceived() override;
    QString i_getCourseId() override;
    bool i_isLoadFinished() override;
    void i_webLoadFinished() override;
    void i_setOpenLinkPolicy(OpenLinkPolicy policy) override;
    void i_setJavaScriptOutputEnabled(bool enabled) override;
    void i_setUrlVisibleInErrorPage(bool visible) override;
    void i_runJavaScript(const QString &script) override;
    QString i_title() override;
    void i_setAllowFind(bool allow, std::function<QPoint(const QSize &)> position) override;
    void i_updateFindPosition() override;
    void i_triggerFind() const override;
    QAction *i_action(KivWebViewInterface::WebAction action) override;
    void i_setAudioFlag(unsigned int flag) override;
    void i_setEnableFullScreen(bool enable) override;
    bool i_pushTouchEvent(unsigned long id, QList<QTouchEvent::TouchPoint> touchPoints) override;

signals:
    void urlChanged(const QUrl &url);
    void titleChanged(const QString &title);
    void signalPageLoadFinished();
    // A page message the view does not serve; answer it with onMessageForPostMessage(cbId, ...).
    void postMessage(const QString &type, const QString &id, const QString &data, const QString &cbId = QString());
    void signalWebLoadFinished();
    void signalHideWebViewBySnapshot(KivWebView::HideTypeSnapshot type);
    void signalShowWebViewBySnapshot(KivWebView::HideTypeSnapshot type);

public slots:
    void pageLoadFinished();
    void onGestureVScroll(int delta, bool isBegin, const QPointF &startPoint);
    void onGestureHScroll(int delta, bool isBegin, const QPointF &startPoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onPopupContextMenu(QMenu *menu);
    void onTriggerDownload(const QString &url, const QString &suggestedName);
    void onInsertPictureGrabFinished(const QPixmap &pixmap);

private:
    void handlePageMessage(const QString &type, const QString &id, const QString &data, const QString &cbId);
    void handleGetInfo(const QString &id, const QJsonObject &data);
    void handleSendTrophy(const QString &id, const QJsonObject &data);
    void processNextScreenshotRequest();
    void startScreenGrab();
    void runFileStep();
    void onCameraPhoto(QObject *requester, const QPixmap &photo);
    void onCameraPhotoTimeout();
    // Encodes the picture as PNG off the GUI thread, then uploads it; with
    // advanceQueue the next request starts once the upload has.
    void encodeAndUpload(const ScreenshotRequest &request, const QImage &image, bool advanceQueue);
    void uploadToPresignedUrl(qint64 id, const QString &url, const QByteArray &data);
    void replyPicture(qint64 id, const QString &message);
    void sendLoadData(const QString &url);
    void applyChannelAllowList();
    void scroll(int dx, int dy, const QPointF &startPoint);

    QString m_courseId;
    QString m_schoolId;
    QWebChannel *m_webChannel = nullptr;
    GlobalWebBridge *m_bridge = nullptr;
    bool m_loadedFinished = false;
    Theme m_theme = ThemeClassroom;
    int m_captionHeight = kDefaultCaptionHeight;
    bool m_captionPressed = false;
    const int m_instanceNumber;
    QTimer *m_reloadTimer = nullptr;
    QSet<QString> m_captionWindowNames;
    const bool m_alwaysLoaded;
    bool m_pageLoadFinished = false;
    bool m_nativeLoadFinished = false;
    QJsonObject m_webData;
    int m_webStatus = 0;
    quint64 m_currentStudentId = 0;
    bool m_pageReady = false;
    QString m_pendingDownloadUrl;
    int m_sceneOverride = -1;
    QPointer<QWidget> m_webParentWidget;
    KivWebOriginPolicy m_originPolicy;
    QList<ScreenshotRequest> m_screenshotQueue;
    bool m_screenshotBusy = false;
    int m_captureTypeInProgress = -1;
    QTimer *m_cameraTimer = nullptr;
    // Photos still to come for requests that timed out; they are dropped.
    int m_latePhotosOwed = 0;
};

// The save dialog's filter for a download: "<ID_XFiles> (*.suffix);;<ID_AllFiles> (*)",
// without a suffix pattern when the name has none or a numeric one.
KIVWIDGETS_AUTOTEST_EXPORT QString kivDownloadFilter(const QString &fileName);
// The same with the two texts given ("%1" in them stands for the suffix).
KIVWIDGETS_AUTOTEST_EXPORT QString kivDownloadFilter(
    const QString &fileName, const QString &filesText, const QString &allFilesText);
// Asks where a download of fileName goes: the save dialog with the caption and
// that filter, a fresh name in the save-as folder proposed. Remembers the
// folder, appends the expected suffix (PageFileSaver::withExpectedSuffix);
// empty when cancelled.
KIVWIDGETS_AUTOTEST_EXPORT QString kivAskDownloadPath(QWidget *parent, const QString &fileName,
    const QString &caption, const QString &filesText, const QString &allFilesText);
KIVWIDGETS_AUTOTEST_EXPORT QString kivDownloadSuffix(const QString &fileName);
