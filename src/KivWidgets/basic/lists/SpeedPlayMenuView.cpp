#include "SpeedPlayMenuView.h"

#include "SpeedPlayViews_p.h"

#include <QActionGroup>

namespace {

constexpr int kMenuWidth = 78;
constexpr int kMenuHeight = 172;

} // namespace

SpeedPlayMenuView::SpeedPlayMenuView(QWidget *parent, const QVector<float> &speeds, const SpeedFormatter &formatter)
    : QMenu(parent), m_speeds(speeds)
{
    // A menu starts as a pop-up; dropping that makes it a child widget.
    setWindowFlags(windowFlags() ^ Qt::Popup);
    hide();
    setFixedSize(kMenuWidth, kMenuHeight);

    auto *group = new QActionGroup(this);
    for (const float speed : qAsConst(m_speeds)) {
        auto *action = new QAction(speedEntryText(speed, formatter), this);
        action->setCheckable(true);
        action->setChecked(speed == 1.0f);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, speed] { emit signalSpeedChanged(speed); });
        addAction(action);
    }
    group->setExclusive(true);
}

void SpeedPlayMenuView::enterEvent(QEvent *event)
{
    QMenu::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void SpeedPlayMenuView::leaveEvent(QEvent *event)
{
    QMenu::leaveEvent(event);
    if (cursorOutside(this))
        hide();
    unsetCursor();
}
