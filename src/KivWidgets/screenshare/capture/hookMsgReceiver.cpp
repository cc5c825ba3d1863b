#include "hookMsgReceiver.h"

#include "DWMScreenCapture.h"
#include "KivLogging_p.h"
#include "ScreenShareCapture.h"
#include "WindowMessages.h"
#include "basic/TrId.h"
#include "ptrhook.h"
#include "ui_hookMsgReceiver.h"
#include "windowMoveWorker.h"

#include <QDebug>
#include <QThread>

hookMsgReceiver::hookMsgReceiver(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Dialog>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("messageReceive"));
    if (registered())
        setHwnd(HWND(winId()));
    else
        starthook(HWND(winId()));
    ui->cancelButton->setText(trId("ID_Cancel"));
    ui->okButton->setText(trId("ID_OK"));
}

hookMsgReceiver::~hookMsgReceiver()
{
    dwmCapture = nullptr;
    capture = nullptr;
    if (thread) {
        emit exit();
        for (const QMetaObject::Connection &c : qAsConst(m_workerConnections))
            disconnect(c);
        thread->quit();
        thread->wait();
    }
}

void hookMsgReceiver::setDWMCapture(DWMScreenCapture *capture)
{
    dwmCapture = capture;
}

void hookMsgReceiver::setCapture(ScreenShareCapture *target)
{
    capture = target;
}

void hookMsgReceiver::startWatcher()
{
    if (!thread)
        thread = new QThread;
    if (!worker) {
        worker = new windowMoveWorker;
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &windowMoveWorker::checkWindowMove);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(worker, &windowMoveWorker::finished, thread, &QThread::quit);
        thread->start(QThread::LowestPriority);
    }
    m_workerConnections = {
        connect(this, &hookMsgReceiver::updateWindowHwnd, worker, &windowMoveWorker::updateWindowHwnd),
        connect(this, &hookMsgReceiver::exit, worker, &windowMoveWorker::exit),
        connect(this, &hookMsgReceiver::stopCheck, worker, &windowMoveWorker::stopCheck),
        connect(worker, &windowMoveWorker::isMoving, this, &hookMsgReceiver::stop),
        connect(worker, &windowMoveWorker::stopMove, this, &hookMsgReceiver::start),
    };
}

void hookMsgReceiver::start()
{
    qCInfo(lcKivScreenshare, "hookMsgReceiver::start()\n");
    continueCapturing();
}

void hookMsgReceiver::stop()
{
    qCInfo(lcKivScreenshare, "hookMsgReceiver::stop()\n");
    discontinueCapturing();
}

void hookMsgReceiver::continueCapturing()
{
    if (dwmCapture)
        dwmCapture->continueCapture();
    if (capture)
        capture->start();
}

void hookMsgReceiver::discontinueCapturing()
{
    if (dwmCapture)
        dwmCapture->discontinueCapture();
    if (capture)
        capture->stop();
}

bool hookMsgReceiver::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    quint32 msg = 0;
    quint32 lParam = 0;
    const bool isMessage = readWindowMessage(eventType, message, &msg, &lParam);
    if (isMessage) {
        switch (msg) {
        case kStopCapture:
            qCInfo(lcKivScreenshare, "recv stop capture");
            discontinueCapturing();
            break;
        case kStartCapture:
            qCInfo(lcKivScreenshare, "recv start capture");
            continueCapturing();
            break;
        case kWinUpdate:
            qCInfo(lcKivScreenshare, "recv WM_WINUPDATE\n");
            emit updateWindowHwnd(int(lParam));
            break;
        case kWinRelease:
            qCInfo(lcKivScreenshare, "recv WM_WINRELEASE\n");
            emit stopCheck();
            break;
        default:
            break;
        }
    }
    const bool handled = QDialog::nativeEvent(eventType, message, result);
    // Qt warns of every client message that no one takes, so the messages
    // of this window's own type end here.
    return handled || isMessage;
}
