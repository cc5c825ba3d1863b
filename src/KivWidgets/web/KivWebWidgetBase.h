#pragma once

#include "kivwidgets_global.h"

#include <QFrame>
#include <QString>

#include <memory>

class KivWebBridge;
class KivWebView;
class QFramePrivate;
class QPushButton;

// A frame holding one web view, one bridge published to its page under a
// name the caller chooses, and an optional close button that shows when the
// page is slow to load.
class KIVWIDGETS_EXPORT KivWebWidgetBase : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kCloseButtonDelayMs = 1000;

    KivWebWidgetBase();
    KivWebWidgetBase(QWidget *parent, Qt::WindowFlags flags);
    ~KivWebWidgetBase() override;

    // Builds the view, the bridge and the close button, then loads the page. Call once.
    virtual void init(const QString &url, const QString &bridgeName);
    // Only before init: whether init creates the close button.
    void setCloseButtonEnable(bool enable);
    void setCloseButtonVisible(bool visible);
    void setWebCornerRadius(int radius);

signals:
    void sigPageLoadFinish();
    void sigClose();

protected:
    KivWebWidgetBase(QFramePrivate &dd, QWidget *parent, Qt::WindowFlags flags);

    virtual std::shared_ptr<KivWebBridge> createWebBridge();
    void createCloseButton();
    void resizeEvent(QResizeEvent *event) override;

    KivWebView *m_webView = nullptr;
    std::shared_ptr<KivWebBridge> m_bridge;
    bool m_closeButtonEnabled = false;
    bool m_pageLoaded = false;
    int m_webCornerRadius = 0;
    QPushButton *m_closeButton = nullptr;
};
