#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "web/TemBrixXCloudChooseWidget.h"
#include "web/TembxItemWidget.h"

#include "CoreEngine.h"
#include "KivLbServerInfo.h"
#include "KivNetworkRequestUtil.h"
#include "KivUtilsQrCode.h"
#include "Model.h"

#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

namespace {

const QString kCodeUrl = QStringLiteral("https://qr.example.com/login/page?loginQRCodeUUID=u1&from=pc");
const QString kExpectedText
    = QStringLiteral("https://lb.example:8443/login/page?loginQRCodeUUID=u1&from=pc&isNewVersion=1&os=Windows");
const QString kToken = QStringLiteral("secret-token");

} // namespace

class TestCloudFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void codeDecodesToTheLoginAddress();
    void svgDecodesToTheLoginAddress();
    void requestsFromConstruction();
    void noPollWithoutCodeId();
    void failedCodeRequestOnlyLogs();
    void hiddenChooserSendsNothing();
    void blockedStatusLogsNobodyIn_data();
    void blockedStatusLogsNobodyIn();
    void confirmedStatusLogsIn_data();
    void confirmedStatusLogsIn();
    void expiredCodeIsRenewed();
    void sessionLoginCountsTwice();
    void localCardPressAndClick();
    void cloudCardOnlyButtonAsksForPassword();

private:
    int requestCount(const QString &path) const { return m_server.requests(path).size(); }
    void serveStatus(const QJsonObject &data);
    bool ratioOne();
    TembxItemWidget *qrCard();

    LocalHttpServer m_server;
    QJsonObject m_codeData;
    int m_codeErrNo = 1;
    QJsonObject m_statusData;
    KivEngine::LoginObject m_login;
};

void TestCloudFileChooser::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.on("GET", KivNetworkRequestUtil::kLoginQRCodePath, [this](const LocalHttpServer::Request &) {
        return LocalHttpServer::serviceReply(
            m_codeErrNo, m_codeData, m_codeErrNo == 1 ? QString() : QStringLiteral("no code today"));
    });
    m_server.on("GET", KivNetworkRequestUtil::kQRCodeStatusPath,
        [this](const LocalHttpServer::Request &) { return LocalHttpServer::serviceReply(1, m_statusData); });
    KivEngine::CoreEngine::instance()->setLoginObject(&m_login);
}

void TestCloudFileChooser::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
    KivLbServerInfo::setDomainUrlByLbServer(QUrl(QStringLiteral("http://lb.example:8443")));
    m_codeData = QJsonObject { { QStringLiteral("url"), kCodeUrl } };
    m_codeErrNo = 1;
    m_statusData = QJsonObject { { QStringLiteral("state"), 0 } };
    m_server.clearRequests();
}

void TestCloudFileChooser::cleanup()
{
    Model::setInstance(nullptr);
}

bool TestCloudFileChooser::ratioOne()
{
    return qFuzzyCompare(qApp->devicePixelRatio(), 1.0);
}

void TestCloudFileChooser::serveStatus(const QJsonObject &data)
{
    m_statusData = data;
}

void TestCloudFileChooser::codeDecodesToTheLoginAddress()
{
    TembxItemWidget card(QStringLiteral("Cloud"), QStringLiteral("tip"), QStringLiteral("button"), QString());
    auto *holder = card.findChild<rWidget *>();
    QVERIFY(holder);
    QCOMPARE(holder->size(), QSize(90, 90));
    QVERIFY(card.findChild<QLabel *>(QStringLiteral("localfilelabel"))->isHidden());
    QVERIFY(KivTest::waitUntil([holder] { return !holder->pixmap().isNull(); }, 5000));
    const qreal ratio = card.devicePixelRatioF();
    QCOMPARE(holder->pixmap().size(), QSize(int(90 * ratio), int(90 * ratio)));
    QCOMPARE(holder->pixmap().devicePixelRatioF(), ratio);
    if (qFuzzyCompare(ratio, 1.5))
        QCOMPARE(holder->pixmap().size(), QSize(135, 135));
    QImage painted = holder->grab().toImage();
    QCOMPARE(painted.size(), QSize(int(90 * ratio), int(90 * ratio)));
    // Every device pixel as it is, for the decoder.
    painted.setDevicePixelRatio(1);
    QCOMPARE(KivTest::decodeWithZbar(painted), QStringList { kExpectedText });
}

void TestCloudFileChooser::svgDecodesToTheLoginAddress()
{
    if (!ratioOne())
        QSKIP("the encoder does not depend on the screen");
    const QByteArray svg
        = KivUtils::genQrCode(kExpectedText, 0, QColor(QStringLiteral("#232323")), QStringLiteral("#FFFFFF"));
    QVERIFY(!svg.isEmpty());
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    painter.end();
    QCOMPARE(KivTest::decodeWithZbar(image), QStringList { kExpectedText });
}

TembxItemWidget *TestCloudFileChooser::qrCard()
{
    return new TembxItemWidget(QStringLiteral("Cloud"), QStringLiteral("tip"), QStringLiteral("button"), QString());
}

void TestCloudFileChooser::requestsFromConstruction()
{
    if (!ratioOne())
        QSKIP("timing only");
    std::unique_ptr<TembxItemWidget> card(qrCard());
    QVERIFY(KivTest::waitUntil([this] { return requestCount(KivNetworkRequestUtil::kLoginQRCodePath) == 1; }, 5000));
    QVERIFY(KivTest::waitUntil([this] { return requestCount(KivNetworkRequestUtil::kQRCodeStatusPath) >= 1; }, 2500));
    const LocalHttpServer::Request status = m_server.requests(KivNetworkRequestUtil::kQRCodeStatusPath).constFirst();
    QCOMPARE(status.query.queryItemValue(QStringLiteral("uuid")), QStringLiteral("u1"));
    QCOMPARE(requestCount(KivNetworkRequestUtil::kLoginQRCodePath), 1);
}

void TestCloudFileChooser::noPollWithoutCodeId()
{
    if (!ratioOne())
        QSKIP("timing only");
    m_codeData = QJsonObject { { QStringLiteral("url"), QStringLiteral("https://qr.example.com/login/page") } };
    std::unique_ptr<TembxItemWidget> card(qrCard());
    QVERIFY(KivTest::waitUntil([this] { return requestCount(KivNetworkRequestUtil::kLoginQRCodePath) == 1; }, 5000));
    KivTest::spinEventLoop(1800);
    QCOMPARE(requestCount(KivNetworkRequestUtil::kQRCodeStatusPath), 0);
}

void TestCloudFileChooser::failedCodeRequestOnlyLogs()
{
    if (!ratioOne())
        QSKIP("timing only");
    m_codeErrNo = 5;
    MessageCapture capture;
    std::unique_ptr<TembxItemWidget> card(qrCard());
    QVERIFY(KivTest::waitUntil(
        [&capture] { return capture.contains(QtInfoMsg, QStringLiteral("get qr error no code today")); }, 5000));
    QVERIFY(card->findChild<rWidget *>()->pixmap().isNull());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestCloudFileChooser::hiddenChooserSendsNothing()
{
    if (!ratioOne())
        QSKIP("timing only");
    TemBrixXCloudChooseWidget chooser;
    QCOMPARE(chooser.size(), QSize(784, 492));
    QCOMPARE(chooser.findChild<QLabel *>()->text().isEmpty(), false);
    auto *holder = chooser.findChildren<rWidget *>().value(0);
    QVERIFY(holder);
    chooser.show();
    QVERIFY(KivTest::waitUntil([holder] { return !holder->pixmap().isNull(); }, 5000));
    QCOMPARE(requestCount(KivNetworkRequestUtil::kLoginQRCodePath), 2);
    chooser.hide();
    KivTest::spinEventLoop(100);
    m_server.clearRequests();
    KivTest::spinEventLoop(1800);
    QCOMPARE(m_server.requests().size(), 0);
    chooser.show();
    // Shown again: the old code goes, the waiting picture shows until a new one comes.
    QVERIFY(holder->pixmap().isNull());
    QVERIFY(KivTest::waitUntil([holder] { return !holder->pixmap().isNull(); }, 5000));
    QCOMPARE(requestCount(KivNetworkRequestUtil::kLoginQRCodePath), 1);
}

void TestCloudFileChooser::blockedStatusLogsNobodyIn_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("accountType");
    QTest::newRow("20620") << 20620 << 0;
    QTest::newRow("20622") << 20622 << 0;
    QTest::newRow("20623") << 20623 << 0;
    QTest::newRow("negative account type") << 0 << -1;
}

void TestCloudFileChooser::blockedStatusLogsNobodyIn()
{
    if (!ratioOne())
        QSKIP("timing only");
    QFETCH(int, code);
    QFETCH(int, accountType);
    serveStatus(QJsonObject { { QStringLiteral("state"), 2 }, { QStringLiteral("code"), code },
        { QStringLiteral("userId"), 77 }, { QStringLiteral("token"), kToken },
        { QStringLiteral("accountType"), accountType } });
    const int before = m_login.scanLogins().size();
    MessageCapture capture;
    std::unique_ptr<TembxItemWidget> card(qrCard());
    QSignalSpy loggedIn(card.get(), &TembxItemWidget::login_ok);
    QVERIFY(KivTest::waitUntil(
        [&capture] { return capture.containsPart(QtInfoMsg, QStringLiteral("qr code confirmed:")); }, 5000));
    const int polls = requestCount(KivNetworkRequestUtil::kQRCodeStatusPath);
    KivTest::spinEventLoop(1700);
    QCOMPARE(requestCount(KivNetworkRequestUtil::kQRCodeStatusPath), polls);
    QVERIFY(loggedIn.isEmpty());
    QCOMPARE(m_login.scanLogins().size(), before);
}

void TestCloudFileChooser::confirmedStatusLogsIn_data()
{
    QTest::addColumn<int>("loginMode");
    QTest::addColumn<bool>("flag");
    QTest::newRow("mode 1") << 1 << false;
    QTest::newRow("mode 2") << 2 << true;
}

void TestCloudFileChooser::confirmedStatusLogsIn()
{
    if (!ratioOne())
        QSKIP("timing only");
    QFETCH(int, loginMode);
    QFETCH(bool, flag);
    serveStatus(QJsonObject { { QStringLiteral("state"), 2 }, { QStringLiteral("code"), 0 },
        { QStringLiteral("userId"), 77 }, { QStringLiteral("token"), kToken }, { QStringLiteral("accountType"), 0 },
        { QStringLiteral("account"), QStringLiteral("teacher@example.com") },
        { QStringLiteral("loginMode"), loginMode } });
    const int before = m_login.scanLogins().size();
    MessageCapture capture;
    std::unique_ptr<TembxItemWidget> card(qrCard());
    int loginsAtSignal = -1;
    connect(
        card.get(), &TembxItemWidget::login_ok, this, [&] { loginsAtSignal = m_login.scanLogins().size() - before; });
    QVERIFY(KivTest::waitUntil([&] { return m_login.scanLogins().size() == before + 1; }, 5000));
    QCOMPARE(loginsAtSignal, 0);
    const KivEngine::LoginObject::ScanLogin login = m_login.scanLogins().constLast();
    QCOMPARE(login.userId, quint64(77));
    QCOMPARE(login.token, kToken);
    QCOMPARE(login.accountType, 0);
    QCOMPARE(login.flag, flag);
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("tokenLength=12")));
    for (const MessageCapture::Entry &entry : capture.entries())
        QVERIFY2(!entry.text.contains(kToken), qPrintable(entry.text));
}

void TestCloudFileChooser::expiredCodeIsRenewed()
{
    if (!ratioOne())
        QSKIP("timing only");
    serveStatus(QJsonObject { { QStringLiteral("state"), 3 } });
    std::unique_ptr<TembxItemWidget> card(qrCard());
    QVERIFY(KivTest::waitUntil([this] { return requestCount(KivNetworkRequestUtil::kLoginQRCodePath) == 2; }, 5000));
}

void TestCloudFileChooser::sessionLoginCountsTwice()
{
    if (!ratioOne())
        QSKIP("timing only");
    Model model;
    Model::setInstance(&model);
    serveStatus(QJsonObject { { QStringLiteral("state"), 2 }, { QStringLiteral("code"), 0 },
        { QStringLiteral("userId"), 5 }, { QStringLiteral("token"), kToken } });
    TemBrixXCloudChooseWidget chooser;
    QSignalSpy qrLogin(&chooser, &TemBrixXCloudChooseWidget::qrLogin);
    QVERIFY(KivTest::waitUntil([&qrLogin] { return qrLogin.size() == 1; }, 5000));
    emit model.logInStatusChange(true);
    QCOMPARE(qrLogin.size(), 2);
    emit model.logInStatusChange(false);
    QCOMPARE(qrLogin.size(), 2);
}

void TestCloudFileChooser::localCardPressAndClick()
{
    if (!ratioOne())
        QSKIP("input only");
    TemBrixXCloudChooseWidget chooser;
    QSignalSpy local(&chooser, &TemBrixXCloudChooseWidget::openLoca);
    QSignalSpy password(&chooser, &TemBrixXCloudChooseWidget::clickLogin);
    const QList<TembxItemWidget *> cards = chooser.findChildren<TembxItemWidget *>();
    QCOMPARE(cards.size(), 2);
    TembxItemWidget *localCard = cards.at(0)->findChild<rWidget *>() ? cards.at(1) : cards.at(0);
    QCOMPARE(localCard->size(), QSize(208, 260));
    QTest::mousePress(localCard, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(local.size(), 1);
    QTest::mouseRelease(localCard, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(localCard->findChild<QPushButton *>(QStringLiteral("openbtn")), Qt::LeftButton);
    QCOMPARE(local.size(), 2);
    QVERIFY(password.isEmpty());
}

void TestCloudFileChooser::cloudCardOnlyButtonAsksForPassword()
{
    if (!ratioOne())
        QSKIP("input only");
    TemBrixXCloudChooseWidget chooser;
    QSignalSpy local(&chooser, &TemBrixXCloudChooseWidget::openLoca);
    QSignalSpy password(&chooser, &TemBrixXCloudChooseWidget::clickLogin);
    TembxItemWidget *cloudCard = nullptr;
    for (TembxItemWidget *card : chooser.findChildren<TembxItemWidget *>()) {
        if (card->findChild<rWidget *>())
            cloudCard = card;
    }
    QVERIFY(cloudCard);
    QTest::mouseClick(cloudCard, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(password.isEmpty());
    QTest::mouseClick(cloudCard->findChild<QPushButton *>(QStringLiteral("openbtn")), Qt::LeftButton);
    QCOMPARE(password.size(), 1);
    QVERIFY(local.isEmpty());
}

QTEST_MAIN(TestCloudFileChooser)
#include "tst_cloudfilechooser.moc"
