#pragma once

#include "LMSStartTimeDurationItemPod.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QListView;

// Paints the rows of a duration list (an LMSStartTimeDurationItemPod in the
// display role) and reports left clicks on them. A row is unusable when the
// judge function says so, or, without one, when the model disables it;
// unusable rows are drawn greyed and their click carries the flag set.
class LMSStartTimeDurationItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;

    explicit LMSStartTimeDurationItemDelegate(QListView *list);

    void setJudgeUsableFunc(std::function<bool(int)> judge);
    bool isUsable(const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void sigClicked(const LMSStartTimeDurationItemPod &pod);

protected:
    // Clicks are taken from the viewport: a view sends none to the delegate
    // for a disabled row.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QListView> m_list;
    std::function<bool(int)> m_judge;
};
