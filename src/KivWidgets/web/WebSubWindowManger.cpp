/*
 * Keeps three maps from keys to widgets, filled and emptied together by the add and remove calls.
 * The values are QPointers, so the registry owns no widget and an entry turns null when its widget
 * is destroyed.
 */
#include "WebSubWindowManger.h"

#include "WebSubWindow.h"

namespace {

// "page?id=1" gives "page"; a URL without "?" is returned whole.
QString urlPrefix(const QString &url)
{
    return url.section(QLatin1Char('?'), 0, 0);
}

} // namespace

WebSubWindowManger *WebSubWindowManger::m_instance = nullptr;

WebSubWindowManger *WebSubWindowManger::instance()
{
    if (!m_instance)
        m_instance = new WebSubWindowManger(nullptr);
    return m_instance;
}

WebSubWindowManger::WebSubWindowManger(QObject *parent) : QObject(parent) { }

// Later entries replace earlier ones: after "page?a=1" and "page?a=2" both are found by whole URL,
// but the prefix "page" leads to the second.
void WebSubWindowManger::addWebSubWindow(const QString &url, QWidget *widget, const QString &id)
{
    m_byUrl.insert(url, widget);
    m_byPrefix.insert(urlPrefix(url), widget);
    if (!id.isEmpty())
        m_byId.insert(id, widget);
}

void WebSubWindowManger::removeWebSubWindow(const QString &url, const QString &id)
{
    m_byUrl.remove(url);
    m_byPrefix.remove(urlPrefix(url));
    if (!id.isEmpty())
        m_byId.remove(id);
}

QPointer<QWidget> WebSubWindowManger::getWebSubWindow(const QString &url, bool prefixOnly, const QString &id)
{
    if (!id.isEmpty())
        return m_byId.value(id);
    if (prefixOnly)
        return m_byPrefix.value(urlPrefix(url));
    return m_byUrl.value(url);
}

void WebSubWindowManger::closeAllClassroomWebSubWindow()
{
    // The loop runs on a copy, as closing a window may change the map.
    const QList<QPointer<QWidget>> widgets = m_byUrl.values();
    for (const QPointer<QWidget> &widget : widgets) {
        auto *window = qobject_cast<WebSubWindow *>(widget.data());
        if (window && window->theme() == KivWebView::ThemeClassroom)
            window->close();
    }
}

void WebSubWindowManger::closeAllWindow()
{
    const QList<QPointer<QWidget>> widgets = m_byUrl.values();
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            widget->close();
    }
}
