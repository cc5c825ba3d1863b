#pragma once

#include "kivwidgets_global.h"

#include "KivWebView.h"

#include <QJsonObject>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

class KivWebBridge;
class QPushButton;
class QStackedLayout;
class QTextEdit;
class QTimer;
class QToolButton;

// The title bar of a web sub-window as its configuration describes it.
struct KIVWIDGETS_EXPORT WebSubWindowSettings {
    bool showTitleBar = false;
    QString title = QStringLiteral("OrVanta");
    int marginLeft = 22;
    int marginRight = 15;
    bool maxBtnVisible = true;
    bool minBtnVisible = true;
    bool closeBtnVisible = true;
    bool urlVisible = false;
};

// A frameless window showing one page, described by a JSON configuration:
// URL, size, optional title bar and URL bar, dialog behaviour, resizing and
// drops. It registers itself with WebSubWindowManger, shows itself at once
// and hands the page's data back to its opener under its cbKey.
class KIVWIDGETS_EXPORT WebSubWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLoadWatchdogMs = 3000;
    static constexpr int kDefaultWidth = 740;
    static constexpr int kDefaultHeight = 600;
    static constexpr int kDefaultTitleHeight = 36;
    static constexpr int kDefaultTitleWidthCut = 100;
    // The separator line and the URL bar under the title bar.
    static constexpr int kRowsBelowTitle = 31;
    static constexpr int kDefaultOpenLinkPolicy = 3;
    // The title text is elided to the window width less this.
    static constexpr int kTitleTextCut = 210;

    WebSubWindow(const QJsonObject &config, const QString &cbKey, KivWebView::Theme theme, QWidget *parent = nullptr);
    ~WebSubWindow() override;

    void initTitleBar();
    void initWebBridge(KivWebBridge *bridge, const QString &name);
    void addWebBridge(KivWebBridge *bridge, const QString &name);

    QString cbKey() const;
    KivWebView::Theme theme() const;
    KivWebView *webView() const;
    // Closes the window when the key is its own.
    void passiveCloseWindow(const QString &cbKey);

signals:
    void signalCbKeyData(const QString &cbKey, const QString &cbKeyData, const QString &expand);

public slots:
    void closeWindow();
    void setCbKeyData(const QString &cbKeyData);

protected:
    void loadUrl(const QString &url);
    void parseJsonData(const QJsonObject &config);
    void adjustCloseBtn();
    void adjustTitleArea();
    void updateMaxBtnState();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Margins are bounded by the available width.
    void parseTitleBar(const QJsonObject &titleBar, int availableWidth);
    void elideTitle();

    QToolButton *m_closeBtn = nullptr;
    QWidget *m_titleBar = nullptr;
    QWidget *m_titleArea = nullptr;
    QStackedLayout *m_stackedLayout = nullptr;
    KivWebView *m_webView = nullptr;
    QString m_url;
    QSize m_size;
    QSize m_minimumSize;
    bool m_dialog = false;
    bool m_stretchable = false;
    bool m_acceptDrops = false;
    int m_titleHeight = kDefaultTitleHeight;
    int m_titleWidthCut = kDefaultTitleWidthCut;
    QMargins m_titleMargins { 0, 0, 180, 0 };
    QString m_expand;
    const QString m_cbKey;
    const KivWebView::Theme m_theme;
    QString m_cbKeyData;
    bool m_pageLoaded = false;
    QTimer *m_loadTimer = nullptr;
    WebSubWindowSettings m_settings;
    QTextEdit *m_urlBar = nullptr;
    QTextEdit *m_titleText = nullptr;
    QPushButton *m_maxBtn = nullptr;
};
