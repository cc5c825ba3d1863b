/*
 * Builds two checkable buttons in an exclusive group and makes the group's idClicked signal the
 * one path by which a choice is stored, reported and followed by hiding. Pointer clicks arrive
 * there directly; the write pad first moves a highlight over m_buttons and then calls click() on
 * the highlighted button, so both end in the same slots. The group's checked button is the current
 * mode, while m_writePadIndex holds only the highlight and is -1 when there is none.
 */
#include "PainterSelectToolWidget.h"

#include "basic/TrId.h"

#include "BackgroundDecoration.h"
#include "KivSettings.h"
#include "KivToolButton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The setting holds the SelectType number itself, so renumbering the enum would change the meaning
// of choices already saved.
const QString kSelectTypeKey = QStringLiteral("SelectType");
constexpr int kButtonHeight = 25;
constexpr int kTextPixelSize = 12;

} // namespace

PainterSelectToolWidget::PainterSelectToolWidget(bool light, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("PainterSelectToolWidget"));
    new BackgroundDecoration(this,
        light ? BackgroundDecoration::NewLightRoundRectImage : BackgroundDecoration::NewRoundRectImage,
        QMargins(6, 6, 6, 6));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QWidget{padding: 0px;margin: 0px;background: transparent;}"));

    const QString frameText = trId("ID_FrameSelection");
    const QString freeText = trId("ID_FreeSelection");
    QFont textFont = font();
    textFont.setPixelSize(kTextPixelSize);
    const QFontMetrics metrics(textFont);
    // Has to be known before createButton(), which fixes each button to this width. If the longer
    // text measures 48 pixels, a button is 92 wide and the pop-up 108, the extra 16 being the
    // layout's two side margins of 8.
    m_buttonWidth = qMax(metrics.horizontalAdvance(freeText), metrics.horizontalAdvance(frameText)) + 44;
    setFixedSize(m_buttonWidth + 16, 68);

    const QString frameImage = QStringLiteral(":/images/selectTool/frame_menu.svg");
    const QString freeImage = QStringLiteral(":/images/selectTool/free_menu.svg");
    m_frameButton = createButton(frameText, frameImage, frameImage);
    m_frameButton->setAccessibleName(QStringLiteral("frameSelectButton"));
    m_freeButton = createButton(freeText, freeImage, freeImage);
    m_freeButton->setAccessibleName(QStringLiteral("freeSelectButton"));

    m_group = new QButtonGroup(this);
    m_group->addButton(m_frameButton, FrameSelect);
    m_group->addButton(m_freeButton, FreeSelect);
    m_group->setExclusive(true);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(5);
    layout->addWidget(m_frameButton);
    layout->addWidget(m_freeButton);
    layout->setAlignment(Qt::AlignCenter);
    setLayout(layout);

    // The stored mode is restored before the group is connected, so it is
    // neither stored again nor reported.
    const int stored = KivSettings::instance(QString())->getSetting(kSelectTypeKey, 0).toInt();
    (stored == FrameSelect ? m_frameButton : m_freeButton)->click();

    // Slots run in the order they were connected, so the choice is stored and reported before the
    // pop-up hides. Clicking the button that is already checked emits idClicked too, and so also
    // reports and hides.
    connect(m_group, &QButtonGroup::idClicked, this, &PainterSelectToolWidget::onSelectChanged);
    connect(m_group, &QButtonGroup::idClicked, this, &QWidget::hide);

    m_buttons = { m_frameButton, m_freeButton };
    setFocus(Qt::ActiveWindowFocusReason);
}

KivToolButton *PainterSelectToolWidget::createButton(
    const QString &text, const QString &firstImage, const QString &secondImage)
{
    auto *button = new KivToolButton(this);
    button->setStyleSheet(
        QStringLiteral("QToolButton{background:transparent;border:none;border-radius: 4px;}"
                       "QToolButton::hover{background:transparent;border: 1px solid #808080;}"
                       "QToolButton::pressed{background:#FF6D6D6D;border:none;}"
                       "QToolButton::pressed::hover{background:#FF6D6D6D;border: 1px solid #808080;}"
                       "QToolButton[current=true]{background:transparent;border: 1px solid #808080;}"
                       "QToolButton[current=true]:pressed{background:#FF6D6D6D;border: 1px solid #808080;}"));
    button->setContentsMargins(2, 0, 8, 0);
    button->setShowText(text, kTextPixelSize);
    button->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
    button->setImages(firstImage, firstImage, secondImage, secondImage);
    button->setImageSize(QSize(16, 16));
    button->setFontColor(QColor("#C3C3C3"), QColor("#FFFFFF"), QColor("#FFFFFF"), QColor("#C3C3C3"));
    button->setPaddingImageFont(6);
    button->setCheckable(false);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFixedSize(m_buttonWidth, kButtonHeight);
    button->setToolTip(text);
    button->setCheckable(true);
    return button;
}

// setChecked() does not emit idClicked, so a mode set here is neither stored nor reported and
// leaves the pop-up open. An id without a button is ignored.
void PainterSelectToolWidget::setCurrentSelect(SelectType type)
{
    if (QAbstractButton *button = m_group->button(type))
        button->setChecked(true);
}

int PainterSelectToolWidget::getSelectType() const
{
    return m_group->checkedId();
}

ActionImages PainterSelectToolWidget::getImages() const
{
    if (m_group->checkedId() == FrameSelect)
        return ActionImages(
            QStringLiteral(":/images/selectTool/frame.svg"), QStringLiteral(":/images/selectTool/frame_hover.svg"));
    return ActionImages(
        QStringLiteral(":/images/selectTool/free.svg"), QStringLiteral(":/images/selectTool/free_hover.svg"));
}

void PainterSelectToolWidget::onSelectChanged(int id)
{
    KivSettings::instance(QString())->setSetting(kSelectTypeKey, id, true);
    emit selectedChanged(id);
}

// Does nothing at index -1, which lets the callers clear the old highlight without checking that
// there is one. Qt does not re-evaluate property selectors such as [current=true] when a dynamic
// property changes, hence the unpolish and polish.
void PainterSelectToolWidget::setCurrentWritePadSelectState(bool on)
{
    if (m_writePadIndex < 0 || m_writePadIndex >= m_buttons.size())
        return;
    KivToolButton *button = m_buttons.at(m_writePadIndex);
    button->setProperty("current", on);
    button->setButtonHovered(on);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void PainterSelectToolWidget::nextWritePadSelect()
{
    // From -1 the first step highlights button 0; at the last button the highlight stays put
    // instead of wrapping round.
    if (m_writePadIndex + 1 >= m_buttons.size())
        return;
    setCurrentWritePadSelectState(false);
    ++m_writePadIndex;
    setCurrentWritePadSelectState(true);
}

void PainterSelectToolWidget::backWritePadSelect()
{
    if (m_writePadIndex < 1)
        return;
    setCurrentWritePadSelectState(false);
    --m_writePadIndex;
    setCurrentWritePadSelectState(true);
}

void PainterSelectToolWidget::sureWritePadSelect()
{
    if (m_writePadIndex < 0)
        return;
    // The click must come before the reset, which discards the index. It already hides the pop-up
    // through idClicked, so widgetHide is emitted while the highlight is still set.
    m_buttons.at(m_writePadIndex)->click();
    resetWritePadSelect();
    hide();
}

void PainterSelectToolWidget::resetWritePadSelect()
{
    setCurrentWritePadSelectState(false);
    m_writePadIndex = -1;
}

bool PainterSelectToolWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Hide)
        emit widgetHide();
    return QWidget::event(event);
}
