#pragma once

#include "QCefWebPage.h"

#include <QUrl>
#include <QWidget>

class QAction;
class QWebEngineProfile;
class CefEngineView;

// The embedded browser widget: a Chromium view (QtWebEngine) with its page.
class QCefWebView : public QWidget
{
    Q_OBJECT

public:
    // allowClipboard lets scripts read and write the clipboard; transparent
    // gives the page a transparent background; hideScrollBars hides the
    // page's scroll bars; frameRate is the highest repaint rate asked for
    // (the engine paces its own frames, so it is only kept).
    explicit QCefWebView(QWidget *parent = nullptr, bool allowClipboard = true, bool transparent = false,
                         bool hideScrollBars = false, int frameRate = 30);
    ~QCefWebView() override;

    QCefWebPage *page() const;
    // The child that takes input and focus; the engine view until Chromium
    // has created its render widget.
    QWidget *renderPage() const;
    QUrl url() const;
    // An empty html loads the URL; otherwise the html is shown with the URL as its base.
    virtual void load(const QUrl &url, const QString &html = QString());
    QAction *pageAction(QCefWebPage::WebAction action) const;
    void setAllowZoom(bool allow);
    bool allowZoom() const;
    void setEnableFullScreen(bool enable);
    void SetBrowserType(QCefWebPage::eBrowserType type);
    QCefWebPage::eBrowserType browserType() const;
    int frameRate() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class CefEngineView;

    CefEngineView *m_engineView = nullptr;
    QCefWebPage *m_page = nullptr;
    QCefWebPage::eBrowserType m_browserType = QCefWebPage::BrowserTypeNormal;
    bool m_allowZoom = true;
    int m_frameRate = 30;
};
