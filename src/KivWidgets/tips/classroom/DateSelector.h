#pragma once

#include "kivwidgets_global.h"

#include "basic/pickers/BaseSeleactor.h"

#include <QDate>
#include <QList>

class SlidingSeleactor;

// A calendar date on three wheel columns, year (1900 to the current year),
// month and day, the day column always as long as the chosen month.
class KIVWIDGETS_EXPORT DateSelector : public BaseSeleactor
{
    Q_OBJECT

public:
    explicit DateSelector(QWidget *parent = nullptr);

    void setCurrentDate(const QDate &date);
    QDate getCurrentDate() const;

private slots:
    void adjustDaySelector();

private:
    static bool isLeapYear(int year);

    SlidingSeleactor *m_yearSelector = nullptr;
    SlidingSeleactor *m_monthSelector = nullptr;
    SlidingSeleactor *m_daySelector = nullptr;
    QList<int> m_monthDays;
};
