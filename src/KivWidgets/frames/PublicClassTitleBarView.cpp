/*
 * Assembles a title row with a close button and, below it, a bottom line, using the TitleBarParts
 * helpers. The caller can add one widget of its own between title and button.
 */
#include "PublicClassTitleBarView.h"

#include "TitleBarParts_p.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

PublicClassTitleBarView::PublicClassTitleBarView(QWidget *parent, int left, int right, QWidget *extra)
    : ICustomedTitleBar(parent)
{
    const TitleBarParts::Row row = TitleBarParts::createRow(this, left, right);
    m_mainLayout = row.mainLayout;
    m_barWidget = row.barWidget;
    m_barLayout = row.barLayout;

    m_textLabel = TitleBarParts::createTextLabel(m_barWidget);
    m_barLayout->addWidget(m_textLabel);
    // The stretch is added only with an extra widget, to keep that widget next to the title and
    // the close button at the right.
    if (extra) {
        m_barLayout->addSpacing(10);
        m_barLayout->addWidget(extra);
        m_barLayout->addStretch();
    }
    m_closeBtn = TitleBarParts::createCloseButton(this, m_barWidget);
    m_barLayout->addWidget(m_closeBtn);
    m_bottomLine = TitleBarParts::createBottomLine(this);
    m_mainLayout->addWidget(m_bottomLine);
    setFixedHeight(156);
}

void PublicClassTitleBarView::setTitleText(const QString &text)
{
    m_textLabel->setText(text);
}

// Replaces all four margins of the row, including the left and right values given to the
// constructor; the bar's height stays at 156.
void PublicClassTitleBarView::setMargins(int left, int top, int right, int bottom)
{
    m_barLayout->setContentsMargins(left, top, right, bottom);
}

void PublicClassTitleBarView::setVisibility(EnBtn btn, bool visible)
{
    Q_UNUSED(btn)
    Q_UNUSED(visible)
}
