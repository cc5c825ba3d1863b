/*
 * Runs the account verification page against a local HTTP server and checks both ends: the forms
 * that arrive there and what the page shows after the answer. A typical test sets a reply with
 * answer(), builds a page, fills it through Parts, triggers an action, waits with
 * waitForRequests() and then polls for the effect, which may come later than the reply leaves the
 * server. The engine, the tooltip and the scale value are shared by the whole program, so init()
 * and cleanup() bring them back to a known state. The server has to listen before its address is
 * handed to the engine.
 */
#include "account/KivAccountVerificationWidget.h"
#include "account/KivCompleteLineEdit.h"
#include "basic/KivPartialClickableLabel.h"
#include "basic/TrId.h"
#include "frames/KivCustomNormalDialog.h"
#include "tips/notices/KivCustomLoadingButton.h"

#include "CoreEngine.h"
#include "GlobalStyle.h"
#include "HttpBridgeError.h"
#include "KivLoginWidgetBase.h"
#include "KivSettings.h"
#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "QCustomLineEdit.h"
#include "QCustomToolTip.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Scenario = KivAccountVerificationWidget::BusinessScenario;
// QTest keeps column values as metatypes, so the enum has to be declared as one for addColumn and
// QFETCH. The macro must stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Scenario)

namespace {

const QString kSendCode = QStringLiteral("/usercenter/v2/app/user/sendVerificationCode");
const QString kSendMobileEmail = QStringLiteral("/usercenter/v2/app/user/sendMobileVerificationEmailCode");
const QString kSendEmail = QStringLiteral("/usercenter/v2/app/user/sendEmailVerificationCode");
const QString kCertificate = QStringLiteral("/usercenter/v2/app/user/certificateMobile");
const QString kBindMobile = QStringLiteral("/usercenter/v2/app/user/bindMobile");
const QString kBindEmail = QStringLiteral("/usercenter/v2/app/user/bindEmail");
// Becomes the engine's current user in initTestCase() and comes back as UID=4242 in the binding
// forms.
constexpr quint64 kUserId = 4242;

// The page's parts, found as a host's test would find them.
struct Parts {
    // The pointers are borrowed from the page's object tree, so a Parts must not be used once its
    // page is deleted.
    KivAccountVerificationWidget *page;
    KivCompleteLineEdit *region;
    QCustomLineEdit *account;
    QCustomLineEdit *code;
    QPushButton *getCode;
    KivCustomLoadingButton *next;
    KivPartialClickableLabel *voice;
    QPropertyAnimation *animation;

    explicit Parts(KivAccountVerificationWidget *p)
        : page(p), region(p->findChild<KivCompleteLineEdit *>()), account(p->findChild<KivCustomLineEdit *>()),
          code(nullptr), getCode(nullptr), next(p->findChild<KivCustomLoadingButton *>()),
          voice(p->findChild<KivPartialClickableLabel *>()), animation(p->findChild<QPropertyAnimation *>())
    {
        // account was found by its own class, so the code field is the QCustomLineEdit that is not
        // a KivCustomLineEdit. It has to be found first: the next loop reads its parent to pick
        // the button in the same row.
        for (QCustomLineEdit *edit : p->findChildren<QCustomLineEdit *>()) {
            if (!qobject_cast<KivCustomLineEdit *>(edit))
                code = edit;
        }
        for (QPushButton *button : p->findChildren<QPushButton *>()) {
            if (button->parentWidget() == code->parentWidget())
                getCode = button;
        }
    }

    // Typed as a user would leave it; the completer's own matching is skipped.
    void fill(const QString &regionText, const QString &accountText, const QString &codeText) const
    {
        // setText is not virtual, so the cast selects QLineEdit's version. It still emits
        // textChanged, which lets the page react, but it bypasses a validator, unlike typed keys.
        static_cast<QLineEdit *>(region)->setText(regionText);
        account->setText(accountText);
        code->setText(codeText);
    }
    bool rowMarked(QWidget *edit) const
    {
        return edit->parentWidget()->styleSheet()
            == GlobalStyle::getInstance()->styleSheet(QStringLiteral("QWidget_Input_Error"));
    }
};

QString tipText()
{
    // A hidden tooltip counts as no tip, since the shared instance may still hold the text of an
    // earlier one.
    return QCustomToolTip::instance()->isVisible() ? QCustomToolTip::instance()->text() : QString();
}

// Brings a form into one fixed spelling, so the order in which the page sends its fields does not
// matter: verificationCode=1234, version=5.2.0 and mobile=138 become
// "mobile=138;verificationCode=1234". An empty value stays visible as "email=", which tells it
// from an absent field. version is left out here and checked on its own.
QString formOf(const LocalHttpServer::Request &request)
{
    QStringList fields;
    for (const auto &item : request.form().queryItems(QUrl::FullyDecoded)) {
        if (item.first != QLatin1String("version"))
            fields.append(item.first + QLatin1Char('=') + item.second);
    }
    fields.sort();
    return fields.join(QLatin1Char(';'));
}

} // namespace

class TestKivAccountVerificationWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formsAsTheServerReadsThem_data();
    void formsAsTheServerReadsThem();
    void inputErrorsSendNothing_data();
    void inputErrorsSendNothing();
    void buttonsNeedACallingCode_data();
    void buttonsNeedACallingCode();
    void mailPatternWhileTyping_data();
    void mailPatternWhileTyping();
    void smsCountsDownThenOffersVoice_data();
    void smsCountsDownThenOffersVoice();
    void voiceSentShowsATipWithoutCountdown();
    void failedCodeRequestReenablesTheButton();
    void otherMailboxTextOnlyWithoutTransportError_data();
    void otherMailboxTextOnlyWithoutTransportError();
    void proofErrorMarksItsRow_data();
    void proofErrorMarksItsRow();
    void noNeedToVerifyAgainAcceptsTheDialog();
    void bindingNoticesPerScenario_data();
    void bindingNoticesPerScenario();
    void smsThenVoiceBothAct();
    void doubleClickOnNextSendsOnce();
    void replyAfterThePageClosedRunsNothing();
    void sizesFollowTheScenarioScale();
    void prefillFromAccountInfo_data();
    void prefillFromAccountInfo();
    void titlesPerScenario();

private:
    // Sets the reply for a path in place of the earlier one. errNo is the service's own result and
    // status the HTTP one, so the two kinds of failure can be combined or set apart.
    void answer(const QString &path, int errNo, int delayMs = 0, int status = 200);
    // Waits until the server has seen count requests on the path and has
    // answered them all; what the answers do is waited for by the caller.
    bool waitForRequests(const QString &path, int count);

    LocalHttpServer m_server;
    std::unique_ptr<MessageCapture> m_capture;
};

void TestKivAccountVerificationWidget::initTestCase()
{
    // The forms carry this version, and 5.2.0 is expected there. listen() comes before baseUrl(),
    // so the address handed over belongs to a running server.
    QCoreApplication::setApplicationVersion(QStringLiteral("5.2.0"));
    KivSettings::instance(QString())->setUiLang(QStringLiteral("zh"));
    QVERIFY(m_server.listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), m_server.baseUrl(), m_server.baseUrl());
    KivEngine::CoreEngine::instance()->setCurrentUserId(kUserId);
}

void TestKivAccountVerificationWidget::cleanupTestCase()
{
    // The engine is reached through a static instance, so its addresses are emptied before the
    // server goes away with the test object.
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), QUrl(), QUrl());
}

void TestKivAccountVerificationWidget::init()
{
    // Dropped before the new one is made: the assignment alone would build the second capture
    // while the first still existed.
    m_capture.reset();
    m_capture = std::make_unique<MessageCapture>();
    m_server.clearRequests();
    // errNo 1 is the success answer, so a test sets up only the paths it wants to fail or delay.
    for (const QString &path : { kSendCode, kSendMobileEmail, kSendEmail, kCertificate, kBindMobile, kBindEmail })
        answer(path, 1);
    // The notice log and the tooltip outlive a page, so leftovers would be taken for results of
    // the next test.
    KivEngine::CoreEngine::instance()->clearBindingNoticeLog();
    QCustomToolTip::instance()->hide();
}

void TestKivAccountVerificationWidget::cleanup()
{
    // Restored ahead of the check at the end, which leaves the function when it fails. The test
    // that sets 1.5 may itself have stopped half way.
    KivLoginWidgetBase::setScaleValue(1.0);
    QStringList problems = m_capture->problems();
    m_capture.reset();
    problems.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    problems.removeAll(QStringLiteral("This plugin does not support raise()"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestKivAccountVerificationWidget::answer(const QString &path, int errNo, int delayMs, int status)
{
    // The values are captured by copy, because the handler runs when a request arrives, after this
    // call has ended.
    m_server.on("POST", path, [errNo, delayMs, status](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response = LocalHttpServer::serviceReply(errNo, QJsonObject());
        response.delayMs = delayMs;
        response.status = status;
        return response;
    });
}

bool TestKivAccountVerificationWidget::waitForRequests(const QString &path, int count)
{
    // The wait accepts count or more, the result demands exactly count, so one request too many
    // fails the caller. Counts run from the start of the test: after waiting for 1, the next
    // request is waited for with 2. openRequests() takes no path, so a delayed answer elsewhere
    // holds this up too.
    KivTest::waitUntil([&] { return m_server.requests(path).size() >= count && m_server.openRequests() == 0; });
    return m_server.requests(path).size() == count;
}

void TestKivAccountVerificationWidget::formsAsTheServerReadsThem_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("accountString");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("form");
    using W = KivAccountVerificationWidget;
    // With one number in the phone rows, the calling code alone changes the mobile field: +86 and
    // +086 send the number bare, +1 puts 001- before it and +852 puts 00852-, that is 00, the code
    // and a hyphen.
    const QString n = QStringLiteral("13800001111");
    QTest::newRow("proof code, 86, no e-mail") << W::AccountVerification << QString() << "+86" << n << "code"
                                               << kSendMobileEmail << "mobile=" + n + ";source=1;voiceCode=0";
    QTest::newRow("proof code, 086 counts as 86") << W::AccountVerification << QString() << "+086" << n << "code"
                                                  << kSendMobileEmail << "mobile=" + n + ";source=1;voiceCode=0";
    // On the proof page the account string is an e-mail address, and the code request carries it.
    // In the two rows above it is empty, and the field is missing altogether.
    QTest::newRow("proof voice, 1, with e-mail")
        << W::AccountVerification << "a@b.cn"
        << "+1" << n << "voice" << kSendMobileEmail << "email=a@b.cn;mobile=001-" + n + ";source=1;voiceCode=1";
    // Unlike the code request, Next keeps the email field even without an address, so "email=" is
    // expected.
    QTest::newRow("proof, e-mail sent empty")
        << W::AccountVerification << QString() << "+86" << n << "next" << kCertificate
        << "email=;mobile=" + n + ";source=1;verificationCode=1234";
    QTest::newRow("bind phone code") << W::BindMobilePhone << QString() << "+852" << n << "code" << kSendCode
                                     << "isCheck=1;isVerified=1;mobile=00852-" + n + ";scene=5;source=1;voiceCode=0";
    QTest::newRow("change phone voice") << W::ModifyBindMobilePhone << QString() << "+86" << n << "voice" << kSendCode
                                        << "isCheck=1;isVerified=1;mobile=" + n + ";scene=5;source=1;voiceCode=1";
    QTest::newRow("bind phone") << W::BindMobilePhone << QString() << "+1" << n << "next" << kBindMobile
                                << "UID=4242;mobile=001-" + n + ";source=1;verificationCode=1234";
    // On the mail pages the typed text is the address; neither the account string nor the calling
    // code shows up in the form.
    QTest::newRow("bind mail code") << W::BindMailbox << n << "+86"
                                    << "t@x.org"
                                    << "code" << kSendEmail << "email=t@x.org;isCheck=1;source=1";
    QTest::newRow("change mail") << W::ModifyBindMailbox << n << "+86"
                                 << "t@x.org"
                                 << "next" << kBindEmail << "UID=4242;email=t@x.org;source=1;verificationCode=1234";
}

void TestKivAccountVerificationWidget::formsAsTheServerReadsThem()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, accountString);
    QFETCH(QString, region);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, path);
    QFETCH(QString, form);
    KivAccountVerificationWidget page(scenario, accountString);
    Parts parts(&page);
    parts.fill(region, typed, QStringLiteral("1234"));
    if (action == QLatin1String("code"))
        page.onGetVerificationCode();
    else if (action == QLatin1String("voice"))
        page.onGetVoice();
    else
        page.onBtnNextClicked();
    QVERIFY(waitForRequests(path, 1));
    const LocalHttpServer::Request request = m_server.requests(path).first();
    QCOMPARE(formOf(request), form);
    QCOMPARE(request.form().queryItemValue(QStringLiteral("version")), QStringLiteral("5.2.0"));
    // Counted without a path, so an extra request to any other path fails as well.
    QCOMPARE(m_server.requests().size(), 1);
}

void TestKivAccountVerificationWidget::inputErrorsSendNothing_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("marked");
    using W = KivAccountVerificationWidget;
    const QString empty = trId("ID_ContentCanNotBeNULL");
    QTest::newRow("empty calling code") << W::AccountVerification << ""
                                        << "13800001111"
                                        << "1234" << false << empty << "account";
    QTest::newRow("empty account") << W::BindMobilePhone << "+86"
                                   << ""
                                   << "1234" << true << empty << "account";
    // 013800001111 has 12 digits as well as a leading zero. The tip about the zero is expected, so
    // that check has to come before the one for the length.
    QTest::newRow("leading zero before the length")
        << W::AccountVerification << "+86"
        << "013800001111"
        << "1234" << false << trId("ID_PhoneNumber_NotStartWith") << "account";
    QTest::newRow("leading zero on Next, any code")
        << W::BindMobilePhone << "+852"
        << "0123"
        << "1234" << true << trId("ID_PhoneNumber_NotStartWith") << "account";
    QTest::newRow("86 with 12 digits") << W::AccountVerification << "+86"
                                       << "138000011112"
                                       << "1234" << false << trId("ID_PhoneNumber_ToLong") << "account";
    // Codes of 3 and of 5 digits are both refused with the code row marked; the requests that do
    // go out carry the 4 digits 1234.
    QTest::newRow("code of 3") << W::AccountVerification << "+86"
                               << "13800001111"
                               << "123" << true << trId("ID_ModifyPhoneNumber_VerificationError") << "code";
    QTest::newRow("code of 5") << W::BindMailbox << "+86"
                               << "t@x.org"
                               << "12345" << true << trId("ID_ModifyPhoneNumber_VerificationError") << "code";
    // The calling code is hidden on mail pages but still required: when it is empty, Next shows
    // the empty-input tip and marks the account row.
    QTest::newRow("hidden calling code empty on a mail page") << W::BindMailbox << ""
                                                              << "t@x.org"
                                                              << "1234" << true << empty << "account";
}

void TestKivAccountVerificationWidget::inputErrorsSendNothing()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, region);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(bool, next);
    QFETCH(QString, tip);
    QFETCH(QString, marked);
    KivAccountVerificationWidget page(scenario);
    Parts parts(&page);
    page.show();
    parts.fill(region, typed, code);
    // The slots are called directly, because an empty calling code disables the buttons and a
    // click would then do nothing.
    if (next)
        page.onBtnNextClicked();
    else
        page.onGetVerificationCode();
    QCOMPARE(tipText(), tip);
    QCOMPARE(parts.rowMarked(parts.account), marked == QLatin1String("account"));
    QCOMPARE(parts.rowMarked(parts.code), marked == QLatin1String("code"));
    // With no request expected there is nothing to wait for, so the event loop runs for a while to
    // let a wrongly sent one arrive.
    QTest::qWait(150);
    QCOMPARE(m_server.requests().size(), 0);
}

void TestKivAccountVerificationWidget::buttonsNeedACallingCode_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("enabled");
    using W = KivAccountVerificationWidget;
    QTest::newRow("+86") << W::AccountVerification << "+86" << true;
    QTest::newRow("+ alone") << W::AccountVerification << "+" << false;
    QTest::newRow("empty") << W::BindMobilePhone << "" << false;
    QTest::newRow("mail page with its hidden code") << W::BindMailbox << "+86" << true;
    QTest::newRow("mail page, hidden code empty") << W::ModifyBindMailbox << "" << false;
}

void TestKivAccountVerificationWidget::buttonsNeedACallingCode()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, region);
    QFETCH(bool, enabled);
    KivAccountVerificationWidget page(scenario);
    Parts parts(&page);
    // The other two fields are the same in each row, so the calling code alone decides. The mail
    // pages get a phone number as well and may still enable the buttons: the shape of the address
    // plays no part.
    parts.fill(region, QStringLiteral("13800001111"), QStringLiteral("1234"));
    QCOMPARE(parts.getCode->isEnabled(), enabled);
    QCOMPARE(parts.next->isEnabled(), enabled);
}

void TestKivAccountVerificationWidget::mailPatternWhileTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("address") << "user.name@example.com"
                             << "user.name@example.com";
    QTest::newRow("hyphen and underscore") << "a-b_c@mail-x.cn"
                                           << "a-b_c@mail-x.cn";
    QTest::newRow("no blanks") << "a b@x.cn"
                               << "ab@x.cn";
    QTest::newRow("no plus") << "a+b@x.cn"
                             << "ab@x.cn";
}

void TestKivAccountVerificationWidget::mailPatternWhileTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    KivAccountVerificationWidget page(KivAccountVerificationWidget::BindMailbox);
    Parts parts(&page);
    QVERIFY(parts.region->isHidden());
    QTest::keyClicks(parts.account, typed);
    QCOMPARE(parts.account->text(), kept);
}

void TestKivAccountVerificationWidget::smsCountsDownThenOffersVoice_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("voiceShown");
    QTest::newRow("86") << "+86" << true;
    QTest::newRow("1") << "+1" << false;
}

void TestKivAccountVerificationWidget::smsCountsDownThenOffersVoice()
{
    QFETCH(QString, region);
    QFETCH(bool, voiceShown);
    KivAccountVerificationWidget page(KivAccountVerificationWidget::AccountVerification);
    Parts parts(&page);
    page.show();
    parts.fill(region, QStringLiteral("13800001111"), QString());
    page.onGetVerificationCode();
    // Disabled at once, before the reply, so no second code can be asked for meanwhile. The
    // countdown starts only with the reply, hence the polling on its state.
    QVERIFY(!parts.getCode->isEnabled());
    QTRY_COMPARE(parts.animation->state(), QAbstractAnimation::Running);
    const QString reGet = trId("ID_Repeat_reGet");
    // Jumping the animation saves waiting a minute, and no event loop runs between a jump and its
    // check, so the clock cannot move on in between. The label rounds down: at 1000 of 60000 ms it
    // shows 59s, and at 59999 ms the last millisecond reads as 0s.
    parts.animation->setCurrentTime(1000);
    QCOMPARE(parts.getCode->text(), reGet + "(59s)");
    // Typing does not enable the button while it counts.
    parts.account->setText(QStringLiteral("13800001112"));
    QVERIFY(!parts.getCode->isEnabled());
    parts.animation->setCurrentTime(59999);
    QCOMPARE(parts.getCode->text(), reGet + "(0s)");
    QVERIFY(parts.voice->isHidden());
    // The end of the countdown restores the label and the button and, for +86 but not for +1,
    // offers the voice call.
    parts.animation->setCurrentTime(60000);
    QCOMPARE(parts.getCode->text(), trId("ID_modifytel_GetCode"));
    QVERIFY(parts.getCode->isEnabled());
    QCOMPARE(parts.voice->isVisible(), voiceShown);
}

void TestKivAccountVerificationWidget::voiceSentShowsATipWithoutCountdown()
{
    KivAccountVerificationWidget page(KivAccountVerificationWidget::BindMobilePhone);
    Parts parts(&page);
    page.show();
    parts.fill(QStringLiteral("+86"), QStringLiteral("13800001111"), QString());
    QVERIFY(parts.getCode->isEnabled());
    page.onGetVoice();
    QVERIFY(waitForRequests(kSendCode, 1));
    QTRY_COMPARE_WITH_TIMEOUT(tipText(), HttpBridgeError::convertSendVoiceProvError(0, 1), KivTest::kWaitMs);
    // A voice call starts no countdown and leaves the code button as enabled as it was before.
    QCOMPARE(parts.animation->state(), QAbstractAnimation::Stopped);
    QVERIFY(parts.getCode->isEnabled());
    QVERIFY(!parts.rowMarked(parts.account));
}

void TestKivAccountVerificationWidget::failedCodeRequestReenablesTheButton()
{
    answer(kSendMobileEmail, 100);
    KivAccountVerificationWidget page(KivAccountVerificationWidget::AccountVerification);
    Parts parts(&page);
    page.show();
    // hasFocus() is true only in an active window, so the focus check below needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    parts.fill(QStringLiteral("+86"), QStringLiteral("13800001111"), QString());
    page.onGetVerificationCode();
    QVERIFY(!parts.getCode->isEnabled());
    // The focus is put on the account field while the request is out, so finding it on the code
    // field later shows that the reply moved it. The error mark still belongs to the account row.
    parts.account->setFocus();
    QVERIFY(waitForRequests(kSendMobileEmail, 1));
    QTRY_COMPARE_WITH_TIMEOUT(
        tipText(), HttpBridgeError::convertSendMobileVerificationEmailCode(0, 100), KivTest::kWaitMs);
    QVERIFY(parts.getCode->isEnabled());
    QVERIFY(parts.code->hasFocus());
    QVERIFY(parts.rowMarked(parts.account));
    QCOMPARE(parts.animation->state(), QAbstractAnimation::Stopped);
}

void TestKivAccountVerificationWidget::otherMailboxTextOnlyWithoutTransportError_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("plain 20717") << 200;
    // The same service number with HTTP status 500: the transport error wins, and the tip starts
    // with the general send-code text instead of naming another mailbox.
    QTest::newRow("20717 with a transport error") << 500;
}

void TestKivAccountVerificationWidget::otherMailboxTextOnlyWithoutTransportError()
{
    QFETCH(int, status);
    answer(kSendEmail, 20717, 0, status);
    KivAccountVerificationWidget page(KivAccountVerificationWidget::BindMailbox);
    Parts parts(&page);
    page.show();
    parts.fill(QStringLiteral("+86"), QStringLiteral("t@x.org"), QString());
    page.onGetVerificationCode();
    QVERIFY(waitForRequests(kSendEmail, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!tipText().isEmpty(), KivTest::kWaitMs);
    if (status == 200) {
        QCOMPARE(tipText(), trId("ID_HttpBridgeError_HavaBindOtherEmail"));
    } else {
        QVERIFY(tipText() != trId("ID_HttpBridgeError_HavaBindOtherEmail"));
        QVERIFY(tipText().startsWith(trId("ID_HttpBridgeError_SendCode")));
    }
    QVERIFY(parts.getCode->isEnabled());
}

void TestKivAccountVerificationWidget::proofErrorMarksItsRow_data()
{
    QTest::addColumn<int>("errNo");
    QTest::addColumn<QString>("marked");
    QTest::newRow("100 account") << 100 << "account";
    QTest::newRow("102 code") << 102 << "code";
    // 137 still shows its tip but belongs to neither field, so no row may be marked.
    QTest::newRow("137 none") << 137 << "none";
}

void TestKivAccountVerificationWidget::proofErrorMarksItsRow()
{
    QFETCH(int, errNo);
    QFETCH(QString, marked);
    answer(kCertificate, errNo);
    KivAccountVerificationWidget page(KivAccountVerificationWidget::AccountVerification);
    Parts parts(&page);
    page.show();
    parts.fill(QStringLiteral("+86"), QStringLiteral("13800001111"), QStringLiteral("1234"));
    page.onBtnNextClicked();
    QVERIFY(waitForRequests(kCertificate, 1));
    QTRY_COMPARE_WITH_TIMEOUT(tipText(), HttpBridgeError::convertCertificateMobileError(0, errNo), KivTest::kWaitMs);
    QCOMPARE(parts.rowMarked(parts.account), marked == QLatin1String("account"));
    QCOMPARE(parts.rowMarked(parts.code), marked == QLatin1String("code"));
}

void TestKivAccountVerificationWidget::noNeedToVerifyAgainAcceptsTheDialog()
{
    answer(kCertificate, 621);
    QString tipSeen;
    // The tip comes with the reply, whenever a loaded machine delivers it.
    QTimer watch;
    // Keeps the first tip seen, looking every 10 ms once Next has been pressed. The dialog call
    // below blocks, and the tip may be gone when it returns.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (tipSeen.isEmpty())
            tipSeen = tipText();
    });
    // The answers go with this test, whatever they did not get to see.
    QObject scope;
    // Registered before the dialog opens, because showing it blocks in an event loop of its own
    // and the callback has to work from inside. The account is filled in from info, so only the
    // code is missing before Next.
    KivTest::whenModal<QWidget>(&scope, [&](QWidget *modal) {
        auto *page = modal->findChild<KivAccountVerificationWidget *>();
        QVERIFY(page);
        Parts parts(page);
        parts.code->setText(QStringLiteral("1234"));
        QVERIFY(parts.next->isEnabled());
        page->onBtnNextClicked();
        watch.start(10);
    });
    // Closes the dialog should the reply never come.
    QTimer::singleShot(KivTest::kWaitMs, &scope, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    KivAccountVerificationWidget::AccountInfo info { QString(), QStringLiteral("0086-13800001111") };
    // The answer 621 must make the dialog accept, which yields true; the emergency close() above
    // would yield false and fail here.
    QVERIFY(KivAccountVerificationWidget::showKivAccountVerificationDialog(
        KivAccountVerificationWidget::AccountVerification, info, nullptr));
    QTRY_VERIFY_WITH_TIMEOUT(!tipSeen.isEmpty(), KivTest::kWaitMs);
    QCOMPARE(tipSeen, trId("ID_No_Need_ReVerification"));
}

void TestKivAccountVerificationWidget::bindingNoticesPerScenario_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("errNo");
    QTest::addColumn<QStringList>("notices");
    using W = KivAccountVerificationWidget;
    // "binding false" is written when the request goes out. The second entry follows the reply:
    // "binding done" on success, "binding true" on failure. The change scenarios write neither,
    // tried once with a failure and once with a success.
    const QStringList ok { "binding false", "binding done" };
    const QStringList failed { "binding false", "binding true" };
    QTest::newRow("bind phone ok") << W::BindMobilePhone << kBindMobile << 1 << ok;
    QTest::newRow("bind phone failed") << W::BindMobilePhone << kBindMobile << 102 << failed;
    QTest::newRow("bind mail ok") << W::BindMailbox << kBindEmail << 1 << ok;
    QTest::newRow("bind mail failed") << W::BindMailbox << kBindEmail << 113 << failed;
    QTest::newRow("change phone") << W::ModifyBindMobilePhone << kBindMobile << 102 << QStringList();
    QTest::newRow("change mail") << W::ModifyBindMailbox << kBindEmail << 1 << QStringList();
}

void TestKivAccountVerificationWidget::bindingNoticesPerScenario()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, path);
    QFETCH(int, errNo);
    QFETCH(QStringList, notices);
    answer(path, errNo);
    KivAccountVerificationWidget page(scenario);
    Parts parts(&page);
    parts.fill(QStringLiteral("+86"), path == kBindEmail ? QStringLiteral("t@x.org") : QStringLiteral("13800001111"),
        QStringLiteral("1234"));
    page.onBtnNextClicked();
    QVERIFY(waitForRequests(path, 1));
    QTRY_COMPARE_WITH_TIMEOUT(KivEngine::CoreEngine::instance()->bindingNoticeLog(), notices, KivTest::kWaitMs);
}

void TestKivAccountVerificationWidget::smsThenVoiceBothAct()
{
    answer(kSendCode, 1, 300);
    KivAccountVerificationWidget page(KivAccountVerificationWidget::BindMobilePhone);
    Parts parts(&page);
    page.show();
    parts.fill(QStringLiteral("+86"), QStringLiteral("13800001111"), QString());
    page.onGetVerificationCode();
    // The voice request may leave in a later second: it is a kind of its own.
    QVERIFY(KivTest::waitUntil([&] { return m_server.requests(kSendCode).size() == 1; }));
    // The reply may change only now that the SMS request has arrived with its 300 ms delay. The
    // voice request gets an answer without delay, so the two overlap.
    answer(kSendCode, 1);
    page.onGetVoice();
    QVERIFY(waitForRequests(kSendCode, 2));
    // The countdown comes from the SMS reply and the tip from the voice reply; both must act, so
    // neither request may replace the other. The text is read directly, since the tip may be
    // hidden again by then.
    QTRY_COMPARE_WITH_TIMEOUT(parts.animation->state(), QAbstractAnimation::Running, KivTest::kWaitMs);
    QCOMPARE(QCustomToolTip::instance()->text(), HttpBridgeError::convertSendVoiceProvError(0, 1));
}

void TestKivAccountVerificationWidget::doubleClickOnNextSendsOnce()
{
    // The delay keeps the first request open while the second click comes, and that click must be
    // swallowed. If it were sent as well, the server would see 2 requests and the exact count of 1
    // would fail.
    answer(kCertificate, 102, 300);
    KivAccountVerificationWidget page(KivAccountVerificationWidget::AccountVerification);
    Parts parts(&page);
    page.show();
    parts.fill(QStringLiteral("+86"), QStringLiteral("13800001111"), QStringLiteral("1234"));
    QTest::mouseClick(parts.next, Qt::LeftButton);
    QTest::mouseClick(parts.next, Qt::LeftButton);
    QVERIFY(waitForRequests(kCertificate, 1));
    QTRY_COMPARE_WITH_TIMEOUT(tipText(), HttpBridgeError::convertCertificateMobileError(0, 102), KivTest::kWaitMs);
    // Once answered, the next click is sent.
    QTest::mouseClick(parts.next, Qt::LeftButton);
    QVERIFY(waitForRequests(kCertificate, 2));
}

void TestKivAccountVerificationWidget::replyAfterThePageClosedRunsNothing()
{
    // The answers wait long enough for the page to go first, however loaded the machine.
    answer(kBindMobile, 100, 1000);
    answer(kSendCode, 1, 1000);
    auto *page = new KivAccountVerificationWidget(KivAccountVerificationWidget::BindMobilePhone);
    Parts parts(page);
    page->show();
    parts.fill(QStringLiteral("+86"), QStringLiteral("13800001111"), QStringLiteral("1234"));
    page->onGetVerificationCode();
    page->onBtnNextClicked();
    QVERIFY(KivTest::waitUntil(
        [&] { return m_server.requests(kBindMobile).size() == 1 && m_server.requests(kSendCode).size() == 1; }));
    // Both requests have arrived and neither is answered yet, so the replies find no page. The
    // wait above uses waitUntil, because waitForRequests would also wait for the answers and come
    // back too late.
    delete page;
    QVERIFY(waitForRequests(kBindMobile, 1));
    // The answers have left the server by now; the pause gives them time to reach the client
    // before the absence of any effect is checked.
    QTest::qWait(300);
    QCOMPARE(tipText(), QString());
    // Only the entry written on sending remains. A page that handled the failed binding would have
    // added "binding true" and shown a tip.
    QCOMPARE(KivEngine::CoreEngine::instance()->bindingNoticeLog(), QStringList { "binding false" });
}

void TestKivAccountVerificationWidget::sizesFollowTheScenarioScale()
{
    KivLoginWidgetBase::setScaleValue(1.5);
    // Only the proof page follows the scale: 528 x 342 is 1.5 times the 352 x 228 that the other
    // four keep, and its button is 48 high against their 32.
    KivAccountVerificationWidget proof(KivAccountVerificationWidget::AccountVerification);
    QCOMPARE(proof.size(), QSize(528, 342));
    for (auto scenario : { KivAccountVerificationWidget::BindMobilePhone, KivAccountVerificationWidget::BindMailbox,
             KivAccountVerificationWidget::ModifyBindMobilePhone, KivAccountVerificationWidget::ModifyBindMailbox }) {
        KivAccountVerificationWidget page(scenario);
        QCOMPARE(page.size(), QSize(352, 228));
        QCOMPARE(Parts(&page).next->height(), 32);
    }
    // Two pages at once each keep their own scenario.
    QCOMPARE(Parts(&proof).next->height(), 48);
}

void TestKivAccountVerificationWidget::prefillFromAccountInfo_data()
{
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("editable");
    QTest::newRow("0086-N") << "0086-13800001111"
                            << "+86"
                            << "13800001111" << false;
    QTest::newRow("001-N") << "001-2025550100"
                           << "+1"
                           << "2025550100" << false;
    // A number without a prefix and an empty one both fall back to +86. The prefixes 0086 and 001
    // lose their two leading zeros and turn into +86 and +1.
    QTest::newRow("N alone") << "13800001111"
                             << "+86"
                             << "13800001111" << false;
    QTest::newRow("empty") << ""
                           << "+86"
                           << "" << true;
}

void TestKivAccountVerificationWidget::prefillFromAccountInfo()
{
    QFETCH(QString, mobile);
    QFETCH(QString, region);
    QFETCH(QString, number);
    QFETCH(bool, editable);
    bool checked = false;
    QObject scope;
    KivTest::whenModal<QWidget>(&scope, [&](QWidget *modal) {
        auto *page = modal->findChild<KivAccountVerificationWidget *>();
        QVERIFY(page);
        QCOMPARE(page->size(), QSize(280, 278));
        Parts parts(page);
        QCOMPARE(parts.region->text(), region);
        QCOMPARE(parts.account->text(), number);
        // A number taken from the account info is locked; with none given the user has to type it,
        // so the field stays editable.
        QCOMPARE(parts.account->isEnabled(), editable);
        checked = true;
        modal->close();
    });
    KivAccountVerificationWidget::AccountInfo info { QStringLiteral("a@b.cn"), mobile };
    QVERIFY(!KivAccountVerificationWidget::showKivAccountVerificationDialog(
        KivAccountVerificationWidget::AccountVerification, info, nullptr));
    // True only when the callback has run through its comparisons; without this, a dialog that
    // closed before they were made would pass.
    QVERIFY(checked);
}

void TestKivAccountVerificationWidget::titlesPerScenario()
{
    QStringList titles;
    // The loop relies on the enum running from 0 to 4 in the order of the expected titles: proof,
    // bind phone, bind mail, change phone, change mail.
    for (int type = 0; type <= 4; ++type) {
        // A new scope in each round drops the old callback, so it cannot answer the next dialog.
        QObject scope;
        KivTest::whenModal<KivCustomNormalDialog>(&scope, [&](KivCustomNormalDialog *dialog) {
            auto *page = dialog->findChild<KivAccountVerificationWidget *>();
            titles.append(page->getTitleText());
            // The call passes false as its last argument, and the property must then be absent,
            // which reads as an invalid QVariant.
            QCOMPARE(dialog->property("PropertyStyle_Tembrix"), QVariant());
            dialog->close();
        });
        QVERIFY(
            !KivAccountVerificationWidget::showKivAccountVerificationDialog(Scenario(type), QString(), nullptr, false));
    }
    QCOMPARE(titles,
        QStringList({ trId("ID_Account_Verification"), trId("ID_Bind_Mobile_Phone"), trId("ID_Bind_Email"),
            trId("ID_Modify_Mobile_Phone"), trId("ID_Modify_Bind_Email") }));
}

QTEST_MAIN(TestKivAccountVerificationWidget)
#include "tst_kivaccountverificationwidget.moc"
