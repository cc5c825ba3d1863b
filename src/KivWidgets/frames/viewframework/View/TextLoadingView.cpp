#include "frames/viewframework/View/TextLoadingView.h"

#include "basic/TrId.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>
#include <QLabel>

TextLoadingView::TextLoadingView(QWidget *parent) : ILoadingView(parent)
{
    m_txtLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("txtLabel"), 0, 0, false, QString());
    m_iconLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("iconLabel"), 20, 20, false, QString());
    m_layout->setSpacing(1);
    m_layout->addStretch();
    m_layout->addWidget(m_iconLabel);
    m_layout->addWidget(m_txtLabel);
    m_layout->addStretch();
    m_txtLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_txtLabel->setText(trId("ID_Loading"));
}

void TextLoadingView::startLoading(const QString &)
{
    raise();
    show();
}

void TextLoadingView::stopLoading()
{
    lower();
    hide();
}
