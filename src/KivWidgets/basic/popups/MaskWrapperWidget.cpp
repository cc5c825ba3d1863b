#include "MaskWrapperWidget.h"

#include <QHBoxLayout>

MaskWrapperWidget::MaskWrapperWidget(QWidget *parent) : QWidget(parent)
{
    initWidget();
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("MaskWrapperWidget {background-color: rgba(0, 0, 0, 0.4);}"));
}

void MaskWrapperWidget::initWidget()
{
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
}

QHBoxLayout *MaskWrapperWidget::getMainLayout() const
{
    return m_mainLayout;
}
