/*
 * Wraps a QtWebEngine page and connects it to the client in both directions. Settings become
 * engine attributes or scripts, which installScripts() puts into each new document. Reports come
 * back as console lines that start with a per-page token; CefEnginePage hands them to
 * handleConsoleMessage(), and handleScriptReport() turns them into signals. Synthetic input is
 * copied and sent to the view's render widget, and is dropped when there is none. Downloads are
 * cancelled in the engine and passed on as a signal.
 */
#include "QCefWebPage.h"

#include "QCefWebPage_p.h"
#include "QCefWebView.h"

#include "KivUtilsWeb.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QTouchDevice>
#include <QUuid>
#include <QWebChannel>
#include <QWebEngineDownloadItem>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWheelEvent>

namespace {

// Clears itself when the profile is destroyed, after which defaultProfile() falls back to the
// QtWebEngine one.
QPointer<QWebEngineProfile> g_defaultProfile;

const QString kReportScriptName = QStringLiteral("kiv-report");
const QString kChannelGateName = QStringLiteral("kiv-channel-gate");
const QString kClientDataName = QStringLiteral("kiv-client-data");

QWebEngineScript makeScript(const QString &name, const QString &source, QWebEngineScript::ScriptWorldId world)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    // Creation time puts the script ahead of the page's own scripts, and running in subframes
    // extends this to iframes; the channel gate relies on both.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(true);
    return script;
}

// Scripts are identified by name, so repeated calls do not pile up copies. An empty source only
// removes the old script, which is how the channel gate is switched off. A document that is
// already loaded keeps what was injected into it.
void replaceScript(QWebEngineScriptCollection &scripts, const QWebEngineScript &script)
{
    const QList<QWebEngineScript> old = scripts.findScripts(script.name());
    for (const QWebEngineScript &s : old)
        scripts.remove(s);
    if (!script.sourceCode().isEmpty())
        scripts.insert(script);
}

// Turns text into a quoted JavaScript string literal. QJsonDocument takes only arrays and objects,
// so the text is wrapped in an array and the two brackets are cut off again: a"b becomes ["a\"b"]
// and then "a\"b". Empty text gives a pair of quotes, so the result can be placed in a script as
// it is.
QString jsonText(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QTouchDevice *syntheticTouchDevice()
{
    // Built on first use and kept until the process ends, since touch events hold only a pointer
    // to their device.
    static QTouchDevice *device = [] {
        auto *d = new QTouchDevice;
        d->setType(QTouchDevice::TouchScreen);
        d->setName(QStringLiteral("kiv-synthetic-touch"));
        return d;
    }();
    return device;
}

} // namespace

CefEnginePage::CefEnginePage(QCefWebPage *owner, QWebEngineProfile *profile)
    : QWebEnginePage(profile, owner)
    , m_owner(owner)
{
}

void CefEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                             int lineNumber, const QString &sourceID)
{
    m_owner->handleConsoleMessage(int(level), message, lineNumber, sourceID);
}

// The engine loads the link into whichever page is returned: this page itself, a catcher that
// passes the address to the system, or none, which drops the request. The catcher is needed
// because the address is not known yet at this point.
QWebEnginePage *CefEnginePage::createWindow(WebWindowType)
{
    switch (m_owner->openLinkPolicy()) {
    case QCefWebPage::OpenLinkInSelf:
        return this;
    case QCefWebPage::OpenLinkInSystemBrowser:
        return new CefLinkCatcherPage(m_owner, profile());
    case QCefWebPage::OpenLinkIgnore:
        break;
    }
    return nullptr;
}

QStringList CefEnginePage::chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                                       const QStringList &acceptedMimeTypes)
{
    // With neither callback set, the engine's own chooser is used. One callback is enough to
    // switch to the dialogs below; without a getter the start folder is empty.
    if (!m_owner->m_getLastSavePath && !m_owner->m_setLastSavePath)
        return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
    const QString folder = m_owner->m_getLastSavePath ? m_owner->m_getLastSavePath() : QString();
    QWidget *parent = m_owner->view();
    QStringList chosen;
    if (mode == QWebEnginePage::FileSelectOpenMultiple)
        chosen = QFileDialog::getOpenFileNames(parent, QString(), folder);
    else {
        const QString one = QFileDialog::getOpenFileName(parent, QString(), folder);
        if (!one.isEmpty())
            chosen << one;
    }
    // A cancelled dialog leaves the remembered folder alone. Otherwise the folder of the first
    // file is stored, so /home/a/pic.png gives /home/a.
    if (!chosen.isEmpty() && m_owner->m_setLastSavePath)
        m_owner->m_setLastSavePath(QFileInfo(chosen.constFirst()).absolutePath());
    return chosen;
}

CefLinkCatcherPage::CefLinkCatcherPage(QCefWebPage *owner, QWebEngineProfile *profile)
    : QWebEnginePage(profile, owner)
    , m_owner(owner)
{
}

// The first navigation brings the address that createWindow() could not see. Only web and mail
// addresses reach the desktop; other schemes could start arbitrary local handlers, so they are
// just logged. Returning false keeps the catcher from loading anything.
bool CefLinkCatcherPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
    else
        qWarning() << "QCefWebPage: refused to open" << KivUtils::loggableAddress(url) << "outside the client";
    // The engine is still inside a call on this page, so deletion has to wait for the event loop.
    deleteLater();
    return false;
}

QCefWebPage::QCefWebPage(QCefWebView *view, QWebEngineProfile *profile)
    : QObject(view)
    , m_view(view)
    , m_reportToken(QStringLiteral("kiv:") + QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char(':'))
{
    QWebEngineProfile *p = profile ? profile : defaultProfile();
    m_page = new CefEnginePage(this, p);
    m_channel = new QWebChannel(this);
    m_page->setWebChannel(m_channel);

    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        // The loading state goes out first, here and on finish, so listeners of the second signal
        // already know it.
        emitLoadingState(true);
        emit loadStarted();
    });
    connect(m_page, &QWebEnginePage::loadProgress, this, &QCefWebPage::loadProgress);
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        emitLoadingState(false);
        emit loadFinished(ok);
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, &QCefWebPage::titleChanged);
    connect(m_page, &QWebEnginePage::urlChanged, this, &QCefWebPage::urlChanged);
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        if (m_page->settings()->testAttribute(QWebEngineSettings::FullScreenSupportEnabled))
            request.accept();
        else
            request.reject();
    });
    // The profile announces the downloads of all its pages, so the slot has to pick out the ones
    // of this page.
    connect(p, &QWebEngineProfile::downloadRequested, this, &QCefWebPage::onDownloadRequested);
    // Runs before any load can be started, so the first document already gets the scripts.
    installScripts();
}

QCefWebPage::~QCefWebPage()
{
    // The engine page must go before the channel it reports to.
    delete m_page;
    m_page = nullptr;
}

void QCefWebPage::setDefaultProfile(QWebEngineProfile *profile)
{
    g_defaultProfile = profile;
}

QWebEngineProfile *QCefWebPage::defaultProfile()
{
    return g_defaultProfile ? g_defaultProfile.data() : QWebEngineProfile::defaultProfile();
}

QCefWebView *QCefWebPage::view() const
{
    return m_view;
}

QWebChannel *QCefWebPage::webChannel() const
{
    return m_channel;
}

QWebEnginePage *QCefWebPage::enginePage() const
{
    return m_page;
}

void QCefWebPage::runJavaScript(const QString &script)
{
    m_page->runJavaScript(script);
}

void QCefWebPage::load(const QUrl &url, const QString &html)
{
    if (html.isEmpty())
        m_page->load(url);
    else
        m_page->setHtml(html, url);
}

void QCefWebPage::reload()
{
    m_page->triggerAction(QWebEnginePage::Reload);
}

QUrl QCefWebPage::url() const
{
    return m_page->url();
}

QString QCefWebPage::title() const
{
    return m_page->title();
}

QAction *QCefWebPage::action(WebAction action) const
{
    // The cast relies on both enums having equal numbers; a new WebAction entry must keep to the
    // engine's values.
    return m_page->action(QWebEnginePage::WebAction(action));
}

void QCefWebPage::setWebChannelAllowList(const QStringList &entries)
{
    if (entries == m_channelAllowList)
        return;
    m_channelAllowList = entries;
    // The new list takes effect with the next document; frames already loaded keep or lack their
    // transport as before.
    installScripts();
}

QStringList QCefWebPage::webChannelAllowList() const
{
    return m_channelAllowList;
}

void QCefWebPage::setOpenLinkPolicy(OpenLinkPolicy policy)
{
    m_openLinkPolicy = policy;
}

QCefWebPage::OpenLinkPolicy QCefWebPage::openLinkPolicy() const
{
    return m_openLinkPolicy;
}

void QCefWebPage::setJavaScriptOutputEnabled(bool enabled)
{
    m_javaScriptOutput = enabled;
}

void QCefWebPage::setUrlVisibleInErrorPage(bool visible)
{
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, visible);
}

void QCefWebPage::setAllowHandleMousePress(bool allow)
{
    m_allowMousePress = allow;
}

void QCefWebPage::SetAudioFlag(unsigned int flag)
{
    m_page->setAudioMuted(flag == 0);
}

void QCefWebPage::setEnableFullScreen(bool enable)
{
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, enable);
}

void QCefWebPage::setUndoEnabled(bool enable)
{
    m_page->action(QWebEnginePage::Undo)->setVisible(enable);
    m_page->action(QWebEnginePage::Redo)->setVisible(enable);
}

void QCefWebPage::setBackgroundColor(const QColor &color)
{
    m_page->setBackgroundColor(color);
}

void QCefWebPage::setRadius(double xRadius, double yRadius)
{
    m_xRadius = qMax(0.0, xRadius);
    m_yRadius = qMax(0.0, yRadius);
    applyRadius();
}

// The mask is computed from the view's present size and pixel ratio, so it has to be applied again
// when either changes.
void QCefWebPage::applyRadius()
{
    if (!m_view)
        return;
    // Without a radius the mask is removed altogether, which gives back the plain rectangle.
    if (m_xRadius <= 0 && m_yRadius <= 0) {
        m_view->clearMask();
        return;
    }
    // Masks use logical pixels while the radii are device pixels: a radius of 12 at a ratio of 1.5
    // becomes 8.
    const qreal ratio = m_view->devicePixelRatioF();
    QPainterPath path;
    path.addRoundedRect(QRectF(m_view->rect()), m_xRadius / ratio, m_yRadius / ratio);
    m_view->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void QCefWebPage::setAllowFind(bool allow, FindPositionFunction position)
{
    // Stored before the early returns, so a repeated call can change the placement of an existing
    // bar.
    m_findPosition = std::move(position);
    if (!allow) {
        // Deleting the bar also clears the guarded pointer, so allowing find again builds a new
        // one. The empty search removes the highlights left in the page.
        delete m_findBar;
        m_page->findText(QString());
        return;
    }
    if (m_findBar || !m_view)
        return;
    m_findBar = new QLineEdit(m_view);
    m_findBar->setObjectName(QStringLiteral("cefFindBar"));
    m_findBar->setClearButtonEnabled(true);
    m_findBar->hide();
    // Each edit searches at once, and emptying the field ends the search. Return repeats the same
    // text, which moves on to the next match.
    connect(m_findBar, &QLineEdit::textChanged, this, [this](const QString &text) { m_page->findText(text); });
    connect(m_findBar, &QLineEdit::returnPressed, this, [this] { m_page->findText(m_findBar->text()); });
}

void QCefWebPage::updateFindPosition()
{
    if (m_findBar && m_view && m_findPosition)
        m_findBar->move(m_findPosition(m_view->size()));
}

void QCefWebPage::triggerFind()
{
    if (!m_findBar)
        return;
    // Placed anew on each call, since the view may have been resized while the bar was hidden.
    // Selecting the old text lets typing replace it.
    updateFindPosition();
    m_findBar->show();
    m_findBar->raise();
    m_findBar->setFocus();
    m_findBar->selectAll();
}

// Sends one touch event made of all given points. True means the event was sent, not that the page
// used it; an empty list or a missing render widget gives false.
bool QCefWebPage::pushTouchEvent(unsigned long, const QList<QTouchEvent::TouchPoint> &touchPoints)
{
    QWidget *target = m_view ? m_view->renderPage() : nullptr;
    if (!target || touchPoints.isEmpty())
        return false;
    Qt::TouchPointStates states;
    bool allPressed = true;
    bool allReleased = true;
    for (const QTouchEvent::TouchPoint &p : touchPoints) {
        states |= p.state();
        allPressed = allPressed && p.state() == Qt::TouchPointPressed;
        allReleased = allReleased && p.state() == Qt::TouchPointReleased;
    }
    // A sequence begins only when all points are newly pressed and ends only when all are
    // released. A second finger going down beside a resting one is therefore an update, with both
    // states set in the mask.
    const QEvent::Type type = allPressed ? QEvent::TouchBegin : allReleased ? QEvent::TouchEnd : QEvent::TouchUpdate;
    QTouchEvent event(type, syntheticTouchDevice(), QGuiApplication::keyboardModifiers(), states, touchPoints);
    event.setTarget(target);
    QCoreApplication::sendEvent(target, &event);
    return true;
}

// The position is relative to the render widget. The same deltas serve as pixel and angle delta;
// in angle terms 120 is one notch of a common mouse wheel.
void QCefWebPage::onScroll(const QPointF &position, int dx, int dy)
{
    QWidget *target = m_view ? m_view->renderPage() : nullptr;
    if (!target)
        return;
    QWheelEvent event(position, target->mapToGlobal(position.toPoint()), QPoint(dx, dy), QPoint(dx, dy),
                      Qt::NoButton, QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

// Tells whether the last focus report came from an editable element; false until the first one
// arrives.
bool QCefWebPage::isValidInput() const
{
    return m_validInput;
}

// True while something is connected to popupContextMenu.
bool QCefWebPage::contextMenuWanted() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&QCefWebPage::popupContextMenu));
}

// Delivery is synchronous, which is why callers can pass events that live on their stack.
void QCefWebPage::deliverInput(QEvent *event)
{
    QWidget *target = m_view ? m_view->renderPage() : nullptr;
    if (target)
        QCoreApplication::sendEvent(target, event);
}

void QCefWebPage::mousePressEvent(QMouseEvent *event)
{
    if (m_allowMousePress)
        deliverMouse(event);
}

// Releases ignore the press switch, so a button pressed before presses were turned off still comes
// up in the page.
void QCefWebPage::mouseReleaseEvent(QMouseEvent *event)
{
    deliverMouse(event);
}

void QCefWebPage::mouseMoveEvent(QMouseEvent *event)
{
    deliverMouse(event);
}

// Sends a copy, so the accepted flag of the caller's event stays untouched. The source is marked
// as synthesized by the application, which receivers can query.
void QCefWebPage::deliverMouse(QMouseEvent *event)
{
    QMouseEvent copy(event->type(), event->localPos(), event->windowPos(), event->screenPos(), event->button(),
                     event->buttons(), event->modifiers(), Qt::MouseEventSynthesizedByApplication);
    deliverInput(&copy);
}

void QCefWebPage::keyPressEvent(QKeyEvent *event)
{
    deliverKey(event);
}

void QCefWebPage::keyReleaseEvent(QKeyEvent *event)
{
    deliverKey(event);
}

// The native codes are carried over along with the Qt key, because the engine uses them too when
// it builds its own key event.
void QCefWebPage::deliverKey(QKeyEvent *event)
{
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                   event->nativeModifiers(), event->text(), event->isAutoRepeat(), ushort(event->count()));
    deliverInput(&copy);
}

void QCefWebPage::wheelEvent(QWheelEvent *event)
{
    // A turn as a mouse wheel gives it: the page drops a wheel that only ends
    // a scroll phase, which is what a replayed packet carries.
    QWheelEvent copy(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                     event->buttons(), event->modifiers(), Qt::NoScrollPhase, event->inverted(), event->source());
    deliverInput(&copy);
}

void QCefWebPage::inputMethodEvent(QInputMethodEvent *event)
{
    QInputMethodEvent copy(*event);
    deliverInput(&copy);
}

// Reaches only documents created later; updateStaticCdnList() also changes the one on display.
void QCefWebPage::setStaticCdnList(const std::string &cdnList)
{
    m_staticCdnList = QString::fromStdString(cdnList);
    installScripts();
}

void QCefWebPage::updateStaticCdnList(const std::string &cdnList)
{
    setStaticCdnList(cdnList);
    // Runs in the main frame only; subframes see the new value when they load again.
    m_page->runJavaScript(clientDataScript());
}

void QCefWebPage::setUserIdTransport(const std::string &userId)
{
    m_userId = QString::fromStdString(userId);
    // Both steps are needed: the installed script covers future documents, the direct run covers
    // the current one.
    installScripts();
    m_page->runJavaScript(clientDataScript());
}

void QCefWebPage::setSetLastSavePathCallback(SetLastSavePathCallback callback)
{
    m_setLastSavePath = std::move(callback);
}

void QCefWebPage::setGetLastSavePathCallback(GetLastSavePathCallback callback)
{
    m_getLastSavePath = std::move(callback);
}

QString QCefWebPage::clientDataScript() const
{
    return CefPageScripts::clientDataScript(jsonText(m_staticCdnList), jsonText(m_userId));
}

// Rebuilds all three scripts from the current members. The sources are plain text snapshots, so a
// setter has to store its value before calling this, and a changed value has no effect until it
// does. Running it again is harmless because scripts are replaced by name.
void QCefWebPage::installScripts()
{
    QWebEngineScriptCollection &scripts = m_page->scripts();
    replaceScript(scripts, makeScript(kReportScriptName, CefPageScripts::reportScript(m_reportToken),
                                      QWebEngineScript::ApplicationWorld));
    replaceScript(scripts, makeScript(kChannelGateName,
                                      m_channelAllowList.isEmpty()
                                          ? QString()
                                          : CefPageScripts::channelGateScript(m_channelAllowList),
                                      QWebEngineScript::MainWorld));
    replaceScript(scripts, makeScript(kClientDataName, clientDataScript(), QWebEngineScript::MainWorld));
}

void QCefWebPage::emitLoadingState(bool loading)
{
    emit loadingStateChanged(loading, m_page->history()->canGoBack(), m_page->history()->canGoForward());
}

// Lines with the token are taken as reports and never logged, whatever the output setting; the
// rest are logged only while output is enabled.
void QCefWebPage::handleConsoleMessage(int level, const QString &message, int line, const QString &source)
{
    if (message.startsWith(m_reportToken)) {
        handleScriptReport(message.mid(m_reportToken.size()));
        return;
    }
    if (m_javaScriptOutput)
        qInfo().noquote() << "[web console]" << level << source + QLatin1Char(':') + QString::number(line) << message;
}

// A report is a JSON array with its kind first, such as ["input",true]. Text that does not parse
// gives an empty array, whose kind is an empty string, so it is ignored like any unknown kind.
void QCefWebPage::handleScriptReport(const QString &report)
{
    const QJsonArray values = QJsonDocument::fromJson(report.toUtf8()).array();
    const QString kind = values.at(0).toString();
    if (kind == QLatin1String("context")) {
        emit renderContextCreated();
    } else if (kind == QLatin1String("input")) {
        const bool valid = values.at(1).toBool();
        // Signals only real changes. Going from one text field to another still gives two, because
        // focus leaving reports false before the new field reports true.
        if (valid != m_validInput) {
            m_validInput = valid;
            emit validInputChanged(valid);
        }
    } else if (kind == QLatin1String("resource")) {
        // Missing entries turn into empty strings, and a missing status into -1.
        emit loadResourceError(values.at(1).toString(), values.at(2).toString(), values.at(3).toInt(-1),
                               values.at(4).toString());
    }
}

void QCefWebPage::onDownloadRequested(QWebEngineDownloadItem *download)
{
    if (!download || download->page() != m_page)
        return;
    // Address and name are read before the download is cancelled; the client then fetches the file
    // itself from the signal.
    const QString url = download->url().toString(QUrl::FullyEncoded);
    const QString name = download->suggestedFileName();
    download->cancel();
    emit triggerDownload(url, name);
}
