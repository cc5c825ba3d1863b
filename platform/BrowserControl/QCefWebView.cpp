#include "QCefWebView.h"

#include "QCefWebPage_p.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

// Hands the page's context menu to the client instead of showing it.
class CefEngineView : public QWebEngineView
{
public:
    CefEngineView(QCefWebView *owner)
        : QWebEngineView(owner)
        , m_owner(owner)
    {
    }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu *menu = page()->createStandardContextMenu();
        QCefWebPage *page = m_owner->page();
        if (!page->contextMenuWanted()) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
            return;
        }
        emit page->popupContextMenu(menu);
    }

private:
    QCefWebView *const m_owner;
};

QCefWebView::QCefWebView(QWidget *parent, bool allowClipboard, bool transparent, bool hideScrollBars, int frameRate)
    : QWidget(parent)
    , m_frameRate(frameRate)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_engineView = new CefEngineView(this);
    layout->addWidget(m_engineView);
    m_page = new QCefWebPage(this);
    m_engineView->setPage(m_page->enginePage());
    QWebEngineSettings *settings = m_page->enginePage()->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, allowClipboard);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, allowClipboard);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, !hideScrollBars);
    if (transparent)
        m_page->setBackgroundColor(Qt::transparent);
    connect(m_page->enginePage(), &QWebEnginePage::loadStarted, this, [this] {
        if (!m_allowZoom)
            m_page->enginePage()->setZoomFactor(1.0);
    });
}

QCefWebView::~QCefWebView()
{
    // The page goes first so that the engine view never shows a dead page.
    m_engineView->setPage(nullptr);
    delete m_page;
    m_page = nullptr;
}

QCefWebPage *QCefWebView::page() const
{
    return m_page;
}

QWidget *QCefWebView::renderPage() const
{
    QWidget *proxy = m_engineView->focusProxy();
    return proxy ? proxy : m_engineView;
}

QUrl QCefWebView::url() const
{
    return m_page->url();
}

void QCefWebView::load(const QUrl &url, const QString &html)
{
    m_page->load(url, html);
}

QAction *QCefWebView::pageAction(QCefWebPage::WebAction action) const
{
    return m_page->action(action);
}

void QCefWebView::setAllowZoom(bool allow)
{
    m_allowZoom = allow;
    if (!allow)
        m_page->enginePage()->setZoomFactor(1.0);
}

bool QCefWebView::allowZoom() const
{
    return m_allowZoom;
}

void QCefWebView::setEnableFullScreen(bool enable)
{
    m_page->setEnableFullScreen(enable);
}

void QCefWebView::SetBrowserType(QCefWebPage::eBrowserType type)
{
    m_browserType = type;
}

QCefWebPage::eBrowserType QCefWebView::browserType() const
{
    return m_browserType;
}

int QCefWebView::frameRate() const
{
    return m_frameRate;
}

void QCefWebView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_page->applyRadius();
    m_page->updateFindPosition();
}
