#pragma once

#include <QList>
#include <QString>

// One run of a difference: text kept, added or removed.
enum Operation { DELETE, INSERT, EQUAL };

class Diff
{
public:
    Diff() = default;
    Diff(Operation op, const QString &text);

    bool operator==(const Diff &other) const;
    bool operator!=(const Diff &other) const;

    Operation operation = EQUAL;
    QString text;
};

// The character difference of two texts: the runs, in order and merged, that
// turn the first text into the second. Texts are compared by code point, so a
// character outside the basic plane never splits across two runs.
class diff_match_patch
{
public:
    // Seconds one difference may take before it settles for a coarser
    // answer; zero or less waits as long as it takes.
    float Diff_Timeout = 1.0f;

    // Long texts on both sides are compared line by line first.
    QList<Diff> diff_main(const QString &text1, const QString &text2) const;
    QList<Diff> diff_main(const QString &text1, const QString &text2, bool checklines) const;
};
