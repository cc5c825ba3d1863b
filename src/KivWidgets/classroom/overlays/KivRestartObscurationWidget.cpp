/*
 * Covers its parent widget with a styled sheet holding a restart and a close button. An event
 * filter on the parent copies each new size to the cover, and both clicks are passed on as
 * signals; the cover neither hides nor deletes itself. The constructor starts with the small
 * buttons and leaves the geometry to the host until the parent is next resized.
 */
#include "KivRestartObscurationWidget.h"
#include "ui_KivRestartObscurationWidget.h"

#include "basic/TrId.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QToolButton>

KivRestartObscurationWidget::KivRestartObscurationWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::KivRestartObscurationWidget>())
{
    m_form->setupUi(this);
    connect(m_form->toolButton_restart, &QToolButton::clicked, this, &KivRestartObscurationWidget::restart);
    connect(m_form->toolButton_close, &QToolButton::clicked, this, &KivRestartObscurationWidget::closeWidget);
    if (parent)
        parent->installEventFilter(this);
    updateButtonSize(false);
    m_form->toolButton_restart->setText(trId("ID_Restart1"));
    m_form->toolButton_close->setText(trId("ID_Close"));
}

KivRestartObscurationWidget::~KivRestartObscurationWidget() = default;

void KivRestartObscurationWidget::updateButtonSize(bool large)
{
    // The close button's font is the base for both, so they share family and weight and differ in
    // no way but their text.
    QFont font = m_form->toolButton_close->font();
    font.setPixelSize(large ? 20 : 14);
    const int side = large ? 150 : 100;
    const int icon = large ? 120 : 80;
    for (QToolButton *button : { m_form->toolButton_close, m_form->toolButton_restart }) {
        button->setFixedSize(side, side);
        button->setIconSize(QSize(icon, icon));
        button->setFont(font);
    }
    // Changing a spacer does not tell its layout, hence the invalidate() below. Buttons and spacer
    // add up to 400 px when large and 260 px otherwise.
    m_form->buttonGap->changeSize(large ? 100 : 60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_form->horizontalLayout->invalidate();
}

bool KivRestartObscurationWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent *>(event)->size()));
    return QWidget::eventFilter(watched, event);
}

void KivRestartObscurationWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
