/*
 * Carries a page's window requests to the WebSubWindow that is the bridge's QObject parent, which
 * each slot finds again by qobject_cast. With a parent of another type, closing and handing back
 * data go to the stored callbacks instead, while maximising and resizing do nothing. These slots
 * ask pageTrusted, under their own name, before they touch the window. A size request runs through
 * the free functions: text to size, then bounded to the screen.
 */
#include "WebSubWindowBridge.h"

#include "KivBaseUtils.h"
#include "KivLogging_p.h"
#include "KivWebView.h"
#include "WebSubWindow.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

// Sides can come out zero or negative, so callers bound the result: "800*x" gives 800 by 0. Parts
// after the second are ignored.
QSize webSubWindowSize(const QString &sizeText)
{
    const QStringList parts = sizeText.split(QLatin1Char('*'));
    if (parts.size() < 2)
        return QSize(WebSubWindow::kDefaultWidth, WebSubWindow::kDefaultHeight);
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

QSize availableScreenSize(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(WebSubWindow::kDefaultWidth, WebSubWindow::kDefaultHeight);
    return screen->availableGeometry().size();
}

int clampedWindowNumber(const char *what, int value, int minimum, int maximum)
{
    // The upper bound is raised to the minimum when it lies below it, so the minimum wins: with
    // minimum 10 and maximum 5 each value becomes 10.
    const int bounded = qBound(minimum, value, qMax(minimum, maximum));
    if (bounded != value)
        qCWarning(lcKivWeb).noquote()
            << QStringLiteral("web sub-window: %1 %2 clamped to %3").arg(QLatin1String(what)).arg(value).arg(bounded);
    return bounded;
}

QSize clampedWindowSize(const char *what, const QSize &size, const QSize &available, int smallest)
{
    // With smallest 1 on a 1920 by 1040 area, a request of 3000 by 0 becomes 1920 by 1.
    const QSize bounded(qBound(smallest, size.width(), qMax(smallest, available.width())),
        qBound(smallest, size.height(), qMax(smallest, available.height())));
    if (bounded != size)
        qCWarning(lcKivWeb).noquote() << QStringLiteral("web sub-window: %1 %2x%3 clamped to %4x%5")
                                             .arg(QLatin1String(what))
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(bounded.width())
                                             .arg(bounded.height());
    return bounded;
}

// The parent is more than an owner: it decides which window the slots act on.
WebSubWindowBridge::WebSubWindowBridge(KivWebView *view, QObject *parent) : GlobalWebBridge(view, nullptr)
{
    setParent(parent);
}

void WebSubWindowBridge::setCloseWindwoFunc(std::function<void()> func)
{
    m_closeWindowFunc = std::move(func);
}

void WebSubWindowBridge::setSetCbKeyDataFunc(std::function<void(QString)> func)
{
    m_setCbKeyDataFunc = std::move(func);
}

void WebSubWindowBridge::closeWindow()
{
    if (!pageTrusted("closeWindow"))
        return;
    if (auto *window = qobject_cast<WebSubWindow *>(parent()))
        window->closeWindow();
    else if (m_closeWindowFunc)
        m_closeWindowFunc();
}

void WebSubWindowBridge::changeMaximizedState()
{
    if (!pageTrusted("changeMaximizedState"))
        return;
    auto *window = qobject_cast<WebSubWindow *>(parent());
    if (!window)
        return;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

bool WebSubWindowBridge::isMaximized()
{
    if (!pageTrusted("isMaximized"))
        return false;
    auto *window = qobject_cast<WebSubWindow *>(parent());
    return window && window->isMaximized();
}

void WebSubWindowBridge::setCbKeyData(const QString &cbData)
{
    if (!pageTrusted("setCbKeyData"))
        return;
    if (auto *window = qobject_cast<WebSubWindow *>(parent()))
        window->setCbKeyData(cbData);
    else if (m_setCbKeyDataFunc)
        m_setCbKeyDataFunc(cbData);
}

void WebSubWindowBridge::changeWindowSize(const QString &requestData)
{
    if (!pageTrusted("changeWindowSize"))
        return;
    auto *window = qobject_cast<WebSubWindow *>(parent());
    const QJsonObject request = KivBaseUtils::stringToJsonObject(requestData);
    if (!window || request.isEmpty())
        return;
    // An empty request object has already left the window as it is, but an object without "size"
    // resizes it to the default. A plain number such as 800 becomes text without "*" and ends at
    // the default too.
    QString sizeText = request.value(QStringLiteral("size")).toVariant().toString();
    if (sizeText.isEmpty())
        sizeText = QStringLiteral("740*600");
    // The page chooses the size; the screen bounds it.
    window->resize(clampedWindowSize("size", webSubWindowSize(sizeText), availableScreenSize(window)));
}

void WebSubWindowBridge::downloadFiles(const QString &fileInfos)
{
    Q_UNUSED(fileInfos)
}
