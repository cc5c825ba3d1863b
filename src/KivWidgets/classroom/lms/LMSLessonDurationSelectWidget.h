#pragma once

#include "kivwidgets_global.h"

#include <QVector>
#include <QWidget>

#include <memory>

class LMSStartTimeDurationItemDelegate;
class QListView;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class LMSLessonDurationSelectWidget;
}

// The hours-and-minutes picker of a lesson's duration. Rows outside the
// host's range are disabled and drawn greyed; below a day's limit a tip names
// the longest duration and offers an upgrade link.
class KIVWIDGETS_EXPORT LMSLessonDurationSelectWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultMaximum = 24000;
    static constexpr int kDefaultDuration = 1800;

    explicit LMSLessonDurationSelectWidget(QWidget *parent = nullptr);
    ~LMSLessonDurationSelectWidget() override;

    // Seconds; a maximum below a day shows the limit tip.
    void setDurationRange(int minSeconds, int maxSeconds);
    // Clamped to the maximum; its hour and minute rows become current.
    void setDefaultDuration(int seconds);
    int getDefaultDuration() const { return m_default; }
    // false collapses the tip area for good.
    void showBottomLimtedTip(bool show);

signals:
    void sigDurationChanged(int hour, int minute);
    void sigUpgradeClicked();
    void sigClickedUnusableDurationItem(bool isHour);

private:
    QVariant makeVariant(int value, bool isHour) const;
    void setCurrentIndex(int value, bool isHour);
    void updateModelItemSelectableState();
    void updateLimitedTip();
    bool isHourUsable(int hour) const;
    bool isMinuteOffsetUsable(int seconds, int limit) const;
    static void makeRowCurrent(QListView *list, int row);

    std::unique_ptr<Ui::LMSLessonDurationSelectWidget> m_form;
    LMSStartTimeDurationItemDelegate *m_hourDelegate = nullptr;
    LMSStartTimeDurationItemDelegate *m_minuteDelegate = nullptr;
    QStandardItemModel *m_hourModel = nullptr;
    QStandardItemModel *m_minuteModel = nullptr;
    int m_maximum = kDefaultMaximum;
    int m_minimum = 0;
    QVector<QStandardItem *> m_hourItems;
    QVector<QStandardItem *> m_minuteItems;
    int m_currentHour = 0;
    // A multiple of 5, or -1 while the current hour leaves no usable minute.
    int m_currentMinute = 0;
    int m_default = kDefaultDuration;
};
