/*
 * Spreads a text over one or two label lines and moves a single icon label to the line where it
 * belongs. setText breaks the text at the available width and then shows one or two lines; the
 * icon goes after the last line's text, or in front of the first line when m_iconInFirstLine is
 * set. The second-line layout joins the main layout only while two lines are shown, so its parent
 * tells whether it is in use and who must delete it.
 */
#include "basic/labels/MaxTwoLineLabelWithIconWidget.h"

#include "CommonViewUtils.h"
#include "KivBaseUtils.h"
#include "KivUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MaxTwoLineLabelWithIconWidget::MaxTwoLineLabelWithIconWidget(QWidget *parent, bool hasIcon, int maximumWidth,
    int iconWidth, const QString &text, bool addStretch, bool iconInFirstLine, int iconSpacing)
    : QWidget(parent), m_hasIcon(hasIcon), m_maximumWidth(maximumWidth), m_iconWidth(iconWidth),
      m_addStretch(addStretch), m_iconInFirstLine(iconInFirstLine), m_iconSpacing(iconSpacing)
{
    m_mainLayout = CommonViewUtils::createVLayoutFunc(this, 0, 0, 0, 0, 0);
    // Both line layouts start without a parent; the first is added to the main layout below, the
    // second not until showTwoLines.
    m_firstLineLayout = CommonViewUtils::createHLayoutFunc(nullptr, 0, 0, 0, 0, 0);
    m_secondLineLayout = CommonViewUtils::createHLayoutFunc(nullptr, 0, 0, 0, 0, 0);

    m_firstLineLabel
        = CommonViewUtils::createLabelFunc(this, QStringLiteral("firstLineTxtLabel"), 0, 0, false, QString());
    m_firstLineLayout->addWidget(m_firstLineLabel);
    m_secondLineLabel
        = CommonViewUtils::createLabelFunc(this, QStringLiteral("secondLineTxtLabel"), 0, 0, false, QString());
    m_secondLineLayout->addWidget(m_secondLineLabel);

    m_iconLabel
        = CommonViewUtils::createLabelFunc(this, QStringLiteral("iconLabel"), iconWidth, iconWidth, false, QString());
    CommonViewUtils::setHoverInPointHandCursor(m_iconLabel);

    m_mainLayout->addLayout(m_firstLineLayout);
    m_secondLineLabel->hide();
    m_firstLineLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_secondLineLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_iconLabel->setVisible(m_hasIcon);

    if (!text.isEmpty())
        setText(text, false);
}

MaxTwoLineLabelWithIconWidget::~MaxTwoLineLabelWithIconWidget()
{
    // While the text takes one line the second-line layout belongs to nobody.
    if (!m_secondLineLayout->parent())
        delete m_secondLineLayout;
}

void MaxTwoLineLabelWithIconWidget::setText(const QString &text, bool useWidgetWidth)
{
    // The flag lets the first call through even if its arguments equal the members' initial
    // values.
    if (m_hasLastRequest && text == m_lastText && useWidgetWidth == m_lastUseWidgetWidth)
        return;
    m_hasLastRequest = true;
    m_lastText = text;
    m_lastUseWidgetWidth = useWidgetWidth;

    if (m_iconInFirstLine) {
        setTextWhenIconInFirstLine(text, useWidgetWidth);
        return;
    }

    const int width = availableWidth(useWidgetWidth);
    // With a width of 200 and an icon of 20, the text counts as one line if it fits in 180. A text
    // 300 wide is broken again at 200 for the first line, and its rest is elided to 180 beside the
    // icon.
    const int iconRoom = m_hasIcon ? m_iconWidth : 0;
    if (breakText(text, width - iconRoom).size() > 1) {
        // The icon moves to the second line, so the first may use the whole width.
        showTwoLines(breakText(text, width), width - iconRoom);
        takeIconFromLayouts();
        if (m_hasIcon)
            m_secondLineLayout->addWidget(m_iconLabel);
        return;
    }

    showOneLine(text);
    takeIconFromLayouts();
    // Index 1 is right after the label. showOneLine may already have added a stretch at the end,
    // and an appended icon would land behind it, away from the text.
    if (m_hasIcon)
        m_firstLineLayout->insertWidget(1, m_iconLabel);
}

void MaxTwoLineLabelWithIconWidget::setTextWhenIconInFirstLine(const QString &text, bool useWidgetWidth)
{
    m_iconLabel->show();
    takeIconFromLayouts();
    m_firstLineLayout->insertWidget(0, m_iconLabel);
    m_firstLineLayout->setSpacing(m_iconSpacing);

    const int width = availableWidth(useWidgetWidth);
    // Here the first line shares its room: a width of 200, an icon of 20 and a spacing of 4 leave
    // 176, while the second line gets the full 200.
    const QStringList pieces = breakText(text, width - m_iconWidth - m_iconSpacing);
    if (pieces.size() > 1)
        showTwoLines(pieces, width);
    else
        showOneLine(text);
}

void MaxTwoLineLabelWithIconWidget::setIconWidth(int width)
{
    m_iconWidth = width;
}

void MaxTwoLineLabelWithIconWidget::setAlignemnt(Qt::Alignment alignment)
{
    m_firstLineLabel->setAlignment(alignment);
    m_secondLineLabel->setAlignment(alignment);
}

void MaxTwoLineLabelWithIconWidget::setStyleBold() { }

QLabel *MaxTwoLineLabelWithIconWidget::getIconLabel() const
{
    return m_iconLabel;
}

// The current width is meaningful only once the widget has been laid out.
int MaxTwoLineLabelWithIconWidget::availableWidth(bool useWidgetWidth) const
{
    if (!useWidgetWidth)
        return m_maximumWidth;
    const QMargins margins = contentsMargins();
    return width() - margins.left() - margins.right();
}

QStringList MaxTwoLineLabelWithIconWidget::breakText(const QString &text, int width) const
{
    // Measures with the first label's font, as showTwoLines does for the second line, so the two
    // labels should share a font.
    return KivUtils::elideTextToXLines(text, kMaxPieces, width, m_firstLineLabel->font());
}

void MaxTwoLineLabelWithIconWidget::showTwoLines(const QStringList &pieces, int secondLineWidth)
{
    m_secondLineLabel->show();
    // On a change from one two-line text to another the layout is already in place and must not be
    // added twice.
    if (m_secondLineLayout->parent() != m_mainLayout)
        m_mainLayout->addLayout(m_secondLineLayout);
    // value gives an empty string for an empty list, where indexing would be invalid.
    m_firstLineLabel->setText(pieces.value(0));
    // Everything after the first piece is joined and elided anew, because the second line can have
    // another width than the one the pieces were broken at.
    const QString rest = pieces.mid(1).join(QString());
    m_secondLineLabel->setText(
        KivBaseUtils::elidedTextToPixelLength(m_firstLineLabel->font(), rest, secondLineWidth, Qt::ElideRight).first);
}

void MaxTwoLineLabelWithIconWidget::showOneLine(const QString &text)
{
    m_firstLineLabel->setText(text);
    detachSecondLine();
    // Detaching the layout does not hide the label, which is still a child of this widget and
    // would stay where it was.
    m_secondLineLabel->hide();
    // Added once and kept, so that repeated one-line texts do not pile up stretches.
    if (m_addStretch && !m_stretchAdded) {
        m_firstLineLayout->addStretch(0);
        m_stretchAdded = true;
    }
}

void MaxTwoLineLabelWithIconWidget::detachSecondLine()
{
    if (m_secondLineLayout->parent() != m_mainLayout)
        return;
    m_mainLayout->removeItem(m_secondLineLayout);
    // removeItem keeps the parent, and a layout with a parent cannot be added again.
    m_secondLineLayout->setParent(nullptr);
}

// Clears both lines, so callers need not know where the previous text left the icon; removeWidget
// does nothing in the layout that does not hold it.
void MaxTwoLineLabelWithIconWidget::takeIconFromLayouts()
{
    m_firstLineLayout->removeWidget(m_iconLabel);
    m_secondLineLayout->removeWidget(m_iconLabel);
}
