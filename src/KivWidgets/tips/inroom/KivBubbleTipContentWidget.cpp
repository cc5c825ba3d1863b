/*
 * Assembles a styled panel of title, content and button, and measures each text as it is set. The
 * measured differences from two reference heights meet in m_yInterval, which the host reads with
 * getYInterval after setting both texts. The panel does not resize itself by that value. Styles
 * and font sizes are applied during construction, before any text is measured.
 */
#include "tips/inroom/KivBubbleTipContentWidget.h"

#include "GlobalStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wraps at kTextWidth rather than at the label's present width, so the result does not depend on
// the panel being laid out. The content label gets that width when the panel is 226 px wide: 194
// plus two margins of 16.
int wrappedHeight(const QLabel *label, const QString &text)
{
    const QRect area(0, 0, KivBubbleTipContentWidget::kTextWidth, KivBubbleTipContentWidget::kMeasureHeight);
    return label->fontMetrics().boundingRect(area, Qt::AlignLeft | Qt::TextWordWrap, text).height();
}

} // namespace

KivBubbleTipContentWidget::KivBubbleTipContentWidget(QWidget *parent) : QWidget(parent)
{
    GlobalStyle *style = GlobalStyle::getInstance();
    style->applyCurrentStyle(this, QStringLiteral("QWidget_NormalTipBg"), false);

    auto *centreWidget = new QWidget;
    style->applyCurrentStyle(centreWidget, QStringLiteral("QWidget_NormalWhiteBg_Linear"), false);
    centreWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(centreWidget);

    auto *centreLayout = new QVBoxLayout(centreWidget);
    centreLayout->setContentsMargins(16, 16, 16, 16);
    centreLayout->setSpacing(0);

    auto *titleRow = new QWidget(centreWidget);
    titleRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    m_titleLabel = new QLabel(titleRow);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_titleLabel->setWordWrap(true);
    style->applyCurrentStyle(m_titleLabel, QStringLiteral("QLabel_TembrixTitle4"), false);
    style->applyCurrentFontSize(m_titleLabel, 15, QFont::Bold);
    // Makes the title wrap at the same width that wrappedHeight measures with.
    m_titleLabel->setFixedWidth(kTextWidth);
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addStretch();
    centreLayout->addWidget(titleRow);

    centreLayout->addSpacing(10);

    m_contentLabel = new QLabel(centreWidget);
    m_contentLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_contentLabel->setWordWrap(true);
    style->applyCurrentStyle(m_contentLabel, QStringLiteral("QLabel_TembrixTitle5"), false);
    style->applyCurrentFontSize(m_contentLabel, 13, QFont::Normal);
    centreLayout->addWidget(m_contentLabel);

    // Keeps the button at the lower edge when the panel is taller than its contents.
    centreLayout->addStretch();

    m_okButton = new QPushButton(centreWidget);
    m_okButton->setFixedSize(66, 28);
    // The rounding goes in first and outranks the named style's corners, which
    // would otherwise replace it.
    m_okButton->setStyleSheet(QStringLiteral("*:enabled,*:disabled{border-radius: 6px;}"));
    style->applyCurrentStyle(m_okButton, QStringLiteral("QPushButton_IMButton_Style10"), true);
    style->applyCurrentFontSize(m_okButton, 12, QFont::Normal);
    connect(m_okButton, &QPushButton::clicked, this, &KivBubbleTipContentWidget::clickedOkButton);
    centreLayout->addWidget(m_okButton, 0, Qt::AlignRight);
}

// On a new panel, a title measured 40 px high gives an interval of 15; one of 25 px or less gives
// 0.
void KivBubbleTipContentWidget::setTipTitle(const QString &title)
{
    m_titleLabel->setText(title);
    const int height = wrappedHeight(m_titleLabel, title);
    if (height > kTitleReferenceHeight)
        m_yInterval += height - kTitleReferenceHeight;
    else
        m_yInterval = 0;
}

// A single line shortens the panel: with a line height of 17 it adds 17 - 42 = -25, so after a
// title that gave 15 the interval is -10. Text of more than one line but at most 42 px adds
// nothing, and taller text adds its excess, 8 for 50 px.
void KivBubbleTipContentWidget::setTipContent(const QString &content)
{
    m_contentLabel->setText(content);
    const int height = wrappedHeight(m_contentLabel, content);
    const int lineHeight = m_contentLabel->fontMetrics().height();
    if (height <= lineHeight)
        m_yInterval += lineHeight - kContentReferenceHeight;
    else if (height > kContentReferenceHeight)
        m_yInterval += height - kContentReferenceHeight;
}

void KivBubbleTipContentWidget::setOkButtonText(const QString &text)
{
    m_okButton->setText(text);
}

int KivBubbleTipContentWidget::getYInterval() const
{
    return m_yInterval;
}

void KivBubbleTipContentWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Qt lets a widget be painted only during its paint event, so the painter is local and ends
    // with it.
    QPainter painter(this);
    GlobalStyle::getInstance()->applyWidgetPainter(&painter, this);
}
