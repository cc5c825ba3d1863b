#pragma once

// Methods timed in interleaved rounds in one process: every round runs each
// method once, in turn, so a busy neighbour slows all of them alike, and a
// comparison is the min and median of the per-round ratios.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>

class BenchRounds
{
public:
    // A method returns the nanoseconds it wants counted (its own timing
    // leaves set-up out); timeIt() measures a whole call.
    using Method = std::function<qint64()>;

    static qint64 timeIt(const std::function<void()> &work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed();
    }

    int add(const QString &name, Method method)
    {
        m_names.append(name);
        m_methods.append(std::move(method));
        m_times.append(QVector<double>());
        return m_names.size() - 1;
    }

    void run(int rounds)
    {
        for (int r = 0; r < rounds; ++r) {
            for (int m = 0; m < m_methods.size(); ++m)
                m_times[m].append(double(m_methods[m]()));
        }
    }

    // One line a method: min and median time in milliseconds.
    void printTimes() const
    {
        for (int m = 0; m < m_names.size(); ++m) {
            std::printf("%-44s min %9.3f ms  median %9.3f ms\n", qPrintable(m_names[m]), minOf(m_times[m]) / 1e6,
                medianOf(m_times[m]) / 1e6);
        }
    }

    // Min and median over rounds of ours / baseline, both taken in the same round.
    void printRatio(int ours, int baseline) const
    {
        QVector<double> ratios;
        for (int r = 0; r < m_times[ours].size() && r < m_times[baseline].size(); ++r) {
            if (m_times[baseline][r] > 0)
                ratios.append(m_times[ours][r] / m_times[baseline][r]);
        }
        std::printf("%-30s / %-30s ratio min %.3f  median %.3f  (%d rounds)\n", qPrintable(m_names[ours]),
            qPrintable(m_names[baseline]), minOf(ratios), medianOf(ratios), int(ratios.size()));
    }

    static double minOf(QVector<double> values)
    {
        return values.isEmpty() ? 0 : *std::min_element(values.cbegin(), values.cend());
    }

    static double medianOf(QVector<double> values)
    {
        if (values.isEmpty())
            return 0;
        std::sort(values.begin(), values.end());
        const int n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

private:
    QStringList m_names;
    QVector<Method> m_methods;
    QVector<QVector<double>> m_times;
};
