#include "TitleBarView.h"

#include "TitleBarParts_p.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

TitleBarView::TitleBarView(QWidget *parent, int left, int right, int mask) : ICustomedTitleBar(parent), m_btnMask(mask)
{
    const TitleBarParts::Row row = TitleBarParts::createRow(this, left, right);
    m_mainLayout = row.mainLayout;
    m_barWidget = row.barWidget;
    m_barLayout = row.barLayout;

    if (isUseBtn(BtnIcon)) {
        m_iconLabel
            = CommonViewUtils::createLabelFunc(m_barWidget, QStringLiteral("labelIcon"), 24, 24, false, QString());
        m_barLayout->addWidget(m_iconLabel);
    }
    if (isUseBtn(BtnText)) {
        m_textLabel = TitleBarParts::createTextLabel(m_barWidget);
        m_barLayout->addWidget(m_textLabel);
    }
    if (isUseBtn(BtnClose)) {
        m_closeBtn = TitleBarParts::createCloseButton(this, m_barWidget);
        m_barLayout->addWidget(m_closeBtn);
    }
    m_bottomLine = TitleBarParts::createBottomLine(this);
    m_mainLayout->addWidget(m_bottomLine);
    setFixedHeight(56);
}

void TitleBarView::setTitleText(const QString &text)
{
    if (m_textLabel)
        m_textLabel->setText(text);
}

void TitleBarView::setVisibility(EnBtn btn, bool visible)
{
    operateOn(btn, [visible](QWidget *w) { w->setVisible(visible); });
}

void TitleBarView::setCursor(EnBtn btn, const QCursor &cursor)
{
    operateOn(btn, [&cursor](QWidget *w) { w->setCursor(cursor); });
}

void TitleBarView::setSize(EnBtn btn, int width, int height)
{
    operateOn(btn, [width, height](QWidget *w) {
        if (width != -1)
            w->setFixedWidth(width);
        if (height != -1)
            w->setFixedHeight(height);
    });
}

void TitleBarView::setMargins(int left, int top, int right, int bottom)
{
    m_barLayout->setContentsMargins(left, top, right, bottom);
}

void TitleBarView::operateOn(EnBtn btn, const std::function<void(QWidget *)> &func)
{
    if (!func)
        return;
    QWidget *element = nullptr;
    switch (btn) {
    case BtnClose:
        element = m_closeBtn;
        break;
    case BtnIcon:
        element = m_iconLabel;
        break;
    case BtnText:
        element = m_textLabel;
        break;
    default:
        break;
    }
    if (element)
        func(element);
}

bool TitleBarView::isUseBtn(EnBtn btn) const
{
    return ICustomedTitleBar::isUseBtn(btn, m_btnMask);
}
