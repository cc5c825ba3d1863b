#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ScreenshotMenu;
}

// The chat's screenshot options: a click on one emits its signal at once, and
// performClick() replays the checked one. Leaving the pop-up hides it. The host
// takes the screenshot.
class KIVWIDGETS_EXPORT ScreenshotMenu : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenshotMenu(QWidget *parent = nullptr);
    ~ScreenshotMenu() override;

    // Whether the option that hides the chat window is checked.
    bool checkHideWindow() const;
    // Renames the option that hides the blackboard.
    void changeHideSbbText(QString text);

public slots:
    void performClick();

signals:
    void signalScreenshot();
    void signalHideBlackboardScreenshot();
    void signalHideWindowScreenshot();
    void signalUploadByQRCode();

protected:
    void leaveEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::ScreenshotMenu> ui;
};
