#include "KivDialog.h"
#include "ui_KivDialog.h"

#include "KivLogging_p.h"
#include "KivTitleWidget.h"

#include "FramelessManager.h"

#include <QDebug>
#include <QPainter>
#include <QVBoxLayout>

KivDialog::KivDialog(
    QWidget *content, const QString &title, bool showMinimizeButton, bool titleHeightToFrameless, QWidget *parent)
    : QDialog(parent), ui(new Ui::KivDialog), m_titleBar(new KivTitleWidget(this))
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("QDialog{border: 0px;}"));
    ui->verticalLayout->setContentsMargins(1, 1, 1, 1);

    auto *pageLayout = new QVBoxLayout;
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_titleBar);
    QSize contentSize(0, 0);
    if (content) {
        content->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_titleBar, &KivTitleWidget::signalClose, content, &QWidget::close);
        connect(content, &QObject::destroyed, this, &QWidget::close);
        m_content = content;
        contentSize = content->size();
        pageLayout->addWidget(content);
    } else {
        // Nothing to close through: the close button closes the dialog itself.
        qCWarning(lcKivBasic) << "KivDialog: no content widget";
        connect(m_titleBar, &KivTitleWidget::signalClose, this, &QWidget::close);
    }
    ui->contentPage->setLayout(pageLayout);

    setTitleText(title);
    setFixedSize(contentSize.width(), contentSize.height() + m_titleBar->height());
    m_titleBar->setMinimizeButtonVisible(showMinimizeButton);
    FramelessManager::darkWithTitleHeight(this, titleHeightToFrameless ? m_titleBar->height() : 0);
}

KivDialog::~KivDialog()
{
    // The content dies with the dialog here; it must not close a dialog being destroyed.
    if (m_content)
        disconnect(m_content, nullptr, this, nullptr);
    delete ui;
}

void KivDialog::setTitleText(const QString &title)
{
    m_titleBar->setTitleText(title);
}

void KivDialog::setTitleStyle(bool inClassroom)
{
    m_titleBar->setTitleStyle(inClassroom);
}

void KivDialog::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#2f2f2f")));
    painter.setPen(QColor(QStringLiteral("#3f3f3f")));
    // The last row and column lie inside the widget, so the outline shows on all four sides.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
