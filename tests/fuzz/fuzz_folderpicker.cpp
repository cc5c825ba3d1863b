// Serves arbitrary bytes from the local server as the service's answer to
// the cloud-disk folder picker: the top level, then the first folders it
// shows are opened and get the same answer. Warning boxes answer at once, so
// none runs a modal loop, and none may be empty.
#include "clouddisk/CloudDiskFolderListDialog.h"

#include "CoreEngine.h"
#include "LocalHttpServer.h"
#include "ThemeMessageBox.h"
#include "WaitingSpinnerWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTreeWidget>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const int kStatuses[] = { 200, 200, 200, 404, 500, 302 };
constexpr int kOpenedFolders = 3;
constexpr int kReplyWaitMs = 5000;

LocalHttpServer *server = nullptr;
LocalHttpServer::Response answer;

// Runs events until the picker has handled its answer.
void waitForReply(CloudDiskFolderListDialog &dialog)
{
    auto *spinner = dialog.findChild<WaitingSpinnerWidget *>();
    QElapsedTimer timer;
    timer.start();
    while (spinner && spinner->isSpinning()) {
        if (timer.elapsed() > kReplyWaitMs)
            abort(); // an answer that never ends the wait
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Never destroyed: Qt's exit routines would run after libFuzzer's.
    new QApplication(*argc, *argv);
    server = new LocalHttpServer;
    if (!server->listen())
        abort();
    KivEngine::CoreEngine::instance()->setServerAddresses(server->baseUrl(), server->baseUrl(), server->baseUrl());
    KivEngine::CoreEngine::instance()->setCurrentUserId(4242);
    server->on("POST", QStringLiteral("/cloudspace/api/user/getSubFolderList"),
        [](const LocalHttpServer::Request &) { return answer; });
    KivMessageBox::setRunner([](KivMessageBox &box) {
        // Whatever the answer, the user is told something.
        if (box.text().isEmpty())
            abort();
        return QMessageBox::Ok;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    answer.status = kStatuses[data[0] % (sizeof(kStatuses) / sizeof(kStatuses[0]))];
    answer.body = QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1));
    CloudDiskFolderListDialog dialog(0, 0, QStringLiteral("My disk"), nullptr, false, 1, 0);
    waitForReply(dialog);
    QTreeWidgetItem *top = dialog.findChild<QTreeWidget *>(QStringLiteral("m_treeWidget"))->topLevelItem(0);
    for (int i = 0; top && i < top->childCount() && i < kOpenedFolders; ++i) {
        top->child(i)->setExpanded(true);
        waitForReply(dialog);
    }
    dialog.getSelectCloudDiskFolder();
    return 0;
}
