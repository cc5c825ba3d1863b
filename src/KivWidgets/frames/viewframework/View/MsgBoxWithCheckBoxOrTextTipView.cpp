#include "frames/viewframework/View/MsgBoxWithCheckBoxOrTextTipView.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>
#include <QLabel>

MsgBoxWithCheckBoxOrTextTipView::MsgBoxWithCheckBoxOrTextTipView(
    QWidget *parent, int width, int height, int centerHeight)
    : MsgBoxWithCheckBoxView(parent, width, height, centerHeight)
{
    m_leftBottomLabel = CommonViewUtils::createLabelFunc(m_bottomRoot, QString(), 0, 0, false, QString());
    m_bottomLayout->insertWidget(0, m_leftBottomLabel);
    m_bottomLayout->removeWidget(m_checkBoxRoot);
    connect(m_leftBottomLabel, &QLabel::linkActivated, this,
        [this](const QString &link) { emit signalAnchorClicked(QUrl(link, QUrl::TolerantMode)); });
    m_leftBottomLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_leftBottomLabel->setWordWrap(true);
    m_leftBottomLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_leftBottomLabel->setStyleSheet(QStringLiteral("font-size:14px;"));
    setDisplayCheckBox(false);
}

void MsgBoxWithCheckBoxOrTextTipView::setLeftBottomLabelTxt(const QString &text)
{
    m_leftBottomLabel->setText(text);
}
