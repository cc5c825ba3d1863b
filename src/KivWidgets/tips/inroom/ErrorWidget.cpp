/*
 * Shows an error hint in a generated form and turns a link activated in it into
 * signalReloadClicked. Each hint setter replaces the whole label text, so the last call wins; the
 * theme is independent and may be set before or after.
 */
#include "tips/inroom/ErrorWidget.h"
#include "ui_ErrorWidget.h"

#include "basic/TrId.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

ErrorWidget::ErrorWidget(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::ErrorWidget>())
{
    m_ui->setupUi(this);
    connect(m_ui->label_errorHint, &QLabel::linkActivated, this, &ErrorWidget::onLinkActivated);
}

// Defined here because unique_ptr needs the complete Ui::ErrorWidget to delete it, and the header
// only declares that type.
ErrorWidget::~ErrorWidget() = default;

void ErrorWidget::setTheme(ErrorWidget::Theme theme)
{
    QString path;
    switch (theme) {
    case Classroom:
        path = QStringLiteral(":/ErrorWidget/qss/error_widget_classroom.qss");
        break;
    case IM:
        path = QStringLiteral(":/ErrorWidget/qss/error_widget_im.qss");
        break;
    }
    // An unknown theme, like an unreadable file below, keeps the style sheet set before.
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    setStyleSheet(QString::fromUtf8(file.readAll()));
}

void ErrorWidget::setErrorHint(const QString &str)
{
    m_ui->label_errorHint->setText(
        QStringLiteral("<p><span style=\" font-size:12pt;color:#808080;\">%1 </span></p>").arg(str));
}

void ErrorWidget::setErrorHintWithReload(const QString &str)
{
    // Both filled in one pass, so a "%" sign inside the hint is left alone.
    m_ui->label_errorHint->setText(
        QStringLiteral("<p><span style=\" font-size:12pt;color:#808080;\">%1 </span><a href=\"#reload\"><span "
                       "style=\" text-decoration: underline; color:#30ba78;\">%2</span></a></p>")
            .arg(str, trId("ID_reload")));
}

void ErrorWidget::setErrorHintWithAutoReload(const QString &str)
{
    m_ui->label_errorHint->setText(str);
}

// A plain QWidget subclass does not draw its style sheet's background and border; drawing
// PE_Widget does it.
void ErrorWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// The target is ignored, so whichever link the label reports counts as a reload request.
void ErrorWidget::onLinkActivated(const QString &)
{
    emit signalReloadClicked();
}
