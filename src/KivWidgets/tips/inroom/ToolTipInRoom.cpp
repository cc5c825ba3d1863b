/*
 * Shows, places and hides a tip purely from the events of its target, watched through an event
 * filter. The filter consumes nothing, so the target reacts as usual. The position is worked out
 * anew on each hover, as it depends on the tip's width and the target's place.
 */
#include "tips/inroom/ToolTipInRoom.h"

#include <QEvent>
#include <QHBoxLayout>

ToolTipInRoom::ToolTipInRoom(QWidget *target, QWidget *parent) : QWidget(parent), m_target(target)
{
    setFixedHeight(kHeight);
    setContentsMargins(0, 0, 0, 0);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QWidget{background: #F5141414;border:1px solid #14FFFFFF;padding:0px;}"
                                 "QLabel{background:transparent;border:none;color: #C3C3C3;}"));
    m_label.setScaledContents(true);

    m_container = new QWidget(this);
    m_container->setFixedHeight(kHeight);
    m_container->setContentsMargins(0, 0, 0, 0);
    auto *rowLayout = new QHBoxLayout(m_container);
    rowLayout->setContentsMargins(8, 0, 8, 0);
    rowLayout->setAlignment(Qt::AlignCenter);
    // The layout makes this value member a child of the container. It is destroyed before the
    // container and then leaves its parent, so it is not deleted twice.
    rowLayout->addWidget(&m_label);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_container);

    adjustSizes();
    // A child widget would show with its parent; the tip waits for the pointer.
    hide();
    if (m_target)
        m_target->installEventFilter(this);
}

void ToolTipInRoom::setText(const QString &text)
{
    m_label.setText(text);
    m_label.adjustSize();
    adjustSizes();
}

void ToolTipInRoom::adjustSizes()
{
    m_container->adjustSize();
    adjustSize();
}

bool ToolTipInRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Leave:
        case QEvent::HoverLeave:
            hide();
            break;
        // Qt sends HoverEnter only to widgets with WA_Hover set.
        case QEvent::HoverEnter:
            showBesideTarget();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolTipInRoom::showBesideTarget()
{
    QWidget *targetParent = m_target->parentWidget();
    if (!targetParent)
        return;
    // Target and tip may have different parents, so the position goes through global coordinates.
    // A target at x 200 and a tip 80 wide give 200 - 80 - 10 = 110.
    const QPoint global = targetParent->mapToGlobal(m_target->pos());
    const QPoint at = parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
    show();
    move(at.x() - width() - kGapToTarget, at.y());
    raise();
}
