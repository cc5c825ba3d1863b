/*
 * Computes the edits that turn one text into another, as a list of equal, deleted and inserted
 * stretches. diff_main() converts both texts to code points and passes them to Differ::diff(),
 * which cuts off shared ends, lets compute() choose a strategy for the rest and tidies the result
 * with cleanupMerge(). The strategies call diff() again on smaller parts, and all these calls
 * share one deadline fixed at the start. Long texts may first be compared line by line, and only
 * that path uses the semantic cleanup.
 */
#include "diff_match_patch.h"

#include <QChar>

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Text = std::u32string;
using Clock = std::chrono::steady_clock;

// One stretch of a diff. In a Runs list the EQUAL and DELETE texts joined in order give the first
// text, and the EQUAL and INSERT texts give the second. Each cleanup may move boundaries but has
// to keep both sums.
struct Run {
    Operation op;
    Text text;
};
using Runs = std::vector<Run>;

// Line-mode encodings are limited the way the published kit limits them, so
// both sides cut an over-long text into the same lines.
constexpr std::size_t kMaxLinesFirst = 666666;
// Higher than the first limit because both texts fill one table: however many lines the first text
// has, the second can still add 447445 entries. linesToChars() tests the limit with ==, so the
// table must still be below it when the second text starts.
constexpr std::size_t kMaxLinesSecond = 1114111;
// Both texts must be longer than this after their shared ends are cut off, so 101 code points is
// the shortest length that goes by lines.
constexpr std::size_t kLineModeLength = 100;

// Works in code points so that no edit boundary can fall between the two halves of a surrogate
// pair: a character stored as two QChars counts as one here.
Text toCodePoints(const QString &s)
{
    Text out;
    out.reserve(std::size_t(s.size()));
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            out.push_back(char32_t(QChar::surrogateToUcs4(c, s.at(i + 1))));
            ++i;
        } else {
            // A lone surrogate stays a unit of its own, so the text round-trips.
            out.push_back(char32_t(c.unicode()));
        }
    }
    return out;
}

// Undoes toCodePoints(). A lone surrogate lies below 0x10000, so it takes the single-unit branch
// and comes out unchanged.
QString fromCodePoints(const Text &t)
{
    QString out;
    out.reserve(int(t.size()));
    for (char32_t c : t) {
        if (QChar::requiresSurrogates(uint(c))) {
            out.append(QChar(QChar::highSurrogate(uint(c))));
            out.append(QChar(QChar::lowSurrogate(uint(c))));
        } else {
            out.append(QChar(char16_t(c)));
        }
    }
    return out;
}

std::size_t commonPrefix(const Text &a, const Text &b)
{
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// Knows nothing of a shared prefix: for "aa" and "aaa" both functions give 2. Callers therefore
// cut the prefix off before they measure the suffix.
std::size_t commonSuffix(const Text &a, const Text &b)
{
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    return i;
}

// An empty part matches at both ends; cleanupMerge() uses this to drop empty equalities.
bool startsWith(const Text &t, const Text &part)
{
    return t.size() >= part.size() && t.compare(0, part.size(), part) == 0;
}

bool endsWith(const Text &t, const Text &part)
{
    return t.size() >= part.size() && t.compare(t.size() - part.size(), part.size(), part) == 0;
}

// How many characters the end of a and the start of b share.
std::size_t commonOverlap(Text a, Text b)
{
    const std::size_t lengthA = a.size();
    const std::size_t lengthB = b.size();
    if (lengthA == 0 || lengthB == 0)
        return 0;
    // An overlap cannot be longer than the shorter text, so only the end of a and the start of b
    // with that length matter.
    if (lengthA > lengthB)
        a = a.substr(lengthA - lengthB);
    else if (lengthA < lengthB)
        b = b.substr(0, lengthA);
    const std::size_t length = std::min(lengthA, lengthB);
    if (a == b)
        return length;
    std::size_t best = 0;
    std::size_t probe = 1;
    // Tries ever longer tails of a. For "xaba" and "abay", the tail "a" is found at 0, so best is
    // 1. The tail "ba" is found at 1, so probe jumps to 3, where "aba" matches and best is 3. The
    // tail "xaba" is not found, which ends the search with 3.
    while (probe <= length) {
        const Text pattern = a.substr(length - probe);
        const std::size_t found = b.find(pattern);
        // A longer overlap would contain this tail somewhere in b, so none can exist.
        if (found == Text::npos)
            return best;
        // In a longer overlap the tail sits at found or later, so the lengths in between can be
        // skipped.
        probe += found;
        if (found == 0 || a.compare(length - probe, probe, b, 0, probe) == 0) {
            best = probe;
            ++probe;
        }
    }
    return best;
}

bool isLetterOrNumber(char32_t c)
{
    return QChar::isLetterOrNumber(uint(c));
}

bool isSpace(char32_t c)
{
    return QChar::isSpace(uint(c));
}

// Accepts "\n\n" and "\n\r\n" at the end; a "\r" before the first of the two line feeds makes no
// difference.
bool endsWithBlankLine(const Text &t)
{
    const std::size_t n = t.size();
    if (n >= 2 && t[n - 1] == U'\n' && t[n - 2] == U'\n')
        return true;
    return n >= 3 && t[n - 1] == U'\n' && t[n - 2] == U'\r' && t[n - 3] == U'\n';
}

// Needs two line breaks in a row, each with or without a "\r" before its "\n".
bool startsWithBlankLine(const Text &t)
{
    std::size_t i = 0;
    for (int line = 0; line < 2; ++line) {
        if (i < t.size() && t[i] == U'\r')
            ++i;
        if (i >= t.size() || t[i] != U'\n')
            return false;
        ++i;
    }
    return true;
}

// How well a boundary between one and two falls on a natural break: 6 at an
// end of text down to 0 inside a word.
int boundaryScore(const Text &one, const Text &two)
{
    if (one.empty() || two.empty())
        return 6;
    const char32_t c1 = one.back();
    const char32_t c2 = two.front();
    const bool nonAlnum1 = !isLetterOrNumber(c1);
    const bool nonAlnum2 = !isLetterOrNumber(c2);
    const bool space1 = nonAlnum1 && isSpace(c1);
    const bool space2 = nonAlnum2 && isSpace(c2);
    const bool lineBreak1 = space1 && (c1 == U'\r' || c1 == U'\n');
    const bool lineBreak2 = space2 && (c2 == U'\r' || c2 == U'\n');
    const bool blankLine1 = lineBreak1 && endsWithBlankLine(one);
    const bool blankLine2 = lineBreak2 && startsWithBlankLine(two);
    if (blankLine1 || blankLine2)
        return 5;
    if (lineBreak1 || lineBreak2)
        return 4;
    // Favours the end of a sentence: "end." before " Next" scores 3, while "end. " before "Next"
    // scores 2.
    if (nonAlnum1 && !space1 && space2)
        return 3;
    if (space1 || space2)
        return 2;
    if (nonAlnum1 || nonAlnum2)
        return 1;
    return 0;
}

// Joins neighbours of one kind, factors shared heads and tails of an edit
// pair into the equalities around it, then shifts single edits sideways
// where that swallows an equality, until nothing moves.
void cleanupMerge(Runs &runs)
{
    bool changes = true;
    while (changes) {
        // An empty equality at the end makes sure that a last block of edits also meets an EQUAL
        // run, which is where blocks are processed.
        runs.push_back({ EQUAL, Text() });
        std::size_t pointer = 0;
        std::size_t countDelete = 0;
        std::size_t countInsert = 0;
        Text textDelete;
        Text textInsert;
        while (pointer < runs.size()) {
            if (runs[pointer].op == INSERT) {
                ++countInsert;
                textInsert += runs[pointer].text;
                ++pointer;
                continue;
            }
            if (runs[pointer].op == DELETE) {
                ++countDelete;
                textDelete += runs[pointer].text;
                ++pointer;
                continue;
            }
            // The run at pointer is an equality and the runs counted before it form one block. A
            // block with a single edit has nothing to join or factor.
            if (countDelete + countInsert > 1) {
                if (countDelete != 0 && countInsert != 0) {
                    std::size_t common = commonPrefix(textInsert, textDelete);
                    if (common != 0) {
                        // Index of the block's first run. The counts still match the list because
                        // the block's runs are replaced only further down.
                        const std::size_t before = pointer - countDelete - countInsert;
                        if (before > 0 && runs[before - 1].op == EQUAL) {
                            runs[before - 1].text += textInsert.substr(0, common);
                        } else {
                            // Two blocks always have an equality between them, so without one in
                            // front this block starts the list and the new equality belongs at the
                            // very beginning. Everything then moves up by one, and so must
                            // pointer.
                            runs.insert(runs.begin(), Run { EQUAL, textInsert.substr(0, common) });
                            ++pointer;
                        }
                        textInsert.erase(0, common);
                        textDelete.erase(0, common);
                    }
                    // Measured after the shared head is gone, so no character is counted twice.
                    // With DELETE "abc" and INSERT "abd" the head "ab" becomes an equality, and
                    // "c" and "d" have no common tail.
                    common = commonSuffix(textInsert, textDelete);
                    if (common != 0) {
                        runs[pointer].text = textInsert.substr(textInsert.size() - common) + runs[pointer].text;
                        textInsert.resize(textInsert.size() - common);
                        textDelete.resize(textDelete.size() - common);
                    }
                }
                // Puts the deletion before the insertion whatever order they came in; the overlap
                // step of cleanupSemantic() looks for just this order.
                Runs merged;
                if (!textDelete.empty())
                    merged.push_back({ DELETE, textDelete });
                if (!textInsert.empty())
                    merged.push_back({ INSERT, textInsert });
                pointer -= countDelete + countInsert;
                const auto first = runs.begin() + std::ptrdiff_t(pointer);
                runs.erase(first, first + std::ptrdiff_t(countDelete + countInsert));
                runs.insert(runs.begin() + std::ptrdiff_t(pointer), merged.begin(), merged.end());
                // Steps over the merged edits and the equality that closed the block.
                pointer += merged.size() + 1;
            } else if (pointer != 0 && runs[pointer - 1].op == EQUAL) {
                // Joins two neighbouring equalities. Pointer stays where it is because the next
                // run moves into the freed place.
                runs[pointer - 1].text += runs[pointer].text;
                runs.erase(runs.begin() + std::ptrdiff_t(pointer));
            } else {
                ++pointer;
            }
            countInsert = 0;
            countDelete = 0;
            textDelete.clear();
            textInsert.clear();
        }
        // The added equality goes again unless a shared tail was moved into it.
        if (runs.back().text.empty())
            runs.pop_back();

        // A<ins>BA</ins>C becomes <ins>AB</ins>AC; the outer runs need no check.
        changes = false;
        for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
            if (runs[i - 1].op != EQUAL || runs[i + 1].op != EQUAL)
                continue;
            // These refer into runs, so the texts have to be rewritten before the erase that moves
            // the elements.
            const Text &previous = runs[i - 1].text;
            const Text &next = runs[i + 1].text;
            if (endsWith(runs[i].text, previous)) {
                // An empty equality matches too; there is nothing to shift then, and the run is
                // simply erased.
                if (!previous.empty()) {
                    runs[i].text = previous + runs[i].text.substr(0, runs[i].text.size() - previous.size());
                    runs[i + 1].text = previous + runs[i + 1].text;
                }
                runs.erase(runs.begin() + std::ptrdiff_t(i - 1));
                changes = true;
            } else if (startsWith(runs[i].text, next)) {
                // The mirrored shift: "c", INSERT "ab", "a" becomes "ca", INSERT "ba". The
                // equality behind the edit is used up.
                runs[i - 1].text += next;
                runs[i].text = runs[i].text.substr(next.size()) + next;
                runs.erase(runs.begin() + std::ptrdiff_t(i + 1));
                // Erasing an equality can bring two edits together, so the whole merge has to run
                // once more.
                changes = true;
            }
        }
    }
}

// Slides each edit between two equalities to the boundary that scores best.
void cleanupSemanticLossless(Runs &runs)
{
    // The first and last runs lack a neighbour on one side, so they are only looked at as
    // neighbours.
    std::size_t pointer = 1;
    while (pointer + 1 < runs.size()) {
        if (runs[pointer - 1].op == EQUAL && runs[pointer + 1].op == EQUAL) {
            Text equality1 = runs[pointer - 1].text;
            Text edit = runs[pointer].text;
            Text equality2 = runs[pointer + 1].text;
            // Slides the edit as far left as it goes, then tries each position to the right. "The
            // c", INSERT "at c", "ame." first becomes "The", INSERT " cat", " came." with score 4.
            // One step right gives "The ", INSERT "cat ", "came.", also 4, and the tie goes to it;
            // the positions further right score 0.
            const std::size_t offset = commonSuffix(equality1, edit);
            if (offset != 0) {
                const Text common = edit.substr(edit.size() - offset);
                equality1.resize(equality1.size() - offset);
                edit = common + edit.substr(0, edit.size() - offset);
                equality2 = common + equality2;
            }
            Text bestEquality1 = equality1;
            Text bestEdit = edit;
            Text bestEquality2 = equality2;
            int bestScore = boundaryScore(equality1, edit) + boundaryScore(edit, equality2);
            // The edit can move right by one when its first character equals the one behind it:
            // that character leaves the front and joins the end.
            while (!edit.empty() && !equality2.empty() && edit.front() == equality2.front()) {
                equality1 += edit.front();
                edit = edit.substr(1) + equality2.front();
                equality2.erase(0, 1);
                const int score = boundaryScore(equality1, edit) + boundaryScore(edit, equality2);
                // Ties go right, as the published kit does.
                if (score >= bestScore) {
                    bestScore = score;
                    bestEquality1 = equality1;
                    bestEdit = edit;
                    bestEquality2 = equality2;
                }
            }
            if (runs[pointer - 1].text != bestEquality1) {
                // An equality slid down to nothing is removed; pointer moves back with it so that
                // it still names the edit.
                if (!bestEquality1.empty()) {
                    runs[pointer - 1].text = bestEquality1;
                } else {
                    runs.erase(runs.begin() + std::ptrdiff_t(pointer - 1));
                    --pointer;
                }
                runs[pointer].text = bestEdit;
                if (!bestEquality2.empty()) {
                    runs[pointer + 1].text = bestEquality2;
                } else {
                    runs.erase(runs.begin() + std::ptrdiff_t(pointer + 1));
                    --pointer;
                }
            }
        }
        ++pointer;
    }
}

// Turns equalities that are short next to the edits on both sides into
// edits, then slides boundaries and splits off overlaps of edit pairs.
void cleanupSemantic(Runs &runs)
{
    bool changes = false;
    // Positions of equalities that may still be turned into edits, used as a stack.
    std::vector<std::size_t> equalities;
    const Text *lastEquality = nullptr;
    // Sizes of the edits before (1) and after (2) the latest equality.
    std::size_t insertions1 = 0, deletions1 = 0;
    std::size_t insertions2 = 0, deletions2 = 0;
    // Signed: a collapse with no equality left restarts before the first run.
    std::ptrdiff_t pointer = 0;
    while (pointer < std::ptrdiff_t(runs.size())) {
        const Run &run = runs[std::size_t(pointer)];
        if (run.op == EQUAL) {
            equalities.push_back(std::size_t(pointer));
            insertions1 = insertions2;
            deletions1 = deletions2;
            insertions2 = 0;
            deletions2 = 0;
            lastEquality = &run.text;
        } else {
            if (run.op == INSERT)
                insertions2 += run.text.size();
            else
                deletions2 += run.text.size();
            // The equality must be no longer than the larger edit on each side. Between DELETE
            // "ab" and INSERT "cd", an equality "x" has 1 <= 2 twice, so the result after merging
            // is DELETE "abx", INSERT "xcd".
            if (lastEquality && !lastEquality->empty() && lastEquality->size() <= std::max(insertions1, deletions1)
                && lastEquality->size() <= std::max(insertions2, deletions2)) {
                const std::size_t at = equalities.back();
                // A copy is needed because lastEquality points into runs and the insert may move
                // the elements.
                const Text equality = *lastEquality;
                // The shared text is now both deleted and inserted, so both sides keep it.
                runs.insert(runs.begin() + std::ptrdiff_t(at), Run { DELETE, equality });
                runs[at + 1].op = INSERT;
                equalities.pop_back();
                // The equality before this one now has larger edits behind it and must be judged
                // again, so the scan returns to the one before that, or to the start.
                if (!equalities.empty())
                    equalities.pop_back();
                pointer = equalities.empty() ? -1 : std::ptrdiff_t(equalities.back());
                insertions1 = deletions1 = insertions2 = deletions2 = 0;
                lastEquality = nullptr;
                changes = true;
            }
        }
        ++pointer;
    }

    // Turning equalities into edits leaves several deletions and insertions side by side; the
    // steps below expect them joined.
    if (changes)
        cleanupMerge(runs);
    cleanupSemanticLossless(runs);

    std::size_t i = 1;
    while (i < runs.size()) {
        if (runs[i - 1].op == DELETE && runs[i].op == INSERT) {
            const Text deletion = runs[i - 1].text;
            const Text insertion = runs[i].text;
            const std::size_t overlap1 = commonOverlap(deletion, insertion);
            const std::size_t overlap2 = commonOverlap(insertion, deletion);
            // Looks for text shared by the end of one edit and the start of the other, and keeps
            // it if it makes up at least half of either edit. DELETE "abcxxx", INSERT "xxxdef" has
            // an overlap of 3, and 3 * 2 >= 6, so it becomes DELETE "abc", "xxx", INSERT "def".
            if (overlap1 >= overlap2) {
                if (overlap1 * 2 >= deletion.size() || overlap1 * 2 >= insertion.size()) {
                    runs.insert(runs.begin() + std::ptrdiff_t(i), Run { EQUAL, insertion.substr(0, overlap1) });
                    runs[i - 1].text = deletion.substr(0, deletion.size() - overlap1);
                    runs[i + 1].text = insertion.substr(overlap1);
                    ++i;
                }
            } else if (overlap2 * 2 >= deletion.size() || overlap2 * 2 >= insertion.size()) {
                // Here the insertion's end meets the deletion's start, so the two swap places:
                // DELETE "xxxabc", INSERT "defxxx" becomes INSERT "def", "xxx", DELETE "abc".
                runs.insert(runs.begin() + std::ptrdiff_t(i), Run { EQUAL, deletion.substr(0, overlap2) });
                runs[i - 1] = Run { INSERT, insertion.substr(0, insertion.size() - overlap2) };
                runs[i + 1] = Run { DELETE, deletion.substr(overlap2) };
                ++i;
            }
            ++i;
        }
        ++i;
    }
}

// Both texts cut around a shared middle: A is the part before common, B the part after it.
struct HalfMatch {
    Text longA, longB, shortA, shortB, common;
};

// Does a quarter of longText starting at i occur in shortText such that the
// shared stretch around it is at least half of longText?
bool halfMatchAt(const Text &longText, const Text &shortText, std::size_t i, HalfMatch &out)
{
    const Text seed = longText.substr(i, longText.size() / 4);
    Text bestCommon;
    HalfMatch best;
    std::size_t j = shortText.find(seed);
    while (j != Text::npos) {
        // Grows the match in both directions from each place the seed occurs; prefix includes the
        // seed itself.
        const std::size_t prefix = commonPrefix(longText.substr(i), shortText.substr(j));
        const std::size_t suffix = commonSuffix(longText.substr(0, i), shortText.substr(0, j));
        if (bestCommon.size() < suffix + prefix) {
            bestCommon = shortText.substr(j - suffix, suffix) + shortText.substr(j, prefix);
            best.longA = longText.substr(0, i - suffix);
            best.longB = longText.substr(i + prefix);
            best.shortA = shortText.substr(0, j - suffix);
            best.shortB = shortText.substr(j + prefix);
        }
        // Moves on by one character only, so overlapping occurrences are tried too.
        j = shortText.find(seed, j + 1);
    }
    if (bestCommon.size() * 2 < longText.size())
        return false;
    best.common = bestCommon;
    out = best;
    return true;
}

class Differ
{
public:
    Differ(bool timed, Clock::time_point deadline) : m_timed(timed), m_deadline(deadline) { }

    Runs diff(Text text1, Text text2, bool checklines) const
    {
        // Equal texts need no search, and two empty ones give an empty list, not an empty run.
        if (text1 == text2) {
            if (text1.empty())
                return {};
            return { { EQUAL, text1 } };
        }
        std::size_t common = commonPrefix(text1, text2);
        const Text prefix = text1.substr(0, common);
        text1.erase(0, common);
        text2.erase(0, common);
        // Measured on what is left after the prefix. For "aa" and "aaa" the rest is "" and "a", so
        // the suffix is 0 and no character is used twice.
        common = commonSuffix(text1, text2);
        const Text suffix = text1.substr(text1.size() - common);
        text1.resize(text1.size() - common);
        text2.resize(text2.size() - common);

        Runs runs = compute(text1, text2, checklines);
        if (!prefix.empty())
            runs.insert(runs.begin(), Run { EQUAL, prefix });
        if (!suffix.empty())
            runs.push_back({ EQUAL, suffix });
        // Partial results are only strung together, so neighbours of one kind can meet at the
        // seams and at the shared ends; this joins them.
        cleanupMerge(runs);
        return runs;
    }

private:
    // Neither text is empty at both ends in common with the other.
    Runs compute(const Text &text1, const Text &text2, bool checklines) const
    {
        if (text1.empty())
            return { { INSERT, text2 } };
        if (text2.empty())
            return { { DELETE, text1 } };

        const bool firstLonger = text1.size() > text2.size();
        const Text &longText = firstLonger ? text1 : text2;
        const Text &shortText = firstLonger ? text2 : text1;
        // If the shorter text lies whole inside the longer one, only the parts around it changed:
        // "ab" against "xaby" gives INSERT "x", "ab", INSERT "y". Neither part is empty, because
        // diff() has already cut off shared ends.
        const std::size_t at = longText.find(shortText);
        if (at != Text::npos) {
            const Operation op = firstLonger ? DELETE : INSERT;
            return { { op, longText.substr(0, at) }, { EQUAL, shortText },
                { op, longText.substr(at + shortText.size()) } };
        }
        // The one character does not occur in the longer text, or the search above would have
        // found it, so nothing is shared.
        if (shortText.size() == 1)
            return { { DELETE, text1 }, { INSERT, text2 } };

        HalfMatch half;
        if (halfMatch(text1, text2, half)) {
            Runs runs = diff(half.longA, half.shortA, checklines);
            runs.push_back({ EQUAL, half.common });
            const Runs tail = diff(half.longB, half.shortB, checklines);
            runs.insert(runs.end(), tail.begin(), tail.end());
            return runs;
        }
        // Comes after the shortcuts, so lines are used only when neither of them applied.
        if (checklines && text1.size() > kLineModeLength && text2.size() > kLineModeLength)
            return lineMode(text1, text2);
        return bisect(text1, text2);
    }

    // A shared stretch of at least half the longer text splits the problem
    // in two; the answer may not be minimal, so only a timed run takes it.
    // The result's longA/longB belong to text1 and shortA/shortB to text2.
    bool halfMatch(const Text &text1, const Text &text2, HalfMatch &out) const
    {
        if (!m_timed)
            return false;
        const bool firstLonger = text1.size() > text2.size();
        const Text &longText = firstLonger ? text1 : text2;
        const Text &shortText = firstLonger ? text2 : text1;
        // The shared stretch cannot be longer than the shorter text, so below half the longer one
        // there is nothing to find. The lower bound of 4 keeps the seed, a quarter of the text,
        // from being empty.
        if (longText.size() < 4 || shortText.size() * 2 < longText.size())
            return false;
        HalfMatch second;
        HalfMatch third;
        // A stretch of at least half the longer text must cover its second or its third quarter in
        // full, so two seeds are enough. For 8 characters they start at 2 and 4 and are 2 long.
        const bool hasSecond = halfMatchAt(longText, shortText, (longText.size() + 3) / 4, second);
        const bool hasThird = halfMatchAt(longText, shortText, (longText.size() + 1) / 2, third);
        if (!hasSecond && !hasThird)
            return false;
        HalfMatch best;
        if (!hasThird)
            best = second;
        else if (!hasSecond)
            best = third;
        else
            best = second.common.size() > third.common.size() ? second : third;
        if (firstLonger) {
            out = best;
        } else {
            // The search named the parts by length; this changes them back to the order of the
            // arguments.
            out.longA = best.shortA;
            out.longB = best.shortB;
            out.shortA = best.longA;
            out.shortB = best.longB;
            out.common = best.common;
        }
        return true;
    }

    // Compares whole lines first, then each replaced block by character.
    Runs lineMode(const Text &text1, const Text &text2) const
    {
        // Entry 0 is an empty line, so real lines are numbered from 1. Both texts share the table,
        // so equal lines get equal numbers and can be compared as single characters.
        std::vector<Text> lines { Text() };
        std::unordered_map<Text, std::size_t> index;
        const Text chars1 = linesToChars(text1, lines, index, kMaxLinesFirst);
        const Text chars2 = linesToChars(text2, lines, index, kMaxLinesSecond);

        // Compares line numbers, not text, so line mode must stay off here.
        Runs runs = diff(chars1, chars2, false);
        for (Run &run : runs) {
            Text text;
            for (char32_t c : run.text)
                text += lines[std::size_t(c)];
            run.text = text;
        }
        // Has to wait until the numbers are lines again, since it weighs lengths and looks at
        // spaces and line breaks. It removes short matches, such as a lone blank line between
        // large edits.
        cleanupSemantic(runs);

        // An empty equality closes the last block, so edits at the end are compared again as well;
        // it is removed after the loop.
        runs.push_back({ EQUAL, Text() });
        std::size_t pointer = 0;
        std::size_t countDelete = 0;
        std::size_t countInsert = 0;
        Text textDelete;
        Text textInsert;
        while (pointer < runs.size()) {
            switch (runs[pointer].op) {
            case INSERT:
                ++countInsert;
                textInsert += runs[pointer].text;
                break;
            case DELETE:
                ++countDelete;
                textDelete += runs[pointer].text;
                break;
            case EQUAL:
                // A block with only deletions or only insertions has nothing to compare by
                // character.
                if (countDelete >= 1 && countInsert >= 1) {
                    const Runs sub = diff(textDelete, textInsert, false);
                    const std::size_t first = pointer - countDelete - countInsert;
                    runs.erase(runs.begin() + std::ptrdiff_t(first), runs.begin() + std::ptrdiff_t(pointer));
                    runs.insert(runs.begin() + std::ptrdiff_t(first), sub.begin(), sub.end());
                    // The block may have changed its number of runs, so pointer is set back onto
                    // the equality that closed it.
                    pointer = first + sub.size();
                }
                countInsert = 0;
                countDelete = 0;
                textDelete.clear();
                textInsert.clear();
                break;
            }
            ++pointer;
        }
        runs.pop_back();
        return runs;
    }

    // Replaces each line by its number in the table. Lines keep their "\n", so joining them gives
    // back the text: "a\nb\na" becomes 1, 2, 3, where the last "a" is a line of its own because it
    // has no line break.
    static Text linesToChars(
        const Text &text, std::vector<Text> &lines, std::unordered_map<Text, std::size_t> &index, std::size_t maxLines)
    {
        Text chars;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(U'\n', start);
            if (end == Text::npos)
                end = text.size() - 1;
            Text line = text.substr(start, end + 1 - start);
            const auto found = index.find(line);
            if (found != index.end()) {
                chars.push_back(char32_t(found->second));
            } else {
                // Once the table is full, the rest of the text counts as one line, and setting end
                // to the text size ends the loop.
                if (lines.size() == maxLines) {
                    line = text.substr(start);
                    end = text.size();
                }
                lines.push_back(line);
                index.emplace(line, lines.size() - 1);
                chars.push_back(char32_t(lines.size() - 1));
            }
            start = end + 1;
        }
        return chars;
    }

    // Myers' middle snake, searched from both ends at once; past the deadline
    // the texts count as wholly replaced.
    Runs bisect(const Text &text1, const Text &text2) const
    {
        using Index = std::ptrdiff_t;
        const Index length1 = Index(text1.size());
        const Index length2 = Index(text2.size());
        // The two searches share the edits between them, so each needs at most half of the
        // combined length, rounded up.
        const Index maxD = (length1 + length2 + 1) / 2;
        const Index offset = maxD;
        const Index vLength = 2 * maxD;
        std::vector<Index> forward(std::size_t(vLength), -1);
        // Seeds the first step, which reads the neighbour above diagonal 0. That index lies inside
        // the array because compute() has dealt with texts shorter than two characters, so maxD is
        // at least 2.
        forward[std::size_t(offset + 1)] = 0;
        std::vector<Index> reverse = forward;
        // A diagonal is k = x - y. Diagonal k of the search from the end is diagonal delta - k of
        // the search from the start.
        const Index delta = length1 - length2;
        // If the lengths differ by an odd number, the paths first meet during a forward step,
        // otherwise during a backward one, so each direction tests for a meeting only in its own
        // case.
        const bool front = delta % 2 != 0;

        // One direction's furthest reaching paths; match tells whether the
        // x-th and y-th characters from that direction's start agree.
        struct Walk {
            // v holds the furthest x for each diagonal, with -1 where no path has been yet. kStart
            // and kEnd trim the diagonals that have run off an edge.
            std::vector<Index> &v;
            Index kStart = 0;
            Index kEnd = 0;
        };
        auto step = [&](Walk &walk, Index d, Index k, const auto &match) {
            const Index kOffset = offset + k;
            std::vector<Index> &v = walk.v;
            // Comes from the neighbouring diagonal that reaches further: from k + 1 with x
            // unchanged, which is an insertion, or from k - 1 with x one larger, a deletion. At
            // the outermost diagonals only one neighbour exists.
            Index x = (k == -d || (k != d && v[std::size_t(kOffset - 1)] < v[std::size_t(kOffset + 1)]))
                ? v[std::size_t(kOffset + 1)]
                : v[std::size_t(kOffset - 1)] + 1;
            Index y = x - k;
            // Matching characters cost no edit, so the path follows them as far as they go.
            while (x < length1 && y < length2 && match(x, y)) {
                ++x;
                ++y;
            }
            v[std::size_t(kOffset)] = x;
            // A path beyond either text is no use as a split point. Its diagonal is dropped from
            // later rounds, in steps of 2 because each round visits every second diagonal, and -1
            // tells the caller to skip the meeting test.
            if (x > length1)
                walk.kEnd += 2;
            else if (y > length2)
                walk.kStart += 2;
            else
                return std::make_pair(x, y);
            return std::make_pair(Index(-1), Index(-1));
        };
        auto fromStart = [&](Index x, Index y) { return text1[std::size_t(x)] == text2[std::size_t(y)]; };
        auto fromEnd = [&](Index x, Index y) {
            return text1[std::size_t(length1 - x - 1)] == text2[std::size_t(length2 - y - 1)];
        };

        Walk ahead { forward };
        Walk back { reverse };
        for (Index d = 0; d < maxD; ++d) {
            // Checked once per round, so a round already begun is finished even if the time runs
            // out during it.
            if (m_timed && Clock::now() > m_deadline)
                break;
            for (Index k1 = -d + ahead.kStart; k1 < d + 1 - ahead.kEnd; k1 += 2) {
                const auto [x1, y1] = step(ahead, d, k1, fromStart);
                const Index k2Offset = offset + delta - k1;
                // reverse counts from the end of the text, so it is subtracted from length1 to
                // compare both positions on one scale. The paths have met once the forward one is
                // level or past.
                if (x1 >= 0 && front && k2Offset >= 0 && k2Offset < vLength && reverse[std::size_t(k2Offset)] != -1
                    && x1 >= length1 - reverse[std::size_t(k2Offset)])
                    return bisectSplit(text1, text2, std::size_t(x1), std::size_t(y1));
            }
            for (Index k2 = -d + back.kStart; k2 < d + 1 - back.kEnd; k2 += 2) {
                const Index x2 = step(back, d, k2, fromEnd).first;
                const Index k1Offset = offset + delta - k2;
                if (x2 >= 0 && !front && k1Offset >= 0 && k1Offset < vLength && forward[std::size_t(k1Offset)] != -1) {
                    const Index x1 = forward[std::size_t(k1Offset)];
                    // The split is given in forward coordinates, so y is x1 less the forward
                    // diagonal, k1Offset - offset.
                    if (x1 >= length1 - x2)
                        return bisectSplit(text1, text2, std::size_t(x1), std::size_t(offset + x1 - k1Offset));
                }
            }
        }
        return { { DELETE, text1 }, { INSERT, text2 } };
    }

    // Both searches agree on this point, so the parts before and after it can be compared on their
    // own and their results strung together.
    Runs bisectSplit(const Text &text1, const Text &text2, std::size_t x, std::size_t y) const
    {
        Runs runs = diff(text1.substr(0, x), text2.substr(0, y), false);
        const Runs tail = diff(text1.substr(x), text2.substr(y), false);
        runs.insert(runs.end(), tail.begin(), tail.end());
        return runs;
    }

    bool m_timed;
    // Read only in a timed run.
    Clock::time_point m_deadline;
};

} // namespace

Diff::Diff(Operation op, const QString &text) : operation(op), text(text) { }

bool Diff::operator==(const Diff &other) const
{
    return operation == other.operation && text == other.text;
}

bool Diff::operator!=(const Diff &other) const
{
    return !(*this == other);
}

// Line mode is on by default, but it still applies only to texts above the length limit.
QList<Diff> diff_match_patch::diff_main(const QString &text1, const QString &text2) const
{
    return diff_main(text1, text2, true);
}

QList<Diff> diff_match_patch::diff_main(const QString &text1, const QString &text2, bool checklines) const
{
    // Diff_Timeout is in seconds. At zero or below there is no deadline, and the half-match
    // shortcut is off as well, so the same texts may give different runs with and without a
    // timeout.
    const bool timed = Diff_Timeout > 0;
    const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Diff_Timeout));
    const Differ differ(timed, timed ? Clock::now() + budget : Clock::time_point::max());
    QList<Diff> out;
    for (const Run &run : differ.diff(toCodePoints(text1), toCodePoints(text2), checklines))
        out.append(Diff(run.op, fromCodePoints(run.text)));
    return out;
}
