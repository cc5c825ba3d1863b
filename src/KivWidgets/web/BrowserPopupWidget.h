#pragma once

#include "kivwidgets_global.h"

#include <QString>
#include <QWidget>

class BrowserPopupWebBridge;
class KivWebView;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class WaitingSpinnerWidget;

// A frameless 1200 x 800 window showing one page with a title: a white title
// strip with the window buttons, a spinner while loading and a load-failed
// page with a reload button. The page also gets "myBrowserPopupWidget".
class KIVWIDGETS_EXPORT BrowserPopupWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLoadCheckMs = 500;
    static constexpr int kLoadingTimeoutMs = 300000;
    static constexpr int kFailedPageRetryMs = 1000;
    static constexpr int kTitleHeight = 48;

    explicit BrowserPopupWidget(QWidget *parent = nullptr);
    ~BrowserPopupWidget() override;

    void initUrl(const QString &url, const QString &title);
    void setTitle(const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onShowMaximized();
    void onShowMinimized();
    void onCloseWidget();
    void onLoadFinished(bool ok);
    void onClickedReloadBtn();

private:
    void initUi();
    QWidget *createWebPage();
    QWidget *createLoadFailedPage();
    void initToolbar();
    void updateMaxButtonStyle(bool maximized);
    void placeToolbar();
    void checkLoadResult();
    void startLoading(const QString &text, QWidget *parent);
    void stopLoading();

    bool m_loadOk = true;
    QString m_title;
    QTimer *m_loadCheckTimer = nullptr;
    KivWebView *m_webView = nullptr;
    BrowserPopupWebBridge *m_bridge = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_toolbar = nullptr;
    QPushButton *m_maxButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_loadFailedContent = nullptr;
    WaitingSpinnerWidget *m_spinner = nullptr;
    QTimer *m_loadingTimer = nullptr;
};
