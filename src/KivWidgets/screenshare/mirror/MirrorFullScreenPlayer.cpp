#include "MirrorFullScreenPlayer.h"

#include "KivLogging_p.h"
#include "KivMirrorControl.h"
#include "PcMirrorEventSender.h"
#include "QtDesktopSharePlayer.h"

#include "AISignals.h"
#include "KivUtils.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>

namespace {

QString buttonStyle(const QString &image)
{
    return QString(
        "QPushButton{background:transparent;image:url(:/mirror/%1);}QPushButton:hover{image:url(:/mirror/%1);"
        "}QPushButton:pressed{image:url(:/mirror/%1);}")
        .arg(image);
}

} // namespace

MirrorFullScreenPlayer::MirrorFullScreenPlayer(QWidget *parent) : QWidget(parent)
{
    setStyleSheet("background: black;");
    m_frameView = new QtDesktopSharePlayer;
    m_frameView->setParent(this);

    KivMirrorControl *control = KivMirrorControl::instance();
    connect(control, &KivMirrorControl::imageReady, this, [this](const QImage &frame) {
        if ((m_imageWidth == 0 && m_imageHeight == 0) || m_imageWidth != frame.width()
            || m_imageHeight != frame.height()) {
            m_imageWidth = frame.width();
            m_imageHeight = frame.height();
            changePlayerSize();
        }
        m_frameView->drawImage(frame);
    });
    connect(control, &KivMirrorControl::sigNoConnect, this, &QWidget::close);
    connect(control, &KivMirrorControl::recvExtendedCmd, this, [this](const QByteArray &data, const QString &uuid) {
        const QSize size = KivMirrorControl::extendedCommandSize(data);
        qCInfo(lcKivScreenshare).noquote()
            << "recvExtendedCmd" << data.toHex() << uuid << size.width() << size.height();
        m_imageWidth = size.width();
        m_imageHeight = size.height();
        changePlayerSize();
    });

    m_controlBar = new QWidget(this);
    m_controlBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_controlBar->setStyleSheet(
        "background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 0), "
        "stop:1 rgba(0, 0, 0, 255));");
    m_closeButton = new QPushButton(this);
    m_closeButton->setFixedSize(36, 36);
    m_closeButton->setStyleSheet(buttonStyle("close.svg"));
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        close();
        QTimer::singleShot(kCloseNoticeDelayMs, this, [] { emit KivMirrorControl::instance()->sigCloseWindow(); });
    });
    m_toWindowButton = new QPushButton(this);
    m_toWindowButton->setFixedSize(36, 36);
    m_toWindowButton->setStyleSheet(buttonStyle("to_window.svg"));
    connect(m_toWindowButton, &QPushButton::clicked, this, &MirrorFullScreenPlayer::backToWindow);
    m_closeButton->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_toWindowButton->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_controlBar->hide();

    m_hideTimer = new QTimer(this);
    m_hideTimer->setInterval(kHideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, [this] {
        m_controlBar->hide();
        m_toWindowButton->hide();
        m_closeButton->hide();
    });
    m_frameView->setMouseTracking(true);
    setMouseTracking(true);

    m_inputSender = new pcmirror::PcMirrorEventSender(this, 0, 0);
    m_frameView->setFocusPolicy(Qt::StrongFocus);
    m_frameView->installEventFilter(m_inputSender);
    connect(m_inputSender, &pcmirror::PcMirrorEventSender::sendCtrlData, this,
        [](const QByteArray &data) { emit KivMirrorControl::instance()->sendRemoteCtrlCmd(data); });

    connect(
        &AISignals::instance(), &AISignals::controlMirrorFullScreen, this, [this](bool fullScreen, bool &, QString &) {
            if (!fullScreen)
                m_toWindowButton->click();
        });
}

MirrorFullScreenPlayer::~MirrorFullScreenPlayer()
{
    delete m_frameView;
}

void MirrorFullScreenPlayer::setImageSize(int width, int height)
{
    m_imageWidth = width;
    m_imageHeight = height;
    changePlayerSize();
}

void MirrorFullScreenPlayer::changePlayerSize()
{
    if (!m_frameView)
        return;
    qCInfo(lcKivScreenshare) << "changePlayerSize" << size() << m_imageWidth << m_imageHeight << m_frameView->size();
    // A picture or window without area gives no scale; the view stays as it is.
    if (m_imageWidth <= 0 || m_imageHeight <= 0 || width() <= 0 || height() <= 0) {
        qCInfo(lcKivScreenshare) << "changePlayerSize skipped for an empty size";
        return;
    }
    const double rx = double(m_imageWidth) / width();
    const double ry = double(m_imageHeight) / height();
    const double f = ry > rx ? ry : rx;
    m_frameView->setFixedSize(int(m_imageWidth / f), int(m_imageHeight / f));
    m_frameView->move((width() - m_frameView->width()) / 2, (height() - m_frameView->height()) / 2);
    qCInfo(lcKivScreenshare) << "changePlayerSize view" << m_frameView->size();
    m_inputSender->setTransform(f, f);
}

void MirrorFullScreenPlayer::showControls()
{
    m_controlBar->show();
    m_toWindowButton->show();
    m_closeButton->show();
    m_hideTimer->start();
}

void MirrorFullScreenPlayer::backToWindow()
{
    close();
    KivMirrorControl *control = KivMirrorControl::instance();
    control->resetOpenFromFlags();
    emit control->exitFullScreen();
    control->showWindow();
}

void MirrorFullScreenPlayer::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    showControls();
}

void MirrorFullScreenPlayer::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    showControls();
}

void MirrorFullScreenPlayer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        m_toWindowButton->click();
    QWidget::keyPressEvent(event);
}

void MirrorFullScreenPlayer::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    showControls();
}

void MirrorFullScreenPlayer::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hideTimer->stop();
    m_controlBar->hide();
    m_toWindowButton->hide();
    m_closeButton->hide();
}

void MirrorFullScreenPlayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_toWindowButton->move(width() - 72, height() - 52);
    m_closeButton->move(width() - 36, height() - 52);
    m_controlBar->setGeometry(0, height() - 80, width(), 80);
    const qreal d = KivUtils::screenDeviceRatio(this);
    KivMirrorControl::instance()->changeOutput(int(width() * d), int(height() * d));
}

void MirrorFullScreenPlayer::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit KivMirrorControl::instance()->fullScreenChanged(false);
}
