/*
 * Joins a Chromium page to the client: it publishes a GlobalWebBridge on the page's web channel,
 * relays page signals to the interface's helper, and routes downloads, touch input, menus and
 * scrolling to client services. load admits a local page's folder and refreshes the channel's
 * allow list before the browser starts. Readiness has two halves, webLoadFinish and
 * nativeLoadFinish; loadFinish tells the page once both are in, or without waiting for a view
 * built as always loaded. A separate flag, set by pageLoadFinished, serves the refresh cycle.
 */
#include "KivWebView.h"

#include "ClassroomControlCenter.h"
#include "CoreEngine.h"
#include "FileTransferState.h"
#include "GlobalWebBridge.h"
#include "KivLogging_p.h"
#include "KivMenuEx.h"
#include "KivSettings.h"
#include "KivTouch.h"
#include "KivUtilsWeb.h"
#include "PageFileSaver.h"
#include "basic/TrId.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWebChannel>

#include <string>

// Counts views built, not views alive: the destructor leaves it alone, so the id in the load log
// is not reused.
int KivWebView::s_count = 0;

namespace {

const QString kWidgetObjectName = QStringLiteral("widget");

// Untranslated ids carry no place marker, and arg() would warn about it.
QString withArg(QString text, const QString &value)
{
    return text.contains(QLatin1String("%1")) ? text.arg(value) : text;
}

} // namespace

// Only the last ending counts, so "a.tar.gz" gives "gz". A numeric ending, as in "notes.12", is
// taken as part of the name and gives no suffix.
QString kivDownloadSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() || KivUtils::isNumber(suffix) ? QString() : suffix;
}

QString kivDownloadFilter(const QString &fileName)
{
    return kivDownloadFilter(fileName, trId("ID_XFiles"), trId("ID_AllFiles"));
}

// For "a.pdf" with the texts "%1 files" and "All files" the result is "pdf files (*.pdf);;All
// files (*)". Without a suffix both entries use the pattern "*".
QString kivDownloadFilter(const QString &fileName, const QString &filesText, const QString &allFilesText)
{
    const QString suffix = kivDownloadSuffix(fileName);
    const QString pattern = suffix.isEmpty() ? QStringLiteral(" (*)") : QStringLiteral(" (*.%1)").arg(suffix);
    return withArg(filesText, suffix) + pattern + QStringLiteral(";;") + withArg(allFilesText, suffix)
        + QStringLiteral(" (*)");
}

QString kivAskDownloadPath(QWidget *parent, const QString &fileName, const QString &caption, const QString &filesText,
    const QString &allFilesText)
{
    KivSettings *settings = KivSettings::instance();
    const QString folder = settings->getSaveAsFilesPath();
    // The folder may have been removed since it was stored; it is made again so that the dialog
    // can open there.
    QDir().mkpath(folder);
    const QString proposed = KivUtils::handleSameFileName(folder + QLatin1Char('/') + fileName, false);
    const QString path
        = QFileDialog::getSaveFileName(parent, caption, proposed, kivDownloadFilter(fileName, filesText, allFilesText));
    if (path.isEmpty())
        return QString();
    // Stored only after a path was picked, so a cancelled dialog leaves the remembered folder as
    // it was.
    settings->setSaveAsFilesPath(QFileInfo(path).absolutePath());
    return PageFileSaver::withExpectedSuffix(path, kivDownloadSuffix(fileName));
}

KivWebView::KivWebView(QWidget *parent, bool b1, bool alwaysLoaded, bool b3, bool b4, int n)
    : QCefWebView(parent, b1, b3, b4, n), KivWebViewInterface(nullptr),
      m_instanceNumber(s_count++), m_captionWindowNames { QStringLiteral("MainWindowWindow"),
          QStringLiteral("ClouddiskTopWidgetClassWindow"), QStringLiteral("LMSWebWindowClassWindow"),
          QStringLiteral("WebSubWindowClassWindow"), QStringLiteral("ExamSubWidgetWindow") },
      m_alwaysLoaded(alwaysLoaded)
{
    KivWebPageInterfaceSignalHelper *helper = getSignalHelper();
    QCefWebPage *page = webPage();
    // Address changes reach the helper by way of this view's own signal, which is connected to the
    // page further down; the load signals go to it directly.
    connect(this, &KivWebView::urlChanged, helper, &KivWebPageInterfaceSignalHelper::urlChanged);
    connect(page, &QCefWebPage::loadStarted, helper, &KivWebPageInterfaceSignalHelper::loadStarted);
    connect(page, &QCefWebPage::loadProgress, helper, &KivWebPageInterfaceSignalHelper::loadProgress);
    connect(page, &QCefWebPage::loadFinished, helper, &KivWebPageInterfaceSignalHelper::loadFinished);
    connect(page, &QCefWebPage::loadingStateChanged, helper, &KivWebPageInterfaceSignalHelper::loadingStateChanged);

    connect(helper, &KivWebPageInterfaceSignalHelper::onGestureHScroll, this, &KivWebView::onGestureHScroll);
    connect(helper, &KivWebPageInterfaceSignalHelper::onGestureVScroll, this, &KivWebView::onGestureVScroll);
    connect(helper, &KivWebPageInterfaceSignalHelper::postMessage, this, &KivWebView::handlePageMessage);

    connect(ClassroomControlCenter::instance(), &ClassroomControlCenter::signalAuxiliaryCameraPhotoFinished, this,
        &KivWebView::onCameraPhoto);
    m_cameraTimer = new QTimer(this);
    m_cameraTimer->setSingleShot(true);
    connect(m_cameraTimer, &QTimer::timeout, this, &KivWebView::onCameraPhotoTimeout);

    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setInterval(kReloadTimeoutMs);
    m_reloadTimer->setSingleShot(true);

    if (KivEngine::LoginObject *login = KivEngine::CoreEngine::instance()->loginObject()) {
        page->setStaticCdnList(login->prepareStaicCdnListForJs());
        // The id is read on each call rather than once, so the signalLoginOK handler below passes
        // on the user who has just logged in.
        const auto userId = [] { return std::to_string(KivEngine::CoreEngine::instance()->currentUserId()); };
        page->setUserIdTransport(userId());
        connect(login, &KivEngine::LoginObject::signalClouddiskOK, page,
            [page, login] { page->updateStaticCdnList(login->prepareStaicCdnListForJs()); });
        connect(login, &KivEngine::LoginObject::signalLoginOK, page,
            [page, userId] { page->setUserIdTransport(userId()); });
    }
    connect(m_reloadTimer, &QTimer::timeout, this, &KivWebView::reload);

    // These callbacks capture nothing, so they do not depend on this view being alive when the
    // page calls them.
    page->setSetLastSavePathCallback([](const QString &path) { KivSettings::instance()->setUploadFilesPath(path); });
    page->setGetLastSavePathCallback([] { return KivSettings::instance()->getUploadFilesPath(); });

    // Must be set before registerObject below, which publishes the bridge through it.
    m_webChannel = page->webChannel();
    connect(page, &QCefWebPage::titleChanged, this, &KivWebView::titleChanged);
    connect(page, &QCefWebPage::urlChanged, this, &KivWebView::urlChanged);
    connect(page, &QCefWebPage::popupContextMenu, this, &KivWebView::onPopupContextMenu);

    m_bridge = new GlobalWebBridge(this, this);
    registerObject(m_bridge, kWidgetObjectName);

    connect(page, &QCefWebPage::validInputChanged, this, [this](bool valid) {
        if (valid)
            KivTouch::instance()->onEnterWebEdit(renderPage());
        else
            KivTouch::instance()->onLeaveWebEdit();
    });

    // Chromium makes its render widget with the first document, so the filter follows it.
    renderPage()->installEventFilter(this);
    connect(page, &QCefWebPage::loadStarted, this, [this] {
        // Installing the same filter again moves it rather than doubling it, so a render widget
        // kept across loads still reports each event once.
        renderPage()->installEventFilter(this);
        // Hosts and settings may have changed since the last load.
        applyChannelAllowList();
    });
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    // Replies still kept for the previous document are not for the new one.
    connect(page, &QCefWebPage::renderContextCreated, m_bridge, &GlobalWebBridge::dropPendingReplies);
    // Queued, so the loadFinish message is posted after dropPendingReplies has run; sent earlier,
    // it could be dropped with the old document's replies.
    connect(page, &QCefWebPage::renderContextCreated, this, &KivWebView::loadFinish, Qt::QueuedConnection);
    connect(page, &QCefWebPage::triggerDownload, this, &KivWebView::onTriggerDownload);
    applyChannelAllowList();
}

KivWebView::~KivWebView()
{
    disconnect(getSignalHelper(), nullptr, this, nullptr);
    // The page outlives this part of the view; nothing it sends may reach it.
    disconnect(webPage(), nullptr, this, nullptr);
    // qApp is null when the view is destroyed after the application object.
    if (qApp)
        qApp->removeEventFilter(this);
}

KivWebView::Theme KivWebView::theme() const
{
    return m_theme;
}

void KivWebView::setTheme(Theme theme)
{
    m_theme = theme;
    if (m_bridge)
        m_bridge->setInClassroom(theme == ThemeClassroom);
}

void KivWebView::registerObject(KivWebBridge *bridge, const QString &name)
{
    if (!bridge)
        return;
    // The global bridge passes on the callJs signals of the other bridges. It is left out itself,
    // since a signal connected to itself would repeat without end, and UniqueConnection keeps a
    // bridge registered twice from sending each call twice.
    if (bridge != m_bridge && m_bridge)
        connect(bridge, &KivWebBridge::callJs, m_bridge, &KivWebBridge::callJs, Qt::UniqueConnection);
    m_webChannel->registerObject(name, bridge);
}

void KivWebView::deregisterObject(KivWebBridge *bridge)
{
    if (bridge)
        m_webChannel->deregisterObject(bridge);
}

QCefWebPage *KivWebView::webPage() const
{
    return page();
}

GlobalWebBridge *KivWebView::globalBridge() const
{
    return m_bridge;
}

void KivWebView::setCourseId(const QString &courseId)
{
    if (m_bridge)
        m_bridge->setCourseId(courseId);
    m_courseId = courseId;
}

QString KivWebView::getCourseId() const
{
    return m_courseId;
}

void KivWebView::setSchoolId(const QString &schoolId)
{
    m_schoolId = schoolId;
    // Each call makes a new pod with the course id held at this moment; holders of the previous
    // pod keep the old values.
    if (m_bridge)
        m_bridge->setContextPod(QSharedPointer<BridgeContextPod>::create(m_schoolId, m_courseId));
}

void KivWebView::setWebStatusAndData(int status, quint64 currentStudentId, const QJsonObject &webData)
{
    m_webStatus = status;
    m_currentStudentId = currentStudentId;
    m_webData = webData;
}

void KivWebView::setSaveFileName(const QString &fileName)
{
    if (m_bridge)
        m_bridge->setSaveFileName(fileName);
}

void KivWebView::setSceneOverride(int scene)
{
    m_sceneOverride = scene;
}

void KivWebView::setWebParentWidget(QWidget *widget)
{
    m_webParentWidget = widget;
}

void KivWebView::setAllowHandleMousePress(bool allow)
{
    webPage()->setAllowHandleMousePress(allow);
}

void KivWebView::clearCache() { }

void KivWebView::reload()
{
    if (webPage())
        webPage()->reload();
}

void KivWebView::load(const QUrl &url, const QString &html)
{
    // The folder has to be admitted and the list sent before the load starts, or the page could
    // ask for the channel while its address is still refused. Loading "/app/index.html" admits
    // "/app" and everything below it; a web address adds nothing here.
    m_originPolicy.allowLocalPage(url);
    applyChannelAllowList();
    QCefWebView::load(url, html);
}

bool KivWebView::isTrustedPage() const
{
    // Judges the address shown now, not the one the host loaded, so the answer changes when a link
    // leads elsewhere.
    return m_originPolicy.isTrusted(url());
}

void KivWebView::applyChannelAllowList()
{
    // The list is a snapshot of the policy, so it must be sent again when folders or origins may
    // have changed; load and the loadStarted handler do that.
    webPage()->setWebChannelAllowList(m_originPolicy.channelAllowList());
}

void KivWebView::onMessageForPostMessage(
    const QString &cbId, const QString &data, const QString &type, bool escape, const QString &logTag)
{
    if (m_bridge)
        m_bridge->onMessageForPostMessage(cbId, data, type, escape, logTag);
}

void KivWebView::onMessageForPostMessage(
    const QString &cbId, const QJsonObject &data, const QString &type, bool escape, const QString &logTag)
{
    if (m_bridge)
        m_bridge->onMessageForPostMessage(cbId, data, type, escape, logTag);
}

void KivWebView::callJsToOpenFile(int pageIndex, int fileIndex)
{
    if (m_bridge)
        m_bridge->callJsToOpenFile(pageIndex, fileIndex);
}

void KivWebView::callJsToSwitchTab(const QString &tab)
{
    if (m_bridge)
        m_bridge->callJsToSwitchTab(tab);
}

void KivWebView::callCommonJs(const QString &json)
{
    // The text goes into the script unquoted and must be a complete JavaScript value: {"a":1}
    // becomes window.widget.onMessage({"a":1}). The bridge adds the error wrapper and refuses
    // pages the policy does not accept.
    if (m_bridge)
        m_bridge->runJavaScript(QStringLiteral("window.widget.onMessage(%1)").arg(json));
}

bool KivWebView::isLoadFinish() const
{
    return m_alwaysLoaded || (m_pageLoadFinished && m_nativeLoadFinished);
}

void KivWebView::loadFinish()
{
    // Called from both halves and for each new script context, so the first of the two halves to
    // arrive normally stops here. A view built as always loaded passes on each call and can send
    // the message several times.
    if (!isLoadFinish() || !m_bridge)
        return;
    qCInfo(lcKivWeb) << "loadFinish";
    m_bridge->onMessageForPostMessage(QJsonObject { { QStringLiteral("type"), QStringLiteral("loadFinish") } });
}

void KivWebView::webLoadFinish()
{
    m_pageLoadFinished = true;
    loadFinish();
    // From here on loadFileFromUrl sends directly instead of storing the address.
    m_pageReady = true;
    if (!m_pendingDownloadUrl.isEmpty()) {
        const QString url = m_pendingDownloadUrl;
        // Emptied before sending, so a nested call finds nothing pending and the address is not
        // sent twice.
        m_pendingDownloadUrl.clear();
        sendLoadData(url);
    }
    emit signalWebLoadFinished();
}

void KivWebView::nativeLoadFinish()
{
    m_nativeLoadFinished = true;
    loadFinish();
}

// Before the page is ready only the latest address is kept: a second call replaces the first, and
// webLoadFinish sends what is left. An empty address is ignored and does not clear a waiting one.
void KivWebView::loadFileFromUrl(const QString &url)
{
    if (url.isEmpty())
        return;
    if (m_pageReady)
        sendLoadData(url);
    else
        m_pendingDownloadUrl = url;
}

void KivWebView::sendLoadData(const QString &url)
{
    onMessageForPostMessage(
        QString(), QJsonObject { { QStringLiteral("downloadUrl"), url } }, QStringLiteral("basicCapacity_loadData"));
}

// Makes later addresses wait for the next webLoadFinish and forgets the one still waiting. The two
// load halves keep their values, so isLoadFinish does not change.
void KivWebView::resetZpkxPending()
{
    m_pageReady = false;
    m_pendingDownloadUrl.clear();
}

// Tells whether the page has reported pageLoadFinished since the last reset or refresh request. It
// is independent of isLoadFinish, which combines the page's and the client's halves.
bool KivWebView::isLoadedFinished() const
{
    return m_loadedFinished;
}

void KivWebView::resetLoadedFinishedFlag()
{
    m_loadedFinished = false;
}

void KivWebView::pageLoadFinished()
{
    qCInfo(lcKivWeb).noquote() << QStringLiteral("--------------- %1   id:%2 load finish")
                                      .arg(KivUtils::loggableAddress(url()), QString::number(m_instanceNumber));
    m_loadedFinished = true;
    emit signalPageLoadFinished();
}

// Asks the page to refresh itself and starts the reload timer as a fallback. If
// refreshPageReceived does not stop the timer within kReloadTimeoutMs, the whole page is reloaded.
// The script is wrapped, so a page without kivClientAPI only logs an error and is then reloaded by
// the timer. A repeated request starts the wait again.
void KivWebView::tellWebToRefreshPage()
{
    m_loadedFinished = false;
    webPage()->runJavaScript(KivUtils::catchedJs(QStringLiteral("window.kivClientAPI.callback('refreshPage')")));
    m_reloadTimer->start();
}

void KivWebView::refreshPageReceived()
{
    m_reloadTimer->stop();
}

void KivWebView::captureNonClientArea(int height, const QString &objectName)
{
    // Caption events go to the windows of the application, not to this view, so the filter has to
    // sit on the application object. It then sees every event there, and eventFilter must sort out
    // the foreign ones early.
    if (qApp)
        qApp->installEventFilter(this);
    m_captionHeight = height;
    // Names are those of window handles: Qt names the handle of a top-level widget after its
    // object name plus "Window", so a widget "MainWindow" is listed as "MainWindowWindow".
    if (!objectName.isEmpty())
        m_captionWindowNames.insert(objectName);
}

QSet<QString> KivWebView::captionWindowNames() const
{
    return m_captionWindowNames;
}

int KivWebView::captionHeight() const
{
    return m_captionHeight;
}

// Serves two filters at once. Events of the render widget keep the touch keyboard in step with the
// focus; events of listed windows are turned into ordinary mouse events for the page when they
// concern the caption strip, so that page content drawn there can be used with the mouse. The
// original event goes on to the base class in both cases.
bool KivWebView::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *render = renderPage();
    if (watched == render) {
        // Focus matters only while an input field of the page is active; validInputChanged covers
        // the field gaining or losing that state while the focus stays.
        if (webPage()->isValidInput()) {
            if (event->type() == QEvent::FocusOut)
                KivTouch::instance()->onLeaveWebEdit();
            else if (event->type() == QEvent::FocusIn)
                KivTouch::instance()->onEnterWebEdit(render);
        }
        return QCefWebView::eventFilter(watched, event);
    }

    const QEvent::Type type = event->type();
    const bool nonClient = type == QEvent::NonClientAreaMouseMove || type == QEvent::NonClientAreaMouseButtonPress
        || type == QEvent::NonClientAreaMouseButtonRelease || type == QEvent::NonClientAreaMouseButtonDblClick;
    // Lets through only mouse events of a listed window while the render widget's window is
    // active. This must come before the cast below, which is valid for these event types alone.
    if ((!nonClient && type != QEvent::MouseButtonRelease) || !watched
        || !m_captionWindowNames.contains(watched->objectName()) || !render->isActiveWindow()
        || !(type == QEvent::MouseButtonRelease ? isVisible() : render->isVisible()))
        return QCefWebView::eventFilter(watched, event);

    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint point = mapFromGlobal(mouse->globalPos());
    const QRect strip(geometry().left(), geometry().top(), width(), m_captionHeight);
    QEvent::Type repost = QEvent::None;
    if (nonClient) {
        // A release is let through outside the strip too if the press began inside it; otherwise
        // the page would keep a button pressed that the user has let go.
        if (!strip.contains(point) && !(type == QEvent::NonClientAreaMouseButtonRelease && m_captionPressed))
            return QCefWebView::eventFilter(watched, event);
        switch (type) {
        case QEvent::NonClientAreaMouseButtonPress:
            m_captionPressed = true;
            repost = QEvent::MouseButtonPress;
            break;
        case QEvent::NonClientAreaMouseButtonRelease:
            m_captionPressed = false;
            repost = QEvent::MouseButtonRelease;
            break;
        case QEvent::NonClientAreaMouseMove:
            repost = QEvent::MouseMove;
            break;
        default:
            m_captionPressed = false;
            repost = QEvent::MouseButtonDblClick;
            break;
        }
    } else if (m_captionPressed) {
        // The button went down in the caption but came up in the client area, so it arrives as a
        // plain release. Clearing the flag makes this happen once per press.
        m_captionPressed = false;
        repost = QEvent::MouseButtonRelease;
    }
    // postEvent takes ownership of the new event and delivers it later, outside this filter call,
    // so it must be on the heap.
    if (repost != QEvent::None)
        QCoreApplication::postEvent(render,
            new QMouseEvent(repost, point, mouse->globalPos(), mouse->button(), mouse->buttons(), mouse->modifiers()));
    return QCefWebView::eventFilter(watched, event);
}

void KivWebView::onPopupContextMenu(QMenu *menu)
{
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    QWidget *parent = menu->parentWidget();
    // Deletion waits until control returns to the outer event loop. The nested loop of exec below
    // does not trigger it, so actions owned by the old menu stay usable while the client menu is
    // open.
    menu->deleteLater();
    KivMenuEx clientMenu(m_theme == ThemeClassroom, parent);
    clientMenu.addActions(actions);
    clientMenu.exec(QCursor::pos());
}

void KivWebView::onTriggerDownload(const QString &url, const QString &suggestedName)
{
    qCInfo(lcKivWeb).noquote() << "Save File: " + KivUtils::loggableAddress(QUrl(url));
    // Without a suggestion the last part of the address path is used, decoded and without the
    // query: "/files/a%20b.pdf?v=2" gives "a b.pdf".
    const QString fileName = suggestedName.isEmpty() ? QUrl(url).fileName(QUrl::FullyDecoded) : suggestedName;
    const QString path
        = kivAskDownloadPath(this, fileName, trId("ID_SaveFile"), trId("ID_XFiles"), trId("ID_AllFiles"));
    if (path.isEmpty())
        return;
    // The view does not fetch the file itself; it hands the address and the chosen path to whoever
    // listens to this shared object.
    emit FileTransferState::instance()->signalAddDownloadFile(url, path, QString(), 0, QString(), QString());
}

void KivWebView::onGestureVScroll(int delta, bool, const QPointF &startPoint)
{
    scroll(0, delta, startPoint);
}

void KivWebView::onGestureHScroll(int delta, bool, const QPointF &startPoint)
{
    scroll(delta, 0, startPoint);
}

void KivWebView::scroll(int dx, int dy, const QPointF &startPoint)
{
    // A gesture may be reported from another thread, while the page is to be driven from the
    // view's own. The queued call enters scroll again there and passes this test; the QPointer
    // covers a view destroyed in the meantime.
    if (QThread::currentThread() != thread()) {
        QPointer<KivWebView> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, dx, dy, startPoint] {
                if (self)
                    self->scroll(dx, dy, startPoint);
            },
            Qt::QueuedConnection);
        return;
    }
    webPage()->onScroll(startPoint, dx, dy);
}

QWidget *KivWebView::i_renderPage()
{
    return renderPage();
}

QWidget *KivWebView::i_view()
{
    return this;
}

void KivWebView::i_load(const QUrl &url)
{
    load(url, QString());
}

QUrl KivWebView::i_url()
{
    return url();
}

void KivWebView::i_registerObject(const QString &name, QObject *object)
{
    auto *bridge = qobject_cast<KivWebBridge *>(object);
    // Plain objects are refused because registerObject needs the callJs signal of KivWebBridge,
    // and the page checks live in that class as well.
    if (!bridge) {
        qCWarning(lcKivWeb) << "KivWebView: only bridges can be published, not" << object;
        return;
    }
    registerObject(bridge, name);
}

void KivWebView::i_setBrowserType(eBrowserType type)
{
    // Converted by number, not by name, so both enums must keep the same values; the link policy
    // and the web actions below rely on the same match.
    SetBrowserType(QCefWebPage::eBrowserType(type));
}

void KivWebView::i_setAllowZoom(bool allow)
{
    setAllowZoom(allow);
}

void KivWebView::i_setTheme(KivWebViewInterface::Theme theme)
{
    // Matched by name, and a value other than ThemeClassroom becomes ThemeNormal.
    setTheme(theme == KivWebViewInterface::ThemeClassroom ? ThemeClassroom : ThemeNormal);
}

KivWebViewInterface::Theme KivWebView::i_theme()
{
    return m_theme == ThemeClassroom ? KivWebViewInterface::ThemeClassroom : KivWebViewInterface::ThemeNormal;
}

void KivWebView::i_setAcceptDrops(bool accept)
{
    setAcceptDrops(accept);
}

void KivWebView::i_pageLoadFinished()
{
    pageLoadFinished();
}

void KivWebView::i_refreshPageReceived()
{
    // Reached through KivWebBridge::refreshPageRecieved when the page answers
    // tellWebToRefreshPage; it stops the pending reload.
    refreshPageReceived();
}

QString KivWebView::i_getCourseId()
{
    return getCourseId();
}

bool KivWebView::i_isLoadFinished()
{
    // Answers with the combined readiness of both halves, not with the flag behind
    // isLoadedFinished.
    return isLoadFinish();
}

void KivWebView::i_webLoadFinished()
{
    webLoadFinish();
}

void KivWebView::i_setOpenLinkPolicy(OpenLinkPolicy policy)
{
    webPage()->setOpenLinkPolicy(QCefWebPage::OpenLinkPolicy(policy));
}

void KivWebView::i_setJavaScriptOutputEnabled(bool enabled)
{
    webPage()->setJavaScriptOutputEnabled(enabled);
}

void KivWebView::i_setUrlVisibleInErrorPage(bool visible)
{
    webPage()->setUrlVisibleInErrorPage(visible);
}

void KivWebView::i_runJavaScript(const QString &script)
{
    // Runs the script as given. The error wrapper and the check of the page are added by
    // KivWebBridge, so scripts for a page should go through a bridge.
    webPage()->runJavaScript(script);
}

QString KivWebView::i_title()
{
    return webPage()->title();
}

void KivWebView::i_setAllowFind(bool allow, std::function<QPoint(const QSize &)> position)
{
    webPage()->setAllowFind(allow, std::move(position));
}

void KivWebView::i_updateFindPosition()
{
    webPage()->updateFindPosition();
}

void KivWebView::i_triggerFind() const
{
    webPage()->triggerFind();
}

QAction *KivWebView::i_action(KivWebViewInterface::WebAction action)
{
    return webPage()->action(QCefWebPage::WebAction(action));
}

void KivWebView::i_setAudioFlag(unsigned int flag)
{
    webPage()->SetAudioFlag(flag);
}

void KivWebView::i_setEnableFullScreen(bool enable)
{
    webPage()->setEnableFullScreen(enable);
}

bool KivWebView::i_pushTouchEvent(unsigned long id, QList<QTouchEvent::TouchPoint> touchPoints)
{
    return webPage()->pushTouchEvent(id, touchPoints);
}
