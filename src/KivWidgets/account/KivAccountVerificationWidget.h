#pragma once

#include "kivwidgets_global.h"

#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class KivCompleteLineEdit;
class KivCustomLineEdit;
class KivCustomLoadingButton;
class KivCustomNormalDialog;
class KivNetworkResult;
class KivPartialClickableLabel;
class QCustomLineEdit;
class QLayout;
class QPropertyAnimation;
class QPushButton;
class WaitingSpinnerWidget;

// The form that proves a phone number of the signed-in account, or binds or
// changes its phone number or e-mail address, with a one-time code sent by
// SMS, voice call or e-mail. Usually shown through one of the modal show
// functions, which return whether the server confirmed the code.
class KIVWIDGETS_EXPORT KivAccountVerificationWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_nTick READ getTick WRITE setTick)

public:
    enum BusinessScenario {
        AccountVerification = 0,
        BindMobilePhone = 1,
        BindMailbox = 2,
        ModifyBindMobilePhone = 3,
        ModifyBindMailbox = 4,
    };
    Q_ENUM(BusinessScenario)

    // mobile: a bare number, or calling code and number joined by "-"
    // ("0086-13800000000").
    struct AccountInfo {
        QString email;
        QString mobile;
    };

    static constexpr int kCountdownMs = 60000;
    static constexpr int kCountdownSeconds = 60;
    static constexpr int kTipMs = 2000;
    static constexpr int kRequestTimeoutMs = 300000;

    explicit KivAccountVerificationWidget(
        BusinessScenario type = AccountVerification, const QString &account = QString(), QWidget *parent = nullptr);
    ~KivAccountVerificationWidget() override;

    // macModal: the dialog needs the old-macOS modality fix.
    static bool showKivAccountVerificationDialog(
        BusinessScenario type, const QString &account, QWidget *parent, bool macModal);
    static bool showKivAccountVerificationDialog(BusinessScenario type, const AccountInfo &info, QWidget *parent);

    QString getTitleText() const;
    // Sets the property "PropertyStyle_Tembrix", which style sheets select on.
    static void setCurrentStyle(QWidget *widget, const QString &styleName, bool repolish);

    int getTick() const;
    void setTick(int tick);

public slots:
    void onAccountInputChange();
    void onTextChanged();
    void onAnimationFinished();
    void onGetVerificationCode();
    void onGetVoice();
    void onBtnNextClicked();

protected:
    void showEvent(QShowEvent *event) override;

    void initUi();
    QLayout *initAccountRegion();
    QLayout *initVerificationRegion();
    QLayout *initButtonRegion();
    // The page's own scale: the login scale for AccountVerification, else 1.
    double getScaleValue() const;
    void disposeCustomLineEditHeighLight(QCustomLineEdit *edit, QWidget *frame);
    void startAnimation(int duration, int start);
    void showTip(int code, const QString &text);
    void showCenterTip(const QString &text, QWidget *widget);
    void showErrorTipOnAccount(const QString &text);
    void initWaitingWidget();
    void completeLoading(const QString &text);
    void stopLoading();
    QString makeAccount() const;
    QString getMobile2() const;
    bool verificationAccount();
    bool isValid(const QString &phone, const QString &region, QString &error, bool checkLeadingZero) const;
    QString getPlaceholderText() const;
    QRegularExpression getRegExp() const;
    QString getEmail() const;
    QString getMobile() const;
    void getVerificationCode(bool voice);
    void acceptDialog();

    void accountVerification();
    void bindMobile();
    void bindMailbox();
    void sendVerificationCode(bool voice);
    void sendMobileVerificationEmailCode(bool voice);
    void sendEmailVerificationCode();

private:
    // Request kinds; an SMS and a voice request are kinds of their own.
    enum RequestKind {
        SendCodeSms,
        SendCodeVoice,
        SendMobileEmailCodeSms,
        SendMobileEmailCodeVoice,
        SendEmailCode,
        CertificateMobile,
        BindMobileKind,
        BindEmailKind,
        RequestKindCount
    };
    using ReplyHandler = std::function<void(const std::shared_ptr<KivNetworkResult> &)>;
    using Converter = QString (*)(int networkError, int errorNo);

    static QString removeExtraZeroForTelphone(const QString &mobile);
    bool isPhoneScenario() const;
    bool isMailScenario() const;
    void markRow(QWidget *edit);
    // A framed row with a horizontal layout, for one input line.
    QWidget *createInputRow(int rightMargin);
    void initInputEdit(QCustomLineEdit *edit, const QString &placeholder, const QRegularExpression &pattern);
    // Posts the form; the handler runs only for the latest request of its kind.
    void post(RequestKind kind, const QString &path, const QMap<QString, QVariant> &form, ReplyHandler handler);
    void onSendCodeReply(const std::shared_ptr<KivNetworkResult> &result, bool voice);
    void onSendEmailCodeReply(const std::shared_ptr<KivNetworkResult> &result);
    void onCertificateReply(const std::shared_ptr<KivNetworkResult> &result);
    // The binding notices are made only in noticeScenario.
    void onBindReply(
        const std::shared_ptr<KivNetworkResult> &result, BusinessScenario noticeScenario, Converter converter);

    BusinessScenario m_type;
    QPointer<KivCustomNormalDialog> m_dialog;
    // The widget the rows are laid out on, and made on: moving a styled
    // widget to another parent polishes it and its children again.
    QWidget *m_inner = nullptr;
    KivCompleteLineEdit *m_regionEdit = nullptr;
    KivCustomLineEdit *m_accountEdit = nullptr;
    QCustomLineEdit *m_codeEdit = nullptr;
    KivCustomLoadingButton *m_nextButton = nullptr;
    QPushButton *m_getCodeButton = nullptr;
    QString m_getCodeText;
    QString m_reGetText;
    QPropertyAnimation *m_animation = nullptr;
    WaitingSpinnerWidget *m_waitingSpinner = nullptr;
    QString m_account;
    int m_nTick = 0;
    KivPartialClickableLabel *m_voiceLabel = nullptr;
    // A proof or binding is on its way: further clicks on Next send nothing.
    bool m_proofPending = false;

    static qint64 s_requestTimes[RequestKindCount];
};
