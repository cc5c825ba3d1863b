/*
 * Implements the web view interface with plain fields, so that bridge code can run without a page
 * or a browser process. Scripts and load reports are recorded for a test to read back, while the
 * address and the loaded flag can be set beforehand to steer what the caller sees. The remaining
 * calls do nothing or answer with null, false or an empty value.
 */
#pragma once

#include "web/KivWebViewInterface.h"

#include <QStringList>
#include <QWidget>

// A web view without a browser: records the scripts it is asked to run and
// the load reports it gets.
class FakeWebView : public KivWebViewInterface
{
public:
    QStringList scripts;
    QUrl pageUrl = QUrl(QStringLiteral("qrc:/fake/page.html"));
    // Starts as true, so callers see a finished page unless a test clears it first; no method here
    // changes it.
    bool loaded = true;
    int pageLoadFinishedCalls = 0;
    int refreshReceivedCalls = 0;
    int webLoadFinishedCalls = 0;

    QWidget *i_renderPage() override { return nullptr; }
    QWidget *i_view() override { return nullptr; }
    // Only the address changes: loaded stays as it is and none of the counters moves.
    void i_load(const QUrl &url) override { pageUrl = url; }
    QUrl i_url() override { return pageUrl; }
    void i_registerObject(const QString &, QObject *) override {}
    void i_setBrowserType(eBrowserType) override {}
    void i_setAllowZoom(bool) override {}
    void i_setTheme(Theme theme) override { m_theme = theme; }
    Theme i_theme() override { return m_theme; }
    void i_setAcceptDrops(bool) override {}
    void i_pageLoadFinished() override { ++pageLoadFinishedCalls; }
    void i_refreshPageReceived() override { ++refreshReceivedCalls; }
    QString i_getCourseId() override { return QString(); }
    bool i_isLoadFinished() override { return loaded; }
    void i_webLoadFinished() override { ++webLoadFinishedCalls; }
    void i_setOpenLinkPolicy(OpenLinkPolicy) override {}
    void i_setJavaScriptOutputEnabled(bool) override {}
    void i_setUrlVisibleInErrorPage(bool) override {}
    // Scripts are kept in call order and never run, so no result or callback comes back from a
    // page.
    void i_runJavaScript(const QString &script) override { scripts.append(script); }
    QString i_title() override { return QString(); }
    void i_setAllowFind(bool, std::function<QPoint(const QSize &)>) override {}
    void i_updateFindPosition() override {}
    void i_triggerFind() const override {}
    QAction *i_action(WebAction) override { return nullptr; }
    void i_setAudioFlag(unsigned int) override {}
    void i_setEnableFullScreen(bool) override {}
    bool i_pushTouchEvent(unsigned long, QList<QTouchEvent::TouchPoint>) override { return false; }

private:
    Theme m_theme = ThemeClassroom;
};
