#pragma once

#include "kivwidgets_global.h"

#include "GlobalWebBridge.h"

#include <QSize>
#include <QString>

#include <functional>

class KivWebView;

// The page object of a web sub-window: the whole page API of the global
// bridge plus closing, maximising and resizing the window and handing data
// back to its opener. Only trusted pages are answered.
class KIVWIDGETS_EXPORT WebSubWindowBridge : public GlobalWebBridge
{
    Q_OBJECT

public:
    WebSubWindowBridge(KivWebView *view, QObject *parent);

    // Used when the parent is no WebSubWindow.
    void setCloseWindwoFunc(std::function<void()> func);
    void setSetCbKeyDataFunc(std::function<void(QString)> func);

public slots:
    void closeWindow();
    void changeMaximizedState();
    bool isMaximized();
    void setCbKeyData(const QString &cbData);
    // {"size": "W*H"}; the window never grows past its screen's available area.
    void changeWindowSize(const QString &requestData);
    void downloadFiles(const QString &fileInfos) override;

private:
    std::function<void()> m_closeWindowFunc;
    std::function<void(QString)> m_setCbKeyDataFunc;
};

// The size a page asked for with the text W*H: 740 by 600 unless the text
// splits at "*" into more than one part; numbers that are none count 0.
KIVWIDGETS_AUTOTEST_EXPORT QSize webSubWindowSize(const QString &sizeText);

// The available area of the widget's screen (of the primary screen while it
// has none): what pages and configurations ask for stays within it.
KIVWIDGETS_AUTOTEST_EXPORT QSize availableScreenSize(const QWidget *widget);
// The value bounded to minimum..maximum; a change is logged as
// "web sub-window: <what> <value> clamped to <result>".
KIVWIDGETS_AUTOTEST_EXPORT int clampedWindowNumber(const char *what, int value, int minimum, int maximum);
// Each side bounded to smallest..the available side, logged the same way.
KIVWIDGETS_AUTOTEST_EXPORT QSize clampedWindowSize(
    const char *what, const QSize &size, const QSize &available, int smallest = 1);
