/*
 * Lays out three equally sized buttons behind a stretch, so spare width collects on their left.
 * Each one is registered with its own EnBtn value through TitleBarParts::reportClicks, and the bar
 * itself changes no window state.
 */
#include "MinMaxCloseTitleBarView.h"

#include "TitleBarParts_p.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>
#include <QPushButton>

MinMaxCloseTitleBarView::MinMaxCloseTitleBarView(
    QWidget *parent, int btnWidth, int btnHeight, int spacing, int left, int top, int right, int bottom)
    : ICustomedTitleBar(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    m_barLayout = CommonViewUtils::createHLayoutFunc(this, spacing, left, top, right, bottom);
    // Sharing one lambda keeps size and click reporting the same for all three; the name and the
    // EnBtn value must belong to the same button, or a click would be reported as another one.
    const auto createButton = [this, btnWidth, btnHeight](const char *name, EnBtn btn) {
        QPushButton *button = CommonViewUtils::createButtonFunc(
            this, QLatin1String(name), btnWidth, btnHeight, 0, 0, 0, 0, QString(), QString(), false);
        TitleBarParts::reportClicks(button, this, btn);
        return button;
    };
    m_minBtn = createButton("minBtn", BtnMin);
    m_maxBtn = createButton("maxBtn", BtnMax);
    m_closeBtn = createButton("closeBtn", BtnClose);
    m_barLayout->addStretch();
    m_barLayout->addWidget(m_minBtn);
    m_barLayout->addWidget(m_maxBtn);
    m_barLayout->addWidget(m_closeBtn);
}

QPushButton *MinMaxCloseTitleBarView::getMinBtn() const
{
    return m_minBtn;
}

QPushButton *MinMaxCloseTitleBarView::getMaxBtn() const
{
    return m_maxBtn;
}

QPushButton *MinMaxCloseTitleBarView::getCloseBtn() const
{
    return m_closeBtn;
}
