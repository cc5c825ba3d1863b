#include "TembxItemWidget.h"

#include "KivLogging_p.h"
#include "ui_TembxItemWidget.h"

#include "CoreEngine.h"
#include "HttpBridgeError.h"
#include "KivLbServerInfo.h"
#include "KivNetworkRequestUtil.h"
#include "KivUtilsQrCode.h"
#include "Model.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTimer>
#include <QUrlQuery>

namespace {

const QRectF kCodeRect(6, 6, 78, 78);
const QString kWaitPicture = QStringLiteral(":/Images/qrcode_wait.svg");

} // namespace

rWidget::rWidget(QWidget *parent) : QWidget(parent) { }

void rWidget::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void rWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect(), 6, 6);
    painter.setClipPath(clip);
    if (m_pixmap.isNull()) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = size() * ratio;
        if (m_waitPicture.size() != pixels || !qFuzzyCompare(m_waitPicture.devicePixelRatioF(), ratio)) {
            m_waitPicture = QImage(pixels, QImage::Format_RGB32);
            m_waitPicture.setDevicePixelRatio(ratio);
            m_waitPicture.fill(QColor(QStringLiteral("#FFFFFF")));
            QPainter picture(&m_waitPicture);
            QSvgRenderer(kWaitPicture).render(&picture, kCodeRect);
        }
        painter.drawImage(0, 0, m_waitPicture);
    } else {
        painter.drawPixmap(0, 0, m_pixmap);
    }
    painter.setClipping(false);
}

TembxItemWidget::TembxItemWidget(
    const QString &title, const QString &tip, const QString &buttonText, const QString &iconStyle, QWidget *parent)
    : QWidget(parent), m_ui(new Ui::TembxItemWidget), m_title(title), m_tip(tip), m_buttonText(buttonText),
      m_iconStyle(iconStyle)
{
    m_ui->setupUi(this);
    m_ui->title->setText(title);
    m_ui->tip->setText(tip);
    m_ui->openbtn->setText(buttonText);

    if (!iconStyle.isEmpty()) {
        m_ui->localfilelabel->setStyleSheet(iconStyle);
        m_iconMode = true;
    } else {
        m_ui->localfilelabel->hide();
        m_holder = new rWidget(this);
        m_holder->setFixedSize(kCodeSide, kCodeSide);
        m_ui->horizontalLayout_4->insertWidget(1, m_holder);

        m_pollTimer = new QTimer(this);
        m_pollTimer->setInterval(kPollIntervalMs);
        connect(m_pollTimer, &QTimer::timeout, this, &TembxItemWidget::pollQRCodeStatus);
        m_pollTimer->start();
        requestQRCode();
        m_renewTimer = new QTimer(this);
        m_renewTimer->setInterval(kRenewIntervalMs);
        connect(m_renewTimer, &QTimer::timeout, this, &TembxItemWidget::requestQRCode);

        if (const QPointer<Model> model = Model::getInstance()) {
            connect(model, &Model::logInStatusChange, this, [this](bool loggedIn) {
                if (!loggedIn || !m_pollTimer || !m_renewTimer)
                    return;
                m_pollTimer->stop();
                m_renewTimer->stop();
                emit login_ok();
            });
        }
    }
    connect(m_ui->openbtn, &QPushButton::clicked, this, &TembxItemWidget::button_click);
}

TembxItemWidget::~TembxItemWidget()
{
    for (QTimer *timer : { m_pollTimer, m_renewTimer }) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
    delete m_ui;
}

void TembxItemWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_iconMode)
        emit button_click();
    event->ignore();
}

void TembxItemWidget::setQRCodeActive(bool active)
{
    if (m_renewTimer) {
        if (active) {
            m_codeId.clear();
            m_holder->setPixmap(QPixmap());
            requestQRCode();
            m_renewTimer->start();
        } else {
            m_renewTimer->stop();
        }
    }
    if (m_pollTimer) {
        if (active)
            m_pollTimer->start();
        else
            m_pollTimer->stop();
    }
}

void TembxItemWidget::requestQRCode()
{
    KivNetworkRequestUtil::requestGetLoginQRCode(this, [this](std::shared_ptr<KivNetworkResult> result) {
        KivNetworkRequestUtil::parseRequestGetLoginQRCode(
            result, [this](int networkError, int errorNo, QString message, QUrl url) {
                onShowQrCode(networkError, errorNo, message, url);
            });
    });
}

void TembxItemWidget::pollQRCodeStatus()
{
    if (m_codeId.isEmpty())
        return;
    KivNetworkRequestUtil::requestQRCodeStatus(this, m_codeId, [this](std::shared_ptr<KivNetworkResult> result) {
        KivNetworkRequestUtil::parseQRCodeStatus(
            result, &HttpBridgeError::convertQueryQRCodeStatusError, nullptr,
            [this](quint64 userId, QString token, int accountType, int code, QString nickname, QString account,
                int loginMode) {
                onQrCodeConfirmed(m_codeId, userId, token, accountType, code, nickname, account, loginMode);
            },
            [this] { setQRCodeActive(true); }, nullptr);
    });
}

void TembxItemWidget::onShowQrCode(int networkError, int errorNo, const QString &message, QUrl url)
{
    if (errorNo != 1 && !message.isEmpty()) {
        qCInfo(lcKivWeb).noquote() << QStringLiteral("get qr error ") + message;
        return;
    }
    if (networkError != 0) {
        qCInfo(lcKivWeb).noquote() << QStringLiteral("get qr error ") + QString::number(networkError);
        return;
    }
    QUrlQuery query(url);
    m_codeId = query.queryItemValue(QStringLiteral("loginQRCodeUUID"));
    query.addQueryItem(QStringLiteral("isNewVersion"), QString::number(1));
    const QUrl server(KivLbServerInfo::getDomainUrlByLbServer(true, true));
    url.setScheme(server.scheme());
    url.setHost(server.host());
    url.setPort(server.port());
    query.addQueryItem(QStringLiteral("os"), QStringLiteral("Windows"));
    url.setQuery(query);

    // The code is only drawn; nothing here follows it.
    const QByteArray svg = KivUtils::genQrCode(
        url.toString(QUrl::FullyEncoded), 0, QColor(QStringLiteral("#232323")), QStringLiteral("#FFFFFF"));
    const qreal ratio = devicePixelRatioF();
    const int side = int(kCodeSide * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(ratio);
    {
        QPainter painter(&pixmap);
        QSvgRenderer(svg).render(&painter, kCodeRect);
    }
    m_ui->localfilelabel->setPixmap(pixmap);
    m_holder->setPixmap(pixmap);
}

void TembxItemWidget::onQrCodeConfirmed(const QString &codeId, quint64 userId, const QString &token, int accountType,
    int code, const QString &nickname, const QString &account, int loginMode)
{
    Q_UNUSED(nickname)
    if (m_pollTimer)
        m_pollTimer->stop();
    // The credential stays out of the log; its length tells whether one came.
    qCInfo(lcKivWeb).noquote() << QStringLiteral(
        "qr code confirmed: codeId=%1 userId=%2 tokenLength=%3 accountType=%4 code=%5 loginMode=%6 account=%7")
                                      .arg(codeId, QString::number(userId), QString::number(token.size()),
                                          QString::number(accountType), QString::number(code),
                                          QString::number(loginMode), account);
    if (accountType < 0)
        return;
    if (code >= 20620 && code <= 20623)
        return;
    emit login_ok();
    if (KivEngine::LoginObject *login = KivEngine::CoreEngine::instance()->loginObject())
        login->onScanLogin(userId, token, accountType, loginMode == 2);
}
