// One SVG icon painted 10,000 times through the shared picture cache (as
// paint code does: a lookup by file, size and ratio, then the draw) against
// drawing a QPixmap prepared once. The two take turns in rounds.

#include "BenchRounds.h"

#include "basic/PictureCache_p.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kRounds = 21;
constexpr int kPaints = 10000;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString path = QStringLiteral(KIV_BENCH_SVG);
    const QRect target(4, 4, 24, 24);
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    const QPixmap prepared = PictureCache::svg(path, target.size(), 1.0);
    if (prepared.isNull()) {
        std::fprintf(stderr, "the icon %s did not load\n", qPrintable(path));
        return 1;
    }
    BenchRounds rounds;
    const int cached = rounds.add(QStringLiteral("picture cache, SVG icon"), [&] {
        QPainter painter(&canvas);
        return BenchRounds::timeIt([&] {
            for (int i = 0; i < kPaints; ++i)
                renderSvgFile(painter, path, target);
        });
    });
    const int plain = rounds.add(QStringLiteral("prepared QPixmap"), [&] {
        QPainter painter(&canvas);
        return BenchRounds::timeIt([&] {
            for (int i = 0; i < kPaints; ++i)
                painter.drawPixmap(target.topLeft(), prepared);
        });
    });
    rounds.run(kRounds);
    std::printf("%d paints a round; %d rounds, interleaved\n", kPaints, kRounds);
    rounds.printTimes();
    rounds.printRatio(cached, plain);
    return 0;
}
