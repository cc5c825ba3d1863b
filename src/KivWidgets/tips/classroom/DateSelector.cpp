#include "DateSelector.h"

#include "basic/pickers/SlidingSeleactor.h"

#include <QHBoxLayout>

namespace {

constexpr int kFirstYear = 1900;

QList<QPair<QString, QVariant>> numberEntries(int first, int last)
{
    QList<QPair<QString, QVariant>> entries;
    for (int n = first; n <= last; ++n)
        entries.append({ QString::number(n, 10), QVariant(n) });
    return entries;
}

} // namespace

DateSelector::DateSelector(QWidget *parent) : BaseSeleactor(parent)
{
    m_yearSelector = new SlidingSeleactor(this);
    m_yearSelector->setDataList(numberEntries(kFirstYear, QDate::currentDate().year()));
    m_monthSelector = new SlidingSeleactor(this);
    m_monthSelector->setDataList(numberEntries(1, 12));
    m_monthDays = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    m_daySelector = new SlidingSeleactor(this);
    m_daySelector->setDataList(numberEntries(1, 31));

    connect(
        m_yearSelector, &SlidingSeleactor::valueChanged, m_yearSelector, [this] { adjustDaySelector(); },
        Qt::DirectConnection);
    connect(
        m_monthSelector, &SlidingSeleactor::valueChanged, m_monthSelector, [this] { adjustDaySelector(); },
        Qt::DirectConnection);

    m_layout->addWidget(m_yearSelector);
    m_layout->addWidget(m_monthSelector);
    m_layout->addWidget(m_daySelector);
}

void DateSelector::setCurrentDate(const QDate &date)
{
    m_yearSelector->setCurrentData(QVariant(date.year()));
    m_monthSelector->setCurrentData(QVariant(date.month()));
    m_daySelector->setCurrentData(QVariant(date.day()));
}

QDate DateSelector::getCurrentDate() const
{
    return QDate(m_yearSelector->currentData().toInt(), m_monthSelector->currentData().toInt(),
        m_daySelector->currentData().toInt());
}

void DateSelector::adjustDaySelector()
{
    const int year = m_yearSelector->currentData().toInt();
    const int month = m_monthSelector->currentData().toInt();
    int days = m_monthDays.at(month - 1);
    if (month == 2)
        days = isLeapYear(year) ? 29 : 28;
    m_daySelector->setDataList(numberEntries(1, days));
}

bool DateSelector::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
