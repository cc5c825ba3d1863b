#include "TemBrixXCloudChooseWidget.h"

#include "TembxItemWidget.h"
#include "basic/TrId.h"

#include <QHBoxLayout>
#include <QLabel>

TemBrixXCloudChooseWidget::TemBrixXCloudChooseWidget(QWidget *parent) : WidgetInRoom(true, parent, false)
{
    setFixedSize(784, 492);
    m_titleLabel->setText(trId("ID_Files"));
    initContentWidget();
}

void TemBrixXCloudChooseWidget::initContentWidget()
{
    m_contentWidget = new QWidget(this);
    m_contentLayout.addWidget(m_contentWidget);
    auto *row = new QHBoxLayout(m_contentWidget);
    row->setContentsMargins(172, 92, 172, 116);
    row->setAlignment(Qt::AlignCenter);

    m_localCard = new TembxItemWidget(trId("ID_filecirclewidget_LocalFile"), trId("ID_Open_LocalFile"),
        trId("ID_borderbarwidget_OpenFile"), QStringLiteral("image:url(:/images/localfilefolder.svg)"),
        m_contentWidget);
    connect(m_localCard, &TembxItemWidget::button_click, this, &TemBrixXCloudChooseWidget::openLoca);

    m_cloudCard = new TembxItemWidget(trId("ID_Cloud_files"), trId("ID_Open_Cloud_Login"),
        trId("ID_Launcher_LoginByPassword"), QString(), m_contentWidget);
    connect(m_cloudCard, &TembxItemWidget::login_ok, this, &TemBrixXCloudChooseWidget::qrLogin);
    connect(m_cloudCard, &TembxItemWidget::button_click, this, &TemBrixXCloudChooseWidget::clickLogin);

    row->addStretch();
    row->addWidget(m_localCard);
    row->addSpacing(24);
    row->addWidget(m_cloudCard);
    row->addStretch();
}

void TemBrixXCloudChooseWidget::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    m_cloudCard->setQRCodeActive(true);
}

void TemBrixXCloudChooseWidget::hideEvent(QHideEvent *event)
{
    Q_UNUSED(event)
    m_cloudCard->setQRCodeActive(false);
}
