#include "KivTitleWidget.h"
#include "ui_KivTitleWidget.h"

#include "StyledBackground_p.h"

#include <QIcon>

namespace {

constexpr int kTitleHeight = 24;
constexpr int kButtonSize = 24;

const char kClassroomBar[] = "QWidget{background-color: transparent; border-width: 0px; "
                             "border-top-left-radius: 6px; border-top-right-radius: 6px;}";
const char kNormalBar[] = "QWidget{background-color: rgb(68, 70, 85); border-width: 0px; "
                          "border-top-left-radius: 3px; border-top-right-radius: 3px;}";
const char kClassroomClose[] = "QToolButton{ background: transparent;border: none; padding: 4px;"
                               "image: url(:/images/TitleBar/widget_close.svg);}"
                               "QToolButton:hover{image: url(:/images/TitleBar/widget_close_hover.svg);}";
const char kNormalClose[] = "QToolButton{ background: transparent;border: none;image: url(:/utils/images/close.svg);}"
                            "QToolButton:hover{image: url(:/utils/images/close_hover.svg);}"
                            "QToolButton:pressed{image: url(:/utils/images/close_pressed.svg);}";
const char kMinimize[] = "QToolButton{ background: transparent;border: none;image: url(:/utils/images/min_normal.svg);}"
                         "QToolButton:hover{background: #EFF1F5;image: url(:/utils/images/min_hover.svg);}"
                         "QToolButton:pressed{background: #D6D8DC;image: url(:/utils/images/min_pressed.svg);}";

} // namespace

KivTitleWidget::KivTitleWidget(QWidget *parent) : QWidget(parent), ui(new Ui::KivTitleWidget)
{
    ui->setupUi(this);
    setFixedHeight(kTitleHeight);
    ui->w_title->setStyleSheet(QString::fromLatin1(kClassroomBar));
    ui->titleText->setStyleSheet(QStringLiteral("QLabel{background: transparent; font-size: 12px; color: #FF808080;}"));

    ui->closeButton->setFixedSize(kButtonSize, kButtonSize);
    ui->closeButton->setIcon(QIcon(QStringLiteral(":/utils/images/close.svg")));
    ui->closeButton->setIconSize(QSize(kButtonSize, kButtonSize));
    ui->closeButton->setStyleSheet(QString::fromLatin1(kNormalClose));
    connect(ui->closeButton, &QToolButton::clicked, this, &KivTitleWidget::signalClose);

    ui->minimizeButton->setFixedSize(kButtonSize, kButtonSize);
    ui->minimizeButton->setIconSize(QSize(kButtonSize, kButtonSize));
    ui->minimizeButton->setStyleSheet(QString::fromLatin1(kMinimize));
    setMinimizeButtonVisible(false);
    connect(ui->minimizeButton, &QToolButton::clicked, window(), &QWidget::showMinimized);
}

KivTitleWidget::~KivTitleWidget()
{
    delete ui;
}

void KivTitleWidget::setTitleText(const QString &title)
{
    ui->titleText->setText(title);
    window()->setWindowTitle(title);
}

void KivTitleWidget::setTitleStyle(bool inClassroom)
{
    ui->w_title->setStyleSheet(QString::fromLatin1(inClassroom ? kClassroomBar : kNormalBar));
    ui->closeButton->setIconSize(inClassroom ? QSize(0, 0) : QSize(kButtonSize, kButtonSize));
    ui->closeButton->setStyleSheet(QString::fromLatin1(inClassroom ? kClassroomClose : kNormalClose));
    if (inClassroom)
        ui->closeButton->setFixedSize(kButtonSize, kButtonSize);
}

void KivTitleWidget::setMinimizeButtonVisible(bool visible)
{
    ui->minimizeButton->setVisible(visible);
}

void KivTitleWidget::paintEvent(QPaintEvent *event)
{
    KivPopups::paintStyledBackground(this);
    QWidget::paintEvent(event);
}
