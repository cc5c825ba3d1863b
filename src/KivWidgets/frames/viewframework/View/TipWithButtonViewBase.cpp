#include "frames/viewframework/View/TipWithButtonViewBase.h"

#include "CommonViewUtils.h"

#include <QLabel>
#include <QPushButton>

TipWithButtonViewBase::TipWithButtonViewBase(QWidget *parent) : ViewBase(parent)
{
    m_leftBtn = CommonViewUtils::createButtonFunc(
        this, QStringLiteral("leftBtn"), 0, 0, 0, 0, 0, 0, QString(), QString(), false);
    m_rightBtn = CommonViewUtils::createButtonFunc(
        this, QStringLiteral("rightBtn"), 0, 0, 0, 0, 0, 0, QString(), QString(), false);
    m_titleLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("titleLabel"), 0, 0, false, QString());
    m_descLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("descLabel"), 0, 0, true, QString());
    connect(m_leftBtn, &QPushButton::clicked, this, &TipWithButtonViewBase::signalRightBtnClicked);
    connect(m_rightBtn, &QPushButton::clicked, this, &TipWithButtonViewBase::signalLeftBtnClicked);
}

void TipWithButtonViewBase::setButtonText(const QString &text, bool left)
{
    (left ? m_leftBtn : m_rightBtn)->setText(text);
}

void TipWithButtonViewBase::setDisplayLeftButton(bool display)
{
    m_leftBtn->setVisible(display);
}

void TipWithButtonViewBase::setTitleTxt(const QString &text, int)
{
    m_titleLabel->setText(text);
}

void TipWithButtonViewBase::setDescTxt(const QString &text, int)
{
    m_descLabel->setText(text);
}
