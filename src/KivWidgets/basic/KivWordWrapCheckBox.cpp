#include "KivWordWrapCheckBox.h"

#include "KivWordWrapCheckBox_p.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>

namespace {

constexpr int kTextGap = 4; // between where the style puts text and the label
constexpr int kRightTextGap = 9;
constexpr int kIndicatorTop = 2;
constexpr int kLabelWidthReserve = 10;
constexpr int kHeightPadding = 8;

} // namespace

namespace KivWordWrap {

const Look checkBoxLook { QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxFocusRect,
    QStyle::PE_IndicatorCheckBox, false };
const Look radioButtonLook { QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator,
    QStyle::SE_RadioButtonFocusRect, QStyle::PE_IndicatorRadioButton, false };
const Look rightCheckBoxLook { QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxFocusRect,
    QStyle::PE_IndicatorCheckBox, true };

QLabel *createLabel(QAbstractButton *button, const QStyleOptionButton &option, const Look &look)
{
    const QRect contents = button->style()->subElementRect(look.contents, &option, button);

    auto *label = new QLabel(button);
    label->setContentsMargins(0, 0, 0, 0);
    label->setWordWrap(true);
    label->setMouseTracking(true);

    auto *layout = new QHBoxLayout(button);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (look.indicatorOnRight)
        layout->setContentsMargins(0, 0, contents.left() + kRightTextGap, 0);
    else
        layout->setContentsMargins(contents.left() + kTextGap, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label, 0);
    button->setLayout(layout);
    return label;
}

void paintIndicator(QAbstractButton *button, const QStyleOptionButton &option, const Look &look)
{
    QStylePainter painter(button);
    QStyleOptionButton indicator = option;
    QRect r = button->style()->subElementRect(look.indicator, &option, button);
    if (look.indicatorOnRight)
        r.moveTo(button->rect().right() - r.width() + 1, 0);
    else
        r.moveTop(button->rect().top() + kIndicatorTop);
    indicator.rect = r;
    button->style()->proxy()->drawPrimitive(look.primitive, &indicator, &painter, button);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = button->style()->subElementRect(look.focus, &option, button);
        button->style()->proxy()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, button);
    }
}

QSize sizeHint(const QAbstractButton *button, const QLabel *label)
{
    return QSize(button->width(), label->height() + kHeightPadding);
}

} // namespace KivWordWrap

// KivWordWrapCheckBox

KivWordWrapCheckBox::KivWordWrapCheckBox(QWidget *parent) : QCheckBox(parent)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    m_label = KivWordWrap::createLabel(this, option, KivWordWrap::checkBoxLook);
}

KivWordWrapCheckBox::~KivWordWrapCheckBox() = default;

void KivWordWrapCheckBox::setText(const QString &text)
{
    if (m_rowCount == -1)
        m_label->setText(text);
    else
        setLabelElideText(text);
}

void KivWordWrapCheckBox::setRowCount(int rowCount)
{
    m_rowCount = rowCount;
}

void KivWordWrapCheckBox::setFixedWidth(int w)
{
    QCheckBox::setFixedWidth(w);
    m_label->setFixedWidth(w - layout()->contentsMargins().left() - kLabelWidthReserve);
}

QSize KivWordWrapCheckBox::sizeHint() const
{
    return KivWordWrap::sizeHint(this, m_label);
}

void KivWordWrapCheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    KivWordWrap::paintIndicator(this, option, KivWordWrap::checkBoxLook);
}

bool KivWordWrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void KivWordWrapCheckBox::setLabelElideText(const QString &text)
{
    const int width = m_label->width();
    QString result;
    int lineNumber = 1;
    int cutFrom = -1;

    QTextLayout layout(text, m_label->font());
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lineNumber >= m_rowCount) {
            cutFrom = line.textStart();
            break;
        }
        result += text.mid(line.textStart(), line.textLength());
        ++lineNumber;
    }
    layout.endLayout();

    if (cutFrom >= 0)
        result += m_label->fontMetrics().elidedText(text.mid(cutFrom), Qt::ElideRight, width);
    m_label->setText(result);
}

// KivWordWrapRadioButton

KivWordWrapRadioButton::KivWordWrapRadioButton(QWidget *parent) : QRadioButton(parent)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    m_label = KivWordWrap::createLabel(this, option, KivWordWrap::radioButtonLook);
}

KivWordWrapRadioButton::~KivWordWrapRadioButton() = default;

void KivWordWrapRadioButton::setText(const QString &text)
{
    m_label->setText(text);
}

void KivWordWrapRadioButton::setFixedWidth(int w)
{
    QRadioButton::setFixedWidth(w);
    m_label->setFixedWidth(w - layout()->contentsMargins().left() - kLabelWidthReserve);
}

QSize KivWordWrapRadioButton::sizeHint() const
{
    return KivWordWrap::sizeHint(this, m_label);
}

void KivWordWrapRadioButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    KivWordWrap::paintIndicator(this, option, KivWordWrap::radioButtonLook);
}

bool KivWordWrapRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// RightWordWrapCheckBox

RightWordWrapCheckBox::RightWordWrapCheckBox(QWidget *parent) : QCheckBox(parent)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    m_label = KivWordWrap::createLabel(this, option, KivWordWrap::rightCheckBoxLook);
}

RightWordWrapCheckBox::~RightWordWrapCheckBox() = default;

void RightWordWrapCheckBox::setText(const QString &text)
{
    m_label->setText(text);
    m_label->adjustSize();
}

void RightWordWrapCheckBox::setFixedWidth(int w)
{
    QCheckBox::setFixedWidth(w);
    m_label->setFixedWidth(w - layout()->contentsMargins().right());
}

QSize RightWordWrapCheckBox::sizeHint() const
{
    return KivWordWrap::sizeHint(this, m_label);
}

void RightWordWrapCheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    KivWordWrap::paintIndicator(this, option, KivWordWrap::rightCheckBoxLook);
}

bool RightWordWrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
