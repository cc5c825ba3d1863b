// Chat input against a plain QTextEdit: inserting text with inline emoji, and
// the catalogue look-ups a copy needs. Each pair is printed with its ratio.

#include "chat/ChatTextEdit.h"
#include "chat/EmoteManager.h"

#include <QApplication>
#include <QCollator>
#include <QTextBlock>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kEmojiCount = 200;
constexpr int kTextBetween = 10;
const QLocale kEnglish(QLocale::English);

const QString &textRun()
{
    static const QString run = QStringLiteral("lesson %1 ").arg(0).leftJustified(kTextBetween, QLatin1Char('x'));
    return run;
}

QStringList catalogue()
{
    return EmoteManager::instance()->toPaths(kEnglish);
}

void BM_ChatTextEdit_Insert(benchmark::State &state)
{
    const QStringList paths = catalogue();
    const EmoteManager *emote = EmoteManager::instance();
    for (auto _ : state) {
        ChatTextEdit edit;
        for (int i = 0; i < kEmojiCount; ++i) {
            edit.insertPlainText(textRun());
            const QString &path = paths.at(i % paths.size());
            edit.insertEmoji(path, emote->getShortByPath(path, kEnglish));
        }
        benchmark::DoNotOptimize(edit.document()->characterCount());
    }
}
BENCHMARK(BM_ChatTextEdit_Insert)->Unit(benchmark::kMillisecond);

void BM_QTextEdit_InsertHtml(benchmark::State &state)
{
    const QStringList paths = catalogue();
    for (auto _ : state) {
        QTextEdit edit;
        for (int i = 0; i < kEmojiCount; ++i) {
            edit.insertPlainText(textRun());
            edit.insertHtml(
                QStringLiteral("<img src=\"%1\" width=\"21\" height=\"21\">").arg(paths.at(i % paths.size())));
        }
        benchmark::DoNotOptimize(edit.document()->characterCount());
    }
}
BENCHMARK(BM_QTextEdit_InsertHtml)->Unit(benchmark::kMillisecond);

void BM_EmoteManager_Lookups(benchmark::State &state)
{
    const EmoteManager *emote = EmoteManager::instance();
    for (auto _ : state) {
        const QStringList paths = emote->toPaths(kEnglish);
        int found = 0;
        for (const QString &path : paths)
            found += !emote->getShortByPath(path, kEnglish).isEmpty();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_EmoteManager_Lookups)->Unit(benchmark::kMicrosecond);

// The same two look-ups over a plain QTextEdit holding every emoji as an
// insertHtml image: the paths read from its document and sorted by a numeric
// collator, each short code found by scanning the table.
void BM_QTextEdit_Lookups(benchmark::State &state)
{
    const QMap<QString, QString> table = EmoteManager::instance()->getEmotes(kEnglish);
    QTextEdit edit;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        edit.insertHtml(QStringLiteral("<img src=\"%1\" width=\"21\" height=\"21\">").arg(it.value()));
    QCollator collator;
    collator.setNumericMode(true);
    for (auto _ : state) {
        QStringList paths;
        for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat())
                    paths.append(it.fragment().charFormat().toImageFormat().name());
            }
        }
        std::sort(paths.begin(), paths.end(), collator);
        int found = 0;
        for (const QString &path : qAsConst(paths)) {
            QString shortCode;
            for (auto it = table.cbegin(); it != table.cend(); ++it) {
                if (it.value() == path)
                    shortCode = it.key();
            }
            found += !shortCode.isEmpty();
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_QTextEdit_Lookups)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void printRatio(const std::string &ours, const std::string &plain) const
    {
        const auto a = m_times.find(ours);
        const auto b = m_times.find(plain);
        if (a == m_times.end() || b == m_times.end() || b->second <= 0)
            return;
        std::printf("%-26s %12.3f   %-26s %12.3f   ratio %.3f\n", ours.c_str(), a->second, plain.c_str(), b->second,
            a->second / b->second);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (catalogue().size() != KIV_BENCH_EMOJI_COUNT) {
        std::fprintf(stderr, "emoji catalogue not found\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nchat input / plain QTextEdit (same time unit per pair)\n");
    reporter.printRatio("BM_ChatTextEdit_Insert", "BM_QTextEdit_InsertHtml");
    reporter.printRatio("BM_EmoteManager_Lookups", "BM_QTextEdit_Lookups");
    EmoteManager::release();
    benchmark::Shutdown();
    return 0;
}
