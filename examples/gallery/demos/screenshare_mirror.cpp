/*
 * Runs a mirroring receiver and a laptop sender in one process and shows the result. A timer draws
 * pictures and pushes them through the sender; what the receiver decodes goes by way of the
 * KivMirrorControl singleton to the player view. Input takes the opposite way: an event filter on
 * the view emits control data, the singleton forwards it to the receiver, and the signal it raises
 * at the laptop increases a counter that is drawn into the next picture.
 */
#include "GalleryRegistry.h"

#include "screenshare/mirror/KivMirrorControl.h"
#include "screenshare/mirror/PcMirrorEventSender.h"
#include "screenshare/mirror/QtDesktopSharePlayer.h"

#include "KivAirPlayer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QtMath>

#include <memory>

namespace {

// Used for the frames and for the view, so both keep the same 16:9 shape.
const QSize kPicture(320, 180);

// The laptop's screen: a ball going round, a clock and the remote input it got.
QImage laptopScreen(int inputPackets)
{
    QImage image(kPicture, QImage::Format_RGB32);
    // A QImage built from a size alone has uninitialised pixels, so the whole picture is filled
    // before anything is drawn on it.
    image.fill(QColor(24, 40, 64));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QTime now = QTime::currentTime();
    // The angle follows the time of day and not a frame count, so one turn takes 4 s however often
    // frames are drawn. At 1000 ms into a turn it is a quarter of 2 pi, which puts the ball at
    // (160, 150), the lowest point since y grows downwards.
    const double angle = (now.msecsSinceStartOfDay() % 4000) / 4000.0 * 2 * M_PI;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 160, 40));
    // With its radius of 14 the ball stays within x 36 to 284 and y 16 to 164, so the 320 by 180
    // picture never cuts it off.
    p.drawEllipse(QPointF(160 + 110 * qCos(angle), 90 + 60 * qSin(angle)), 14, 14);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(26);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, now.toString(QStringLiteral("hh:mm:ss")));
    // The painter holds its own copy of the font, so the new size counts only after the next
    // setFont().
    font.setPixelSize(13);
    p.setFont(font);
    p.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignBottom,
        QStringLiteral("Remote input packets: %1").arg(inputPackets));
    return image;
}

} // namespace

KIV_GALLERY_DEMO("screenshare", "KivMirrorControl", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QGridLayout(box);
    auto *view = new QtDesktopSharePlayer;
    view->setParent(box);
    view->setFixedSize(kPicture);
    auto *address = new QLabel(QStringLiteral("QR address: waiting for the receiver"), box);
    address->setWordWrap(true);
    auto *code = new QLabel(QStringLiteral("Mirror code: 246810"), box);
    auto *fullScreen = new QPushButton(QStringLiteral("Full screen"), box);
    layout->addWidget(new QLabel(QStringLiteral("Mirrored laptop"), box), 0, 0);
    layout->addWidget(view, 1, 0, 1, 2);
    layout->addWidget(address, 2, 0, 1, 2);
    layout->addWidget(code, 3, 0);
    layout->addWidget(fullScreen, 3, 1);

    // The receiver on this machine and a laptop that mirrors into it. The
    // host relays what the receiver decodes, as the controller does once
    // init has started it with the service's mirror code.
    KivMirrorControl *control = KivMirrorControl::instance();
    KivAirPlayerInitParams params;
    params.reserved1 = 0;
    params.reserved2 = 14;
    params.userId = 1;
    auto *receiver = new KivAirPlayer(params);
    receiver->setParent(box);
    auto *laptop = new KivAirPlayerLocalSender(QStringLiteral("demo-laptop"), QStringLiteral("Laptop"), box);
    // Two lambdas share this counter, one raising it and one reading it. Each holds a shared_ptr,
    // so the number lives as long as either connection does.
    auto inputs = std::make_shared<int>(0);
    QObject::connect(receiver, &KivAirPlayer::imageReady, control, &KivMirrorControl::imageReady);
    // The control is not a child of box. Naming view as the context object makes Qt drop the
    // connection together with the view, so a later frame does not reach a deleted widget.
    QObject::connect(
        control, &KivMirrorControl::imageReady, view, [view](const QImage &frame) { view->drawImage(frame); });
    QObject::connect(control, &KivMirrorControl::sendRemoteCtrlCmd, receiver, &KivAirPlayer::sendRemoteCtrlCmd);
    // Clicks and keys on the picture go back to the laptop, as in the full-screen window.
    auto *input = new pcmirror::PcMirrorEventSender(view, 0, 0);
    // Key events go only to the widget with focus; this policy lets the view take it by a click or
    // by Tab.
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(input);
    // A signal is connected to a signal here: whatever the filter emits leaves the control again
    // and reaches the receiver through the connection made above.
    QObject::connect(
        input, &pcmirror::PcMirrorEventSender::sendCtrlData, control, &KivMirrorControl::sendRemoteCtrlCmd);
    QObject::connect(laptop, &KivAirPlayerLocalSender::remoteControl, box, [inputs] { ++*inputs; });
    // The ports are known only once the server runs, so both the address text and the laptop's
    // connection wait for this signal.
    QObject::connect(receiver, &KivAirPlayer::serverStarted, box, [address, laptop](ushort tcp, ushort udp) {
        address->setText(QStringLiteral("QR address: https://lb.class.example/client/tembrixscreen/index.html?key=%1")
                             .arg(KivMirrorControl::mirrorKey(QStringLiteral("127.0.0.1"), tcp, udp)));
        laptop->connectToReceiver(tcp);
    });
    auto *frames = new QTimer(box);
    QObject::connect(frames, &QTimer::timeout, laptop, [laptop, inputs] { laptop->pushFrame(laptopScreen(*inputs)); });
    // Ten frames a second. The timer is started before the receiver, so pushFrame() can be called
    // while the laptop is not yet connected.
    frames->start(100);
    QObject::connect(fullScreen, &QPushButton::clicked, control, [control] { control->showFullScreen(); });
    // Called last, when the serverStarted handler is in place; a signal sent during the call would
    // otherwise be missed and the laptop would not connect.
    receiver->initialize();
    return box;
});
