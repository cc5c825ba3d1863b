#pragma once

#include <QString>

// A log line that lists blocks names at most this many, then how many there were.
constexpr int kLoggedBlocks = 32;

// describe(block) for the first kLoggedBlocks blocks, then "+N more, M in all"
// when there are more.
template <typename Blocks, typename Describe> QString describeBlocks(const Blocks &blocks, Describe describe)
{
    QString text;
    int listed = 0;
    for (const auto &block : blocks) {
        if (listed++ == kLoggedBlocks)
            break;
        text += describe(block);
    }
    const int count = int(blocks.size());
    if (count > kLoggedBlocks)
        text += QStringLiteral("+%1 more, %2 in all").arg(count - kLoggedBlocks).arg(count);
    return text;
}
