/*
 * Offers a duration as two lists, 24 hours and 12 five-minute steps, and keeps them within a range
 * given in seconds. A new current row in either list stores its value and runs
 * updateModelItemSelectableState, which decides again which rows are usable, moves the minute if
 * it no longer fits the hour, and emits sigDurationChanged. The minute rows therefore depend on
 * the current hour, and the hour has to be settled first.
 */
#include "LMSLessonDurationSelectWidget.h"
#include "KivLogging_p.h"
#include "ui_LMSLessonDurationSelectWidget.h"

#include "basic/TrId.h"

#include "KivGesture.h"
#include "LMSStartTimeDurationItemDelegate.h"

#include <QDebug>
#include <QListView>
#include <QStandardItemModel>
#include <QTextBrowser>

namespace {

constexpr int kHours = 24;
constexpr int kMinuteRows = 12;
constexpr int kMinuteStep = 5;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
// The last minute row starts 55 minutes into its hour.
constexpr int kLastMinuteRowOffset = 3300;

// %1 takes the limit sentence, %2 the link text and %3 the words after it. A click on the link
// arrives as anchorClicked.
const char kTipFormat[] = "%1<a href=\"#upgrade\" style='color: #009265;text-decoration: none;'>%2&nbsp;</a>%3";

// The value is read from the pod because a row number is not a minute: row 3 stands for 15.
int podValue(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).value<LMSStartTimeDurationItemPod>().value;
}

} // namespace

LMSLessonDurationSelectWidget::LMSLessonDurationSelectWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::LMSLessonDurationSelectWidget>())
{
    m_form->setupUi(this);
    m_form->textBrowser->setReadOnly(true);
    connect(m_form->textBrowser, &QTextBrowser::anchorClicked, this, &LMSLessonDurationSelectWidget::sigUpgradeClicked);

    m_hourDelegate = new LMSStartTimeDurationItemDelegate(m_form->listViewHour);
    m_minuteDelegate = new LMSStartTimeDurationItemDelegate(m_form->listViewMin);
    KivGesture::grabScrollAreaScroller(m_form->listViewHour);
    KivGesture::grabScrollAreaScroller(m_form->listViewMin);

    m_hourModel = new QStandardItemModel(this);
    m_minuteModel = new QStandardItemModel(this);
    m_form->listViewHour->setModel(m_hourModel);
    m_form->listViewMin->setModel(m_minuteModel);
    m_form->listViewHour->setItemDelegate(m_hourDelegate);
    m_form->listViewMin->setItemDelegate(m_minuteDelegate);
    for (QListView *list : { m_form->listViewHour, m_form->listViewMin }) {
        list->setAttribute(Qt::WA_MacShowFocusRect, false);
        list->setAttribute(Qt::WA_Hover, true);
    }

    // The models own the items. The vectors keep plain pointers for enabling and disabling, which
    // stay valid because the rows are never removed.
    for (int h = 0; h < kHours; ++h) {
        auto *item = new QStandardItem;
        item->setData(makeVariant(h, true), Qt::DisplayRole);
        m_hourModel->appendRow(item);
        m_hourItems.append(item);
    }
    for (int j = 0; j < kMinuteRows; ++j) {
        auto *item = new QStandardItem;
        item->setData(makeVariant(kMinuteStep * j, false), Qt::DisplayRole);
        m_minuteModel->appendRow(item);
        m_minuteItems.append(item);
    }

    setDefaultDuration(m_default);

    connect(m_form->listViewHour->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) {
            m_currentHour = podValue(current);
            updateModelItemSelectableState();
        });
    connect(m_form->listViewMin->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) {
            m_currentMinute = podValue(current);
            updateModelItemSelectableState();
        });
    // Clicks whose pod has no flag are dropped here; a change of selection is handled by the
    // currentChanged connections above.
    const auto onClicked = [this](bool isHour, const LMSStartTimeDurationItemPod &pod) {
        if (!pod.flag)
            return;
        qCInfo(lcKivClassroom) << "clicked disabled isHour" << isHour << pod.toString();
        emit sigClickedUnusableDurationItem(isHour);
    };
    connect(m_hourDelegate, &LMSStartTimeDurationItemDelegate::sigClicked, this,
        [onClicked](const LMSStartTimeDurationItemPod &pod) { onClicked(true, pod); });
    connect(m_minuteDelegate, &LMSStartTimeDurationItemDelegate::sigClicked, this,
        [onClicked](const LMSStartTimeDurationItemPod &pod) { onClicked(false, pod); });
}

LMSLessonDurationSelectWidget::~LMSLessonDurationSelectWidget() = default;

void LMSLessonDurationSelectWidget::setDurationRange(int minSeconds, int maxSeconds)
{
    // Both limits must be stored before the refresh below, which reads them. That refresh emits
    // sigDurationChanged even if no row moves.
    m_minimum = minSeconds;
    m_maximum = maxSeconds;
    m_form->widgetLimitedUserTip->setVisible(maxSeconds < kSecondsPerDay);
    updateModelItemSelectableState();
    updateLimitedTip();
}

void LMSLessonDurationSelectWidget::setDefaultDuration(int seconds)
{
    // Only the maximum is applied here, not the minimum. With a maximum of 24000, a request for
    // 30000 becomes 24000: hour 6, and 400 % 60 = 40 minutes.
    const int d = qMin(seconds, m_maximum);
    m_default = d;
    setCurrentIndex(d / kSecondsPerHour, true);
    setCurrentIndex(d / 60 % 60, false);
}

void LMSLessonDurationSelectWidget::showBottomLimtedTip(bool show)
{
    // A fixed height of 0 keeps the tip collapsed even if setDurationRange later makes it visible.
    if (!show)
        m_form->widgetLimitedUserTip->setFixedHeight(0);
}

QVariant LMSLessonDurationSelectWidget::makeVariant(int value, bool isHour) const
{
    // Padded to two digits, so 5 is shown as "05".
    const QString text = QStringLiteral("%1 %2")
                             .arg(value, 2, 10, QLatin1Char('0'))
                             .arg(trId(isHour ? "ID_MeetingChatList_Hours" : "ID_minutes"));
    return QVariant::fromValue(LMSStartTimeDurationItemPod(text, value, false));
}

void LMSLessonDurationSelectWidget::makeRowCurrent(QListView *list, int row)
{
    // Through the selection model: the view itself refuses disabled rows.
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void LMSLessonDurationSelectWidget::setCurrentIndex(int value, bool isHour)
{
    QListView *list = isHour ? m_form->listViewHour : m_form->listViewMin;
    // Minutes round down to their step: 40 and 43 both give row 8. Values past the end take the
    // last row, so 24 hours gives row 23.
    const int row = qBound(0, isHour ? value : value / kMinuteStep, list->model()->rowCount() - 1);
    makeRowCurrent(list, row);
    list->viewport()->update();
}

bool LMSLessonDurationSelectWidget::isHourUsable(int hour) const
{
    // An hour counts as usable if its last minute row reaches the minimum and its start does not
    // pass the maximum. With a range of 5400 to 24000, hour 0 fails (3300 < 5400), hours 1 to 6
    // pass, and hour 7 fails (25200 > 24000). A narrow range can pass here with no minute row
    // inside it: 3700 to 3800 accepts hour 1, yet 3600 is too short and 3900 too long.
    return hour * kSecondsPerHour + kLastMinuteRowOffset >= m_minimum && hour * kSecondsPerHour <= m_maximum;
}

bool LMSLessonDurationSelectWidget::isMinuteOffsetUsable(int seconds, int limit) const
{
    // The limit is what the maximum leaves after the current hour, while the minimum is compared
    // with hour and minutes together.
    return seconds <= limit && m_currentHour * kSecondsPerHour + seconds >= m_minimum;
}

void LMSLessonDurationSelectWidget::updateModelItemSelectableState()
{
    for (int i = 0; i < m_hourItems.size(); ++i)
        m_hourItems.at(i)->setEnabled(isHourUsable(i));
    m_hourDelegate->setJudgeUsableFunc([this](int hour) { return isHourUsable(hour); });

    // Seconds left for the minutes: with a maximum of 24000 and hour 6 it is 24000 - 21600 = 2400,
    // so 40 minutes is usable and 45 is not.
    const int limit = qMin(m_maximum, m_maximum - m_currentHour * kSecondsPerHour);
    int firstUsable = -1;
    for (int j = 0; j < m_minuteItems.size(); ++j) {
        const bool usable = isMinuteOffsetUsable(60 * kMinuteStep * j, limit);
        m_minuteItems.at(j)->setEnabled(usable);
        if (usable && firstUsable < 0)
            firstUsable = kMinuteStep * j;
    }
    // If the minute no longer fits, the first usable one replaces it. Making another row current
    // re-enters this method through currentChanged, so sigDurationChanged can be emitted more than
    // once; the nesting ends because setting the row that is already current sends no signal. The
    // member is assigned directly for that same case.
    if (!isMinuteOffsetUsable(m_currentMinute * 60, limit)) {
        m_currentMinute = firstUsable;
        // -1 / 5 is 0: with no usable minute the first row becomes current.
        makeRowCurrent(m_form->listViewMin, firstUsable / kMinuteStep);
    }
    // The limit is captured by value, so this function has to be replaced whenever the hour or the
    // range changes.
    m_minuteDelegate->setJudgeUsableFunc(
        [this, limit](int minute) { return isMinuteOffsetUsable(minute * 60, limit); });

    // Replacing the delegates' functions is no model change, so the views must be told to repaint.
    m_form->listViewHour->viewport()->update();
    m_form->listViewMin->viewport()->update();
    emit sigDurationChanged(m_currentHour, m_currentMinute);
}

void LMSLessonDurationSelectWidget::updateLimitedTip()
{
    // 24000 gives 6 hours and 40 minutes and takes the two-part sentence; 7200 names just 2 hours,
    // 1800 just 30 minutes.
    const int hours = m_maximum / kSecondsPerHour;
    const int minutes = m_maximum / 60 % 60;
    QString sentence;
    if (hours >= 1 && minutes >= 1) {
        sentence = trId("ID_LMS_Course_OnlySupportSomeLessonDurationHourMin")
                       .arg(QString::number(hours), trId("ID_hours"), QString::number(minutes), trId("ID_minutes"));
    } else {
        sentence = trId("ID_LMS_Course_OnlySupportSomeLessonDuration")
                       .arg(QString::number(hours >= 1 ? hours : minutes),
                           hours >= 1 ? trId("ID_hours") : trId("ID_minutes"));
    }
    // One arg call with three strings fills all places at once, so a percent sign in a translated
    // text is not taken for a placeholder.
    m_form->textBrowser->setText(
        QString::fromUtf8(kTipFormat)
            .arg(sentence, trId("ID_NONETITLE_LMSCourse_Upgrade"), trId("ID_LMS_Course_ToUse")));
}
