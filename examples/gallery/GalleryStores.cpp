/*
 * Swaps in a message handler for the length of one call, lowers one exact warning to info, passes
 * everything else on unchanged and then puts the former handler back.
 */
#include "GalleryStores.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler g_outerHandler = nullptr;

void firstStartAsInfo(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The whole text must match: a report about another missing table stays a warning.
    const bool firstStart = type == QtWarningMsg && text == QLatin1String("sql fail: no such table: TableVersion");
    if (g_outerHandler)
        g_outerHandler(firstStart ? QtInfoMsg : type, context, text);
}

} // namespace

void openGalleryStore(const std::function<void()> &open)
{
    g_outerHandler = qInstallMessageHandler(firstStartAsInfo);
    open();
    qInstallMessageHandler(g_outerHandler);
}
