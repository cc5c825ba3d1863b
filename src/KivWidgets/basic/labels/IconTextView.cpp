/*
 * Builds a pair of labels, one for an icon and one for a text, and leaves their arrangement to the
 * derived views, which fetch both through the getters and put them in a layout of their own.
 */
#include "basic/labels/IconTextView.h"

#include "CommonViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

IconTextView::IconTextView(QWidget *parent) : QWidget(parent)
{
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    m_iconLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("iconLabel"), 0, 0, false, QString());
    m_textLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("textLabel"), 0, 0, false, QString());
}

void IconTextView::setText(const QString &text)
{
    m_textLabel->setText(text);
}

void IconTextView::setLabelFixedSize(int width, int height, bool textLabel)
{
    // A call with (40, -1, true) fixes the text label's width at 40 and leaves its height free.
    QLabel *label = textLabel ? m_textLabel : m_iconLabel;
    if (width != -1)
        label->setFixedWidth(width);
    if (height != -1)
        label->setFixedHeight(height);
}

QLabel *IconTextView::getIconLabel() const
{
    return m_iconLabel;
}

QLabel *IconTextView::getTextLabel() const
{
    return m_textLabel;
}

VerticalIconTextView::VerticalIconTextView(QWidget *parent) : IconTextView(parent)
{
    m_layout = CommonViewUtils::createVLayoutFunc(this, 8, 0, 0, 0, 0);
    m_layout->addWidget(getIconLabel());
    m_layout->addWidget(getTextLabel());
    // An alignment on the layout itself keeps the pair together in the middle instead of spreading
    // it over the widget's height.
    m_layout->setAlignment(Qt::AlignCenter);
    getIconLabel()->setAlignment(Qt::AlignCenter);
}

QVBoxLayout *VerticalIconTextView::getLayout() const
{
    return m_layout;
}

HorizontalIconTextView::HorizontalIconTextView(QWidget *parent) : IconTextView(parent)
{
    getIconLabel()->setFixedSize(kIconSide, kIconSide);
    m_layout = CommonViewUtils::createHLayoutFunc(this, 0, 0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(getIconLabel());
    m_layout->addWidget(getTextLabel());
}

QHBoxLayout *HorizontalIconTextView::getLayout() const
{
    return m_layout;
}
