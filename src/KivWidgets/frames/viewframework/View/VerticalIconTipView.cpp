#include "frames/viewframework/View/VerticalIconTipView.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>
#include <QLabel>

namespace {
constexpr int kIconTextSpacing = 7;
} // namespace

VerticalIconTipView::VerticalIconTipView(QWidget *parent) : QWidget(parent)
{
    m_mainLayout = CommonViewUtils::createVLayoutFunc(this, kIconTextSpacing, 0, 0, 0, 0);
    m_iconLabel
        = CommonViewUtils::createLabelFunc(this, QStringLiteral("iconLabel"), kIconSize, kIconSize, false, QString());
    m_textLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("textLabel"), 0, 0, true, QString());
    m_iconRow = CommonViewUtils::createWidgetFunc(this, QString(), 0, 0, 0, 0, 0, 0);
    m_iconRowLayout = CommonViewUtils::createHLayoutFunc(m_iconRow, 0, 0, 0, 0, 0);
    m_iconRowLayout->addWidget(m_iconLabel);
    m_mainLayout->addWidget(m_iconRow);
    m_mainLayout->addWidget(m_textLabel);
    m_iconLabel->setFixedSize(kIconSize, kIconSize);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void VerticalIconTipView::setText(const QString &text)
{
    m_textLabel->setText(text);
}
