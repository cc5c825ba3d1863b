// Chat input against a plain QTextEdit holding the same text and the same
// pictures at the same size: filling the document, its first paint and a
// repaint. Methods run interleaved in rounds; ratios are per round.
// --highdpi runs with Qt::AA_EnableHighDpiScaling set.

#include "BenchPlatform.h"
#include "BenchRounds.h"

#include "chat/ChatTextEdit.h"
#include "chat/EmoteManager.h"

#include <QApplication>
#include <QPixmap>
#include <QTextEdit>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kEmojiCount = 200;
constexpr int kRounds = 30;
// A short run of text before each emoji keeps the document (text plus one
// position an emoji) under the editor's position limit.
constexpr int kTextBetween = 8;
const QLocale kEnglish(QLocale::English);
// Tall enough for either editor to show the whole document.
const QSize kEditorSize(480, 1100);

const QString &textRun()
{
    static const QString run = QStringLiteral("lesson ").leftJustified(kTextBetween, QLatin1Char('x'));
    return run;
}

QStringList catalogue()
{
    return EmoteManager::instance()->toPaths(kEnglish);
}

std::unique_ptr<QTextEdit> filledChatEdit(const QStringList &paths)
{
    auto edit = std::make_unique<ChatTextEdit>();
    edit->resize(kEditorSize);
    const EmoteManager *emote = EmoteManager::instance();
    for (int i = 0; i < kEmojiCount; ++i) {
        edit->insertPlainText(textRun());
        const QString &path = paths.at(i % paths.size());
        edit->insertEmoji(path, emote->getShortByPath(path, kEnglish));
    }
    return edit;
}

std::unique_ptr<QTextEdit> filledPlainEdit(const QStringList &paths)
{
    auto edit = std::make_unique<QTextEdit>();
    edit->resize(kEditorSize);
    const QSize size = EmoteManager::emojiSize(EmoteManager::EmojiLarge);
    const QString image = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">");
    for (int i = 0; i < kEmojiCount; ++i) {
        edit->insertPlainText(textRun());
        edit->insertHtml(image.arg(paths.at(i % paths.size())).arg(size.width()).arg(size.height()));
    }
    return edit;
}

using Filler = std::unique_ptr<QTextEdit> (*)(const QStringList &);

qint64 timeInsert(Filler fill, const QStringList &paths)
{
    std::unique_ptr<QTextEdit> edit;
    const qint64 ns = BenchRounds::timeIt([&] { edit = fill(paths); });
    if (edit->document()->characterCount() > ChatTextEdit::kMaxLength)
        std::fprintf(stderr, "document over the position limit\n");
    return ns;
}

// The first paint of a freshly filled editor (layout and picture loading included).
qint64 timePaint(Filler fill, const QStringList &paths)
{
    const std::unique_ptr<QTextEdit> edit = fill(paths);
    return BenchRounds::timeIt([&] { edit->grab(); });
}

// A repaint of an editor painted once already.
qint64 timeRepaint(QTextEdit *edit)
{
    return BenchRounds::timeIt([&] { edit->grab(); });
}

} // namespace

int main(int argc, char **argv)
{
    benchDefaultToOffscreen();
    const bool highDpi = argc > 1 && std::strcmp(argv[1], "--highdpi") == 0;
    if (highDpi)
        QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    const QStringList paths = catalogue();
    if (paths.size() != KIV_BENCH_EMOJI_COUNT) {
        std::fprintf(stderr, "emoji catalogue not found\n");
        return 1;
    }

    const std::unique_ptr<QTextEdit> chatShown = filledChatEdit(paths);
    const std::unique_ptr<QTextEdit> plainShown = filledPlainEdit(paths);
    chatShown->grab();
    plainShown->grab();

    BenchRounds rounds;
    const int chatInsert
        = rounds.add(QStringLiteral("ChatTextEdit insert"), [&] { return timeInsert(filledChatEdit, paths); });
    const int plainInsert
        = rounds.add(QStringLiteral("QTextEdit insertHtml"), [&] { return timeInsert(filledPlainEdit, paths); });
    const int chatPaint
        = rounds.add(QStringLiteral("ChatTextEdit first paint"), [&] { return timePaint(filledChatEdit, paths); });
    const int plainPaint
        = rounds.add(QStringLiteral("QTextEdit first paint"), [&] { return timePaint(filledPlainEdit, paths); });
    const int chatRepaint
        = rounds.add(QStringLiteral("ChatTextEdit repaint"), [&] { return timeRepaint(chatShown.get()); });
    const int plainRepaint
        = rounds.add(QStringLiteral("QTextEdit repaint"), [&] { return timeRepaint(plainShown.get()); });
    rounds.run(kRounds);

    std::printf("%d emoji, %d positions, %s\n", kEmojiCount, chatShown->document()->characterCount(),
        highDpi ? "AA_EnableHighDpiScaling" : "no high-DPI scaling");
    rounds.printTimes();
    rounds.printRatio(chatInsert, plainInsert);
    rounds.printRatio(chatPaint, plainPaint);
    rounds.printRatio(chatRepaint, plainRepaint);
    EmoteManager::release();
    return 0;
}
