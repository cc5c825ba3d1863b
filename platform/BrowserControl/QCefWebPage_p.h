#pragma once

#include <QPointer>
#include <QWebEnginePage>

class QCefWebPage;

// The QtWebEngine page behind a QCefWebPage: reports console output and
// navigation requests back to it.
class CefEnginePage : public QWebEnginePage
{
    Q_OBJECT

public:
    CefEnginePage(QCefWebPage *owner, QWebEngineProfile *profile);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

private:
    QCefWebPage *const m_owner;
};

// Receives the address of a link that asked for a new window, then goes away.
class CefLinkCatcherPage : public QWebEnginePage
{
    Q_OBJECT

public:
    CefLinkCatcherPage(QCefWebPage *owner, QWebEngineProfile *profile);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QPointer<QCefWebPage> m_owner;
};

namespace CefPageScripts {
// Runs in an isolated world of every frame; reports through console lines
// that start with the token, which page scripts cannot read.
QString reportScript(const QString &token);
// Runs in the page's own world before any page script; drops the web-channel
// transport of frames the allow list does not cover.
QString channelGateScript(const QStringList &allowList);
QString clientDataScript(const QString &cdnListJson, const QString &userIdJson);
} // namespace CefPageScripts
