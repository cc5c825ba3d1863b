#include "ScreenshotMenu.h"
#include "ui_ScreenshotMenu.h"

#include "basic/TrId.h"

#include "BackgroundDecoration.h"

ScreenshotMenu::ScreenshotMenu(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::ScreenshotMenu>())
{
    ui->setupUi(this);
    new BackgroundDecoration(this, BackgroundDecoration::NewLightRoundRectImage, QMargins(6, 6, 6, 6));
    connect(ui->radiobtn_screenshot, &QRadioButton::clicked, this, &ScreenshotMenu::signalScreenshot);
    connect(
        ui->radiobtn_hideBBScreenshot, &QRadioButton::clicked, this, &ScreenshotMenu::signalHideBlackboardScreenshot);
    connect(ui->radiobtn_hideScreenshot, &QRadioButton::clicked, this, &ScreenshotMenu::signalHideWindowScreenshot);
    connect(ui->radiobtn_QRCode, &QRadioButton::clicked, this, &ScreenshotMenu::signalUploadByQRCode);
    ui->radiobtn_screenshot->setText(trId("ID_Screenshot"));
    ui->radiobtn_hideBBScreenshot->setText(trId("ID_screenshotmenu_hideBlackboard"));
    ui->radiobtn_hideScreenshot->setText(trId("ID_screenshotmenu_hideChatWindow"));
    ui->radiobtn_QRCode->setText(trId("ID_screenshotmenu_UploadByQRC"));
    ui->radiobtn_QRCode->hide();
    resize(width(), 96);
}

ScreenshotMenu::~ScreenshotMenu() = default;

bool ScreenshotMenu::checkHideWindow() const
{
    return ui->radiobtn_hideScreenshot->isChecked();
}

void ScreenshotMenu::changeHideSbbText(QString text)
{
    ui->radiobtn_hideBBScreenshot->setText(text);
}

void ScreenshotMenu::performClick()
{
    if (ui->radiobtn_screenshot->isChecked())
        emit signalScreenshot();
    else if (ui->radiobtn_hideBBScreenshot->isChecked())
        emit signalHideBlackboardScreenshot();
    else if (ui->radiobtn_hideScreenshot->isChecked())
        emit signalHideWindowScreenshot();
    else if (ui->radiobtn_QRCode->isChecked())
        emit signalUploadByQRCode();
}

void ScreenshotMenu::leaveEvent(QEvent *)
{
    hide();
}
