/*
 * Sends the page's requests as forms and turns the replies into a countdown, a tip or an accepted
 * dialog. Each sender fills a form from baseForm and the page's inputs and gives it to post
 * together with a handler. post stamps the request by its kind and passes the reply on only while
 * that stamp is current. The handlers drive the widgets, so they run only while the page still
 * exists.
 */
#include "KivAccountVerificationWidget.h"

#include "basic/TrId.h"

#include "CoreEngine.h"
#include "HttpBridgeError.h"
#include "KivNetworkResult.h"
#include "KivNetworkUtil.h"
#include "KivTime.h"
#include "QCustomLineEdit.h"
#include "RequestParams.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kAlreadyBoundOtherEmail = 20717;
constexpr int kNoNeedToVerifyAgain = 621;
constexpr int kAcceptAfterTipMs = 100;

QMap<QString, QVariant> baseForm()
{
    return { { QStringLiteral("source"), QStringLiteral("1") },
        { QStringLiteral("version"), QCoreApplication::applicationVersion() } };
}

KivEngine::CoreEngine *engine()
{
    return KivEngine::CoreEngine::instance();
}

} // namespace

// The second of sending identifies a request. A reply is handled only if s_requestTimes still
// holds its own stamp for that kind: with a code asked for at 1000 and again at 1060, the reply to
// the first finds 1060 and is dropped. The array is static, so a newer request of the same kind
// from another page outdates a reply too.
void KivAccountVerificationWidget::post(
    RequestKind kind, const QString &path, const QMap<QString, QVariant> &form, ReplyHandler handler)
{
    const qint64 sentAt = KivTime::getSecsSinceEpoch();
    s_requestTimes[kind] = sentAt;
    // The kinds that submit the typed code, as opposed to those that ask for one to be sent.
    const bool proof = kind == CertificateMobile || kind == BindMobileKind || kind == BindEmailKind;
    KivNetworkTaskPtr task = KivNetworkUtil::instance()->postUrlEncoded(path, RequestParams(form));
    if (proof) {
        // A one-time code is spent by the first proof: a second one would only fail.
        m_proofPending = true;
        // onBtnNextClicked ignores clicks while a proof is pending, so these requests get a time
        // limit of their own.
        task->setTimeout(kRequestTimeoutMs);
    }
    // The page can be destroyed with its dialog before the reply arrives. The handlers capture a
    // plain this, so the check on this pointer has to come before the handler call.
    const QPointer<KivAccountVerificationWidget> page(this);
    task->run(QPointer<QObject>(this), [page, sentAt, kind, proof, handler](const KivNetworkResultPtr &result) {
        if (!page)
            return;
        // Cleared before the stamp is compared: a proof whose reply is outdated must still make
        // the Next button usable again.
        if (proof)
            page->m_proofPending = false;
        if (s_requestTimes[kind] != sentAt)
            return;
        handler(result);
    });
}

void KivAccountVerificationWidget::sendVerificationCode(bool voice)
{
    QMap<QString, QVariant> form = baseForm();
    form.insert(QStringLiteral("mobile"), getMobile());
    form.insert(QStringLiteral("scene"), 5);
    form.insert(QStringLiteral("isCheck"), 1);
    form.insert(QStringLiteral("isVerified"), 1);
    form.insert(QStringLiteral("voiceCode"), voice ? 1 : 0);
    // Voice and SMS are separate kinds, so asking for one does not outdate a reply still due for
    // the other.
    post(voice ? SendCodeVoice : SendCodeSms, QStringLiteral("/usercenter/v2/app/user/sendVerificationCode"), form,
        [this, voice](const KivNetworkResultPtr &result) { onSendCodeReply(result, voice); });
}

void KivAccountVerificationWidget::sendMobileVerificationEmailCode(bool voice)
{
    QMap<QString, QVariant> form = baseForm();
    const QString mobile = getMobile();
    const QString email = getEmail();
    // An empty mobile or email is left out of the form rather than sent as an empty value. One of
    // the two is the typed input, the other the account the page was opened with.
    if (!mobile.isEmpty())
        form.insert(QStringLiteral("mobile"), mobile);
    if (!email.isEmpty())
        form.insert(QStringLiteral("email"), email);
    form.insert(QStringLiteral("voiceCode"), voice ? 1 : 0);
    post(voice ? SendMobileEmailCodeVoice : SendMobileEmailCodeSms,
        QStringLiteral("/usercenter/v2/app/user/sendMobileVerificationEmailCode"), form,
        [this, voice](const KivNetworkResultPtr &result) { onSendCodeReply(result, voice); });
}

void KivAccountVerificationWidget::sendEmailVerificationCode()
{
    QMap<QString, QVariant> form = baseForm();
    form.insert(QStringLiteral("isCheck"), 1);
    form.insert(QStringLiteral("email"), getEmail());
    post(SendEmailCode, QStringLiteral("/usercenter/v2/app/user/sendEmailVerificationCode"), form,
        [this](const KivNetworkResultPtr &result) { onSendEmailCodeReply(result); });
}

void KivAccountVerificationWidget::accountVerification()
{
    QMap<QString, QVariant> form = baseForm();
    form.insert(QStringLiteral("mobile"), getMobile());
    form.insert(QStringLiteral("email"), getEmail());
    form.insert(QStringLiteral("verificationCode"), m_codeEdit->text());
    post(CertificateMobile, QStringLiteral("/usercenter/v2/app/user/certificateMobile"), form,
        [this](const KivNetworkResultPtr &result) { onCertificateReply(result); });
}

void KivAccountVerificationWidget::bindMobile()
{
    QMap<QString, QVariant> form = baseForm();
    form.insert(QStringLiteral("mobile"), getMobile());
    form.insert(QStringLiteral("UID"), engine()->currentUserId());
    form.insert(QStringLiteral("verificationCode"), m_codeEdit->text());
    // Only a first binding sends notices; ModifyBindMobilePhone comes through here without them.
    // The scenario tested here has to be the one passed to onBindReply, which sends the closing
    // notice.
    if (m_type == BindMobilePhone)
        engine()->bindingNotice(false);
    post(BindMobileKind, QStringLiteral("/usercenter/v2/app/user/bindMobile"), form,
        [this](const KivNetworkResultPtr &result) {
            onBindReply(result, BindMobilePhone, &HttpBridgeError::convertBindMobileError);
        });
}

void KivAccountVerificationWidget::bindMailbox()
{
    QMap<QString, QVariant> form = baseForm();
    form.insert(QStringLiteral("email"), getEmail());
    form.insert(QStringLiteral("UID"), engine()->currentUserId());
    form.insert(QStringLiteral("verificationCode"), m_codeEdit->text());
    if (m_type == BindMailbox)
        engine()->bindingNotice(false);
    post(BindEmailKind, QStringLiteral("/usercenter/v2/app/user/bindEmail"), form,
        [this](const KivNetworkResultPtr &result) {
            onBindReply(result, BindMailbox, &HttpBridgeError::convertBindEmailError);
        });
}

// A successful SMS request leaves the get-code button disabled, and the end of the countdown
// enables it. A voice request never disabled the button, so its success only shows a tip. A
// failure starts no countdown, so the button is enabled here for another try.
void KivAccountVerificationWidget::onSendCodeReply(const std::shared_ptr<KivNetworkResult> &result, bool voice)
{
    const int networkError = result->qtNetworkError();
    const int errorNo = result->getErrorNo();
    if (result->isSuccess()) {
        if (voice)
            showCenterTip(HttpBridgeError::convertSendVoiceProvError(networkError, errorNo), this);
        else
            startAnimation(kCountdownMs, kCountdownSeconds);
        return;
    }
    m_getCodeButton->setEnabled(true);
    m_codeEdit->setFocus();
    showErrorTipOnAccount(HttpBridgeError::convertSendMobileVerificationEmailCode(networkError, errorNo));
}

void KivAccountVerificationWidget::onSendEmailCodeReply(const std::shared_ptr<KivNetworkResult> &result)
{
    if (result->isSuccess()) {
        startAnimation(kCountdownMs, kCountdownSeconds);
        return;
    }
    const int networkError = result->qtNetworkError();
    const int errorNo = result->getErrorNo();
    m_getCodeButton->setEnabled(true);
    m_codeEdit->setFocus();
    // The special text needs both a clean network result and error 20717; every other combination
    // goes to the converter.
    showErrorTipOnAccount(networkError == 0 && errorNo == kAlreadyBoundOtherEmail
            ? trId("ID_HttpBridgeError_HavaBindOtherEmail")
            : HttpBridgeError::convertSendMobileVerificationEmailCode(networkError, errorNo));
}

void KivAccountVerificationWidget::onCertificateReply(const std::shared_ptr<KivNetworkResult> &result)
{
    if (result->isSuccess()) {
        acceptDialog();
        return;
    }
    const int errorNo = result->getErrorNo();
    // Error 621 counts as done: the tip is shown and the dialog is accepted 100 ms later. showTip
    // marks no input for this code. The page is the timer's context object, so nothing fires if it
    // is gone by then.
    if (result->networkSuccess() && errorNo == kNoNeedToVerifyAgain) {
        showTip(kNoNeedToVerifyAgain, trId("ID_No_Need_ReVerification"));
        QTimer::singleShot(kAcceptAfterTipMs, this, &KivAccountVerificationWidget::acceptDialog);
        return;
    }
    // The error number goes along with the text because showTip picks the input to mark by it.
    showTip(errorNo, HttpBridgeError::convertCertificateMobileError(result->qtNetworkError(), errorNo));
}

// Shared by both bind requests. The notices go out only if the page was opened for noticeScenario:
// a bindMobile reply on a BindMobilePhone page ends in bindingDoneNotice or bindingNotice(true),
// while on a ModifyBindMobilePhone page it sends neither.
void KivAccountVerificationWidget::onBindReply(
    const std::shared_ptr<KivNetworkResult> &result, BusinessScenario noticeScenario, Converter converter)
{
    const bool notices = m_type == noticeScenario;
    if (result->isSuccess()) {
        if (notices)
            engine()->bindingDoneNotice();
        // Comes last, after the notice, because it hands control to the dialog that owns this
        // page.
        acceptDialog();
        return;
    }
    if (notices)
        engine()->bindingNotice(true);
    const int errorNo = result->getErrorNo();
    showTip(errorNo, converter(result->qtNetworkError(), errorNo));
}
