/*
 * Builds a page that verifies or binds a phone number or mailbox with a one-time code, and runs it
 * in a dialog. The scenario in m_type decides the title, the input pattern, the scale and which
 * request is sent. Asking for a code passes the checks in getVerificationCode, and a successful
 * SMS or email request starts a countdown that holds the button back until onAnimationFinished.
 * Next repeats the checks and submits the code, and success accepts the dialog. The static show
 * functions return whether the dialog was accepted.
 */
#include "KivAccountVerificationWidget.h"

#include "KivCompleteLineEdit.h"
#include "KivZoneModel.h"
#include "basic/KivPartialClickableLabel.h"
#include "basic/TrId.h"
#include "frames/KivCustomNormalDialog.h"
#include "tips/notices/KivCustomLoadingButton.h"

#include "GlobalStyle.h"
#include "KivLoginWidgetBase.h"
#include "KivUtils.h"
#include "KivZoneItem.h"
#include "QCustomLineEdit.h"
#include "QCustomToolTip.h"
#include "WaitingSpinnerWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char kStyleProperty[] = "PropertyStyle_Tembrix";
const QString kInputStyle = QStringLiteral("QWidget_Input");
const QString kInputErrorStyle = QStringLiteral("QWidget_Input_Error");
const QString kFocusStyle = QStringLiteral("QWidget_MainColorBorder_tembrix");
const QString kLoginInputStyle = QStringLiteral("QLineEdit_LoginInput");
const QString kPlaceholderColor = QStringLiteral("#8D9AA9");
// The last part is two to six letters. As a validator pattern this stops only typing that can no
// longer grow into a match; a half-typed mailbox stays in the edit as ordinary text.
const char kMailPattern[] = "^[A-Za-z0-9@\\-_\\.]+([_\\.][A-Za-z0-9\\-_]*)*@([A-Za-z0-9\\-]+\\.)+[A-Za-z]{2,6}$";

void applyFontSize(QWidget *widget, int pixelSize)
{
    GlobalStyle::getInstance()->applyCurrentFontSize(widget, pixelSize, QFont::Normal);
}

// Turns "+86" into "86" and a lone "+" into an empty string, which lets callers treat a bare plus
// as no region.
QString withoutPlus(const QString &region)
{
    static const QRegularExpression plus(QStringLiteral("[\\+]+"));
    return QString(region).remove(plus);
}

} // namespace

// Shared by all pages and zero at the start, one slot for each request kind.
qint64 KivAccountVerificationWidget::s_requestTimes[RequestKindCount] = {};

KivAccountVerificationWidget::KivAccountVerificationWidget(
    BusinessScenario type, const QString &account, QWidget *parent)
    : QWidget(parent), m_type(type), m_getCodeText(trId("ID_modifytel_GetCode")), m_reGetText(trId("ID_Repeat_reGet")),
      m_account(account)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    initUi();
    initWaitingWidget();
    // Animates the property by name, so each step of the countdown arrives as a new tick value.
    // Created after initUi, yet before any input can change, because onAccountInputChange asks for
    // its state.
    m_animation = new QPropertyAnimation(this, "m_nTick", this);
    connect(m_animation, &QPropertyAnimation::finished, this, &KivAccountVerificationWidget::onAnimationFinished);
    const double s = getScaleValue();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFixedSize(int(352 * s), int(228 * s));
}

KivAccountVerificationWidget::~KivAccountVerificationWidget() = default;

// Only account verification follows the scale of the login window; the other scenarios stay at 1.
// At a scale of 1.25 the fixed size of 352 by 228 becomes 440 by 285.
double KivAccountVerificationWidget::getScaleValue() const
{
    return m_type == AccountVerification ? KivLoginWidgetBase::getScaleValue() : 1.0;
}

bool KivAccountVerificationWidget::isPhoneScenario() const
{
    return m_type == AccountVerification || m_type == BindMobilePhone || m_type == ModifyBindMobilePhone;
}

bool KivAccountVerificationWidget::isMailScenario() const
{
    return m_type == BindMailbox || m_type == ModifyBindMailbox;
}

void KivAccountVerificationWidget::initUi()
{
    const double s = getScaleValue();
    // The regions below create their widgets as children of m_inner, so it has to exist before
    // they are built.
    m_inner = new QWidget(this);
    auto *column = new QVBoxLayout(m_inner);
    column->setSpacing(0);
    column->setContentsMargins(int(24 * s), int(16 * s), int(24 * s), int(12 * s));
    if (m_type == AccountVerification) {
        auto *tips = new QLabel(trId("ID_Account_Verification_Tips"), m_inner);
        tips->setWordWrap(true);
        tips->setFixedWidth(int(276 * s));
        tips->setStyleSheet(QStringLiteral("font-size: %1px;font-weight: 400;color: #999999;").arg(12 * s, 0, 'g', -1));
        column->addWidget(tips);
        column->addSpacing(int(8 * s));
    }
    column->addLayout(initAccountRegion());
    column->addSpacing(int(8 * s));
    column->addLayout(initVerificationRegion());
    column->addStretch();
    column->addLayout(initButtonRegion());

    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_inner);
    page->setAlignment(Qt::AlignCenter);
}

// The frame carries the border, not the edit inside it. markRow and the focus handler find it
// through the edit's parentWidget, so an edit has to be a direct child of this frame.
QWidget *KivAccountVerificationWidget::createInputRow(int rightMargin)
{
    auto *frame = new QWidget(m_inner);
    frame->setFixedHeight(int(40 * getScaleValue()));
    setCurrentStyle(frame, kInputStyle, false);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, rightMargin, 0);
    return frame;
}

QLayout *KivAccountVerificationWidget::initAccountRegion()
{
    const double s = getScaleValue();
    QWidget *frame = createInputRow(0);
    // The cast relies on createInputRow having installed a QHBoxLayout.
    auto *row = static_cast<QHBoxLayout *>(frame->layout());

    m_regionEdit = new KivCompleteLineEdit(frame);
    m_regionEdit->setFixedWidth(int(64 * s));
    // The style name first: the font size polishes the edit, and nothing
    // polishes it again to pick up a name set later.
    setCurrentStyle(m_regionEdit, QStringLiteral("QLineEdit_TransBgNoneBorder8B8B8BFColor"), false);
    applyFontSize(m_regionEdit, int(15 * s));
    m_regionEdit->setPrefix(QStringLiteral("+"));
    m_regionEdit->setDropdownIcon(QStringLiteral(":/Images/arrow.svg"), QStringLiteral(":/Images/arrow_hover.svg"));
    KivZoneModel *zones = KivZoneModel::instance();
    m_regionEdit->setModel(zones);
    m_regionEdit->setDropdownEnable(true);
    m_regionEdit->setDefaultCurrentRow(zones->defaultRow());
    m_regionEdit->popup()->setItemDelegate(new KivZoneItem(m_regionEdit->popup()));
    m_regionEdit->popup()->setStyleSheet(QStringLiteral("QAbstractItemView{background: #FFFFFF; border: none;}"));
    m_regionEdit->setMaxVisibleItems(6);
    m_regionEdit->setPopupSize(QSize(int(288 * s), int(193 * s)));
    m_regionEdit->setPopupOffset(QPoint(int(-10 * s), int(10 * s)));
    // Accepts an optional plus and up to four digits. Empty text and a lone plus pass as well, so
    // the slots test for them.
    m_regionEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+]?[0-9]{0,4}")), this));
    // Connected after the model and default row are set: text filled in by those calls must not
    // reach slots that use the account edit, the code edit and the buttons, which are not created
    // yet.
    connect(m_regionEdit, &QLineEdit::textChanged, this, &KivAccountVerificationWidget::onAccountInputChange);
    connect(m_regionEdit, &QLineEdit::textChanged, this, &KivAccountVerificationWidget::onTextChanged);

    m_accountEdit = new KivCustomLineEdit(frame);
    initInputEdit(m_accountEdit, getPlaceholderText(), getRegExp());
    // Matters for mailboxes; a phone number is already held to 25 digits by its pattern.
    m_accountEdit->setMaxLength(50);
    connect(m_accountEdit, &QLineEdit::textChanged, this, &KivAccountVerificationWidget::onAccountInputChange);
    connect(m_accountEdit, &QLineEdit::textChanged, this, &KivAccountVerificationWidget::onTextChanged);

    row->addSpacing(int(10 * s));
    row->addWidget(m_regionEdit);
    row->addSpacing(int(2 * s));
    row->addWidget(m_accountEdit);
    // Hidden rather than left out: the slots and verificationAccount read the region in mail
    // scenarios too, and with an empty one neither button would become usable. The default row has
    // to keep it filled.
    if (isMailScenario())
        m_regionEdit->hide();

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return layout;
}

QLayout *KivAccountVerificationWidget::initVerificationRegion()
{
    const double s = getScaleValue();
    QWidget *frame = createInputRow(int(12 * s));
    auto *row = static_cast<QHBoxLayout *>(frame->layout());

    m_codeEdit = new QCustomLineEdit(frame);
    // The pattern lets up to 20 digits in, but onBtnNextClicked submits only a code of exactly
    // four.
    initInputEdit(m_codeEdit, trId("ID_EnterCode"), QRegularExpression(QStringLiteral("[0-9]{0,20}")));
    m_codeEdit->setTextMargins(10, 0, 0, 0);
    connect(m_codeEdit, &QLineEdit::textChanged, this, &KivAccountVerificationWidget::onTextChanged);

    m_getCodeButton = new QPushButton(frame);
    m_getCodeButton->setCursor(Qt::PointingHandCursor);
    setCurrentStyle(m_getCodeButton, QStringLiteral("QPushButton_IMButton_Style7"), true);
    applyFontSize(m_getCodeButton, int(14 * s));
    m_getCodeButton->setText(m_getCodeText);
    // Stays off until onAccountInputChange sees both a region and an account.
    m_getCodeButton->setEnabled(false);
    connect(m_getCodeButton, &QPushButton::clicked, this, &KivAccountVerificationWidget::onGetVerificationCode);

    row->addWidget(m_codeEdit);
    row->addSpacing(int(16 * s));
    row->addWidget(m_getCodeButton);

    m_voiceLabel = new KivPartialClickableLabel(m_inner);
    m_voiceLabel->setMouseTracking(true);
    m_voiceLabel->setFontSize(int(12 * s));
    m_voiceLabel->setTextWidth(280 * s);
    m_voiceLabel->setText(trId("ID_VoiceGetCode_Tip"), trId("ID_PhoneNumber_Voice"));
    // Voice is a second resort, offered by onAnimationFinished once a countdown has run out.
    m_voiceLabel->hide();
    connect(m_voiceLabel, &KivPartialClickableLabel::clicked, this, &KivAccountVerificationWidget::onGetVoice);

    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    layout->addWidget(m_voiceLabel);
    return layout;
}

QLayout *KivAccountVerificationWidget::initButtonRegion()
{
    const double s = getScaleValue();
    m_nextButton = new KivCustomLoadingButton(m_inner);
    m_nextButton->setObjectName(QStringLiteral("IM_GreenBgWhiteText_Button"));
    applyFontSize(m_nextButton, int(14 * s));
    m_nextButton->setFixedHeight(int(32 * s));
    m_nextButton->setFixedWidth(88);
    // onTextChanged enables it when region, account and code are all filled in.
    m_nextButton->setEnabled(false);
    m_nextButton->setLoadingVisible(false);
    m_nextButton->setCurrentText(m_type == AccountVerification ? trId("ID_Next") : trId("ID_Done"));
    m_nextButton->setTextStyle(QStringLiteral("QLabel_IMInsertButtonStyle"));
    m_nextButton->setTextFontSize(int(14 * s));
    m_nextButton->setCurrentGifPath(QStringLiteral(":/Images/loading.gif"));
    m_nextButton->setGifScaledSize(QSize(int(25 * s), int(25 * s)));
    m_nextButton->setCursor(Qt::PointingHandCursor);
    connect(m_nextButton, &QPushButton::clicked, this, &KivAccountVerificationWidget::onBtnNextClicked);

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignRight);
    layout->addWidget(m_nextButton, 1);
    return layout;
}

void KivAccountVerificationWidget::initInputEdit(
    QCustomLineEdit *edit, const QString &placeholder, const QRegularExpression &pattern)
{
    // The font size polishes the edit, the one polish it gets here: the
    // style name and the palette are in place before it.
    setCurrentStyle(edit, kLoginInputStyle, false);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(kPlaceholderColor));
    edit->setPalette(palette);
    applyFontSize(edit, int(14 * getScaleValue()));
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setPlaceholderText(placeholder);
    edit->setValidator(new QRegularExpressionValidator(pattern, this));
    // With no frame given, the focus border goes to the edit's parent, the row frame.
    disposeCustomLineEditHeighLight(edit, nullptr);
}

void KivAccountVerificationWidget::initWaitingWidget()
{
    m_waitingSpinner = new WaitingSpinnerWidget(this, false, true);
    m_waitingSpinner->setScaleValue(getScaleValue());
}

// Ends the spinner with a closing text, where stopLoading ends it without one. Enabling the page
// does not enable a child that was disabled by itself, so a get-code button in mid-countdown stays
// off.
void KivAccountVerificationWidget::completeLoading(const QString &text)
{
    m_waitingSpinner->complete(text);
    m_nextButton->setLoadingVisible(false);
    setEnabled(true);
}

void KivAccountVerificationWidget::stopLoading()
{
    m_waitingSpinner->stop();
    m_nextButton->setLoadingVisible(false);
    setEnabled(true);
}

QString KivAccountVerificationWidget::getTitleText() const
{
    switch (m_type) {
    case AccountVerification:
        return trId("ID_Account_Verification");
    case BindMobilePhone:
        return trId("ID_Bind_Mobile_Phone");
    case BindMailbox:
        return trId("ID_Bind_Email");
    case ModifyBindMobilePhone:
        return trId("ID_Modify_Mobile_Phone");
    case ModifyBindMailbox:
        return trId("ID_Modify_Bind_Email");
    }
    return QString();
}

QString KivAccountVerificationWidget::getPlaceholderText() const
{
    if (isPhoneScenario())
        return trId("ID_PhoneNumber_InPut");
    if (isMailScenario())
        return trId("ID_Email_Input");
    return QString();
}

QRegularExpression KivAccountVerificationWidget::getRegExp() const
{
    if (isPhoneScenario())
        return QRegularExpression(QStringLiteral("[0-9]{0,25}"));
    if (isMailScenario())
        return QRegularExpression(QString::fromLatin1(kMailPattern));
    return QRegularExpression();
}

// A style sheet matches property values when the widget is polished, so a new name on a widget
// already polished shows only with repolish. Pass false during set-up, when a later polish picks
// the name up.
void KivAccountVerificationWidget::setCurrentStyle(QWidget *widget, const QString &styleName, bool repolish)
{
    if (!widget)
        return;
    widget->setProperty(kStyleProperty, styleName);
    if (repolish) {
        qApp->style()->unpolish(widget);
        qApp->style()->polish(widget);
    }
}

int KivAccountVerificationWidget::getTick() const
{
    return m_nTick;
}

// Called for each step of the countdown, so at tick 42 the button's text ends in "(42s)".
// onAnimationFinished puts the plain text back.
void KivAccountVerificationWidget::setTick(int tick)
{
    m_nTick = tick;
    m_getCodeButton->setText(m_reGetText + QStringLiteral("(%1s)").arg(tick));
}

void KivAccountVerificationWidget::onAccountInputChange()
{
    if (!withoutPlus(m_regionEdit->text()).isEmpty() && !m_accountEdit->text().isEmpty()) {
        // Editing the account during the countdown must not free the button early;
        // onAnimationFinished does that. Emptying an input disables it at any time.
        if (m_animation->state() != QAbstractAnimation::Running)
            m_getCodeButton->setEnabled(true);
    } else {
        m_getCodeButton->setEnabled(false);
    }
}

void KivAccountVerificationWidget::onTextChanged()
{
    const QString region = m_regionEdit->text();
    // A lone "+" counts as no region, because the user can delete the digits and leave the prefix.
    const bool incomplete = region.isEmpty() || region == QLatin1String("+") || m_accountEdit->text().isEmpty()
        || m_codeEdit->text().isEmpty();
    m_nextButton->setEnabled(!incomplete);
}

void KivAccountVerificationWidget::onAnimationFinished()
{
    m_getCodeButton->setText(m_getCodeText);
    if (!m_regionEdit->text().isEmpty() && !m_accountEdit->text().isEmpty())
        m_getCodeButton->setEnabled(true);
    // makeAccount puts a dash into every number outside region 86, so the missing dash limits the
    // voice offer to region 86.
    if (isPhoneScenario() && !makeAccount().contains(QLatin1Char('-')))
        m_voiceLabel->show();
}

void KivAccountVerificationWidget::onGetVerificationCode()
{
    getVerificationCode(false);
}

void KivAccountVerificationWidget::onGetVoice()
{
    getVerificationCode(true);
}

// The tick runs evenly from start down to 0 over duration milliseconds: 60000 and 60 lower it by
// one each second.
void KivAccountVerificationWidget::startAnimation(int duration, int start)
{
    m_animation->setDuration(duration);
    m_animation->setStartValue(start);
    m_animation->setEndValue(0);
    m_animation->start();
}

// Region 86 gives the bare number, any other region the form 00region-number: "+1" with 5551234
// becomes "001-5551234". The region is compared as a number, so "0086" counts as 86 too.
// removeExtraZeroForTelphone takes the leading zeros off again when a stored number is shown.
QString KivAccountVerificationWidget::makeAccount() const
{
    const QString region = withoutPlus(m_regionEdit->text());
    const QString number = m_accountEdit->text();
    if (region.toInt() == 86)
        return number;
    return QStringLiteral("00%1-%2").arg(region, number);
}

QString KivAccountVerificationWidget::getMobile2() const
{
    return makeAccount();
}

// The account edit holds the phone number in phone scenarios and the mailbox in mail scenarios.
// m_account is the counterpart: sent as the email in the former and as the mobile in the latter.
// getEmail mirrors this choice.
QString KivAccountVerificationWidget::getMobile() const
{
    if (isPhoneScenario())
        return getMobile2();
    if (isMailScenario())
        return m_account;
    return QString();
}

QString KivAccountVerificationWidget::getEmail() const
{
    if (isPhoneScenario())
        return m_account;
    if (isMailScenario())
        return m_accountEdit->text();
    return QString();
}

bool KivAccountVerificationWidget::verificationAccount()
{
    if (m_regionEdit->text().isEmpty() || m_accountEdit->text().isEmpty()) {
        showCenterTip(trId("ID_ContentCanNotBeNULL"), this);
        markRow(m_accountEdit);
        return false;
    }
    return true;
}

// Sets error only when it returns false. For region 86 a number of 11 digits passes and one of 12
// is too long; shorter numbers and other regions have no length check here. Mail scenarios pass at
// once.
bool KivAccountVerificationWidget::isValid(
    const QString &phone, const QString &region, QString &error, bool checkLeadingZero) const
{
    if (!isPhoneScenario())
        return true;
    if (checkLeadingZero && phone.startsWith(QLatin1Char('0'))) {
        error = trId("ID_PhoneNumber_NotStartWith");
        return false;
    }
    if (withoutPlus(region).toInt() == 86 && phone.size() > 11) {
        error = trId("ID_PhoneNumber_ToLong");
        return false;
    }
    return true;
}

void KivAccountVerificationWidget::getVerificationCode(bool voice)
{
    if (!verificationAccount())
        return;
    QString error;
    if (!isValid(m_accountEdit->text(), m_regionEdit->text(), error, true)) {
        showErrorTipOnAccount(error);
        return;
    }
    // Disabled only after the checks have passed: an early return sends no request, so no reply or
    // countdown would enable the button again. A voice request leaves it as it is.
    if (!voice)
        m_getCodeButton->setEnabled(false);
    m_codeEdit->setFocus();
    switch (m_type) {
    case AccountVerification:
        sendMobileVerificationEmailCode(voice);
        break;
    case BindMobilePhone:
    case ModifyBindMobilePhone:
        sendVerificationCode(voice);
        break;
    case BindMailbox:
    case ModifyBindMailbox:
        // Mail has no voice variant, so the flag is not passed on.
        sendEmailVerificationCode();
        break;
    }
}

void KivAccountVerificationWidget::onBtnNextClicked()
{
    // A second click while the first proof is under way would submit a code that is already being
    // used up.
    if (m_proofPending)
        return;
    if (!verificationAccount())
        return;
    // Code 111 makes showTip mark the code row. The length is tested before the number's format,
    // so a wrong length is reported first when both are bad.
    if (m_codeEdit->text().size() != 4) {
        showTip(111, trId("ID_ModifyPhoneNumber_VerificationError"));
        return;
    }
    QString error;
    if (!isValid(m_accountEdit->text(), m_regionEdit->text(), error, true)) {
        showErrorTipOnAccount(error);
        return;
    }
    switch (m_type) {
    case AccountVerification:
        accountVerification();
        break;
    case BindMobilePhone:
    case ModifyBindMobilePhone:
        bindMobile();
        break;
    case BindMailbox:
    case ModifyBindMailbox:
        bindMailbox();
        break;
    }
}

// The tip is placed by its top left corner, so half of its estimated size is taken off the
// widget's centre. At scale 1 in a widget 352 wide the centre is 175; a text 100 wide plus 28 of
// side margins puts x at 175 - 64 = 111. The font is measured at the same size the tip is given.
void KivAccountVerificationWidget::showCenterTip(const QString &text, QWidget *widget)
{
    if (!widget)
        return;
    const double s = getScaleValue();
    QCustomToolTip::instance()->setFontSize(int(14 * s));
    QFont font = QApplication::font();
    font.setPixelSize(int(14 * s));
    const QFontMetrics metrics(font);
    const QPoint centre = QRect(0, 0, widget->width(), widget->height()).center();
    const double x = centre.x() - (metrics.horizontalAdvance(text) + 28 * s) / 2;
    const double y = centre.y() - (metrics.height() + 24 * s) / 2;
    const QPoint pos = widget->mapToGlobal(QPoint(int(x), int(y)));
    const int h = int(14 * s);
    const int v = int(10 * s);
    QCustomToolTip::showText(pos, text, widget, kTipMs, false, QMargins(h, v, h, v), QColor(QStringLiteral("#FFFFFF")),
        QColor(0, 0, 0, 180), 4);
}

void KivAccountVerificationWidget::markRow(QWidget *edit)
{
    QWidget *row = edit ? edit->parentWidget() : nullptr;
    if (!row)
        return;
    GlobalStyle::getInstance()->applyCurrentStyle(row, kInputErrorStyle);
    // The row was polished under its earlier style, so it is polished anew for the error style to
    // show.
    row->style()->unpolish(row);
    row->style()->polish(row);
}

// The code only picks the row to mark: the first group marks the account, the second the code. Any
// other code, such as 621, shows the text and marks nothing.
void KivAccountVerificationWidget::showTip(int code, const QString &text)
{
    QWidget *marked = nullptr;
    switch (code) {
    case 100:
    case 113:
    case 134:
    case 135:
        marked = m_accountEdit;
        break;
    case 102:
    case 111:
    case 345:
        marked = m_codeEdit;
        break;
    default:
        break;
    }
    showCenterTip(KivUtils::toJsonEscaped(text), this);
    if (marked)
        markRow(marked);
}

void KivAccountVerificationWidget::showErrorTipOnAccount(const QString &text)
{
    showCenterTip(text, this);
    markRow(m_accountEdit);
}

void KivAccountVerificationWidget::disposeCustomLineEditHeighLight(QCustomLineEdit *edit, QWidget *frame)
{
    if (!edit)
        return;
    // The frame may be destroyed before the edit, so it is held weakly, and the handler then falls
    // back to the edit's parent. The edit itself can be captured plainly because it is the sender
    // of the signal.
    const QPointer<QWidget> givenFrame(frame);
    connect(edit, &QCustomLineEdit::focus, this, [edit, givenFrame](bool in) {
        QWidget *target = givenFrame ? givenFrame.data() : edit->parentWidget();
        if (target)
            setCurrentStyle(target, in ? kFocusStyle : kInputStyle, true);
    });
}

void KivAccountVerificationWidget::showEvent(QShowEvent *event)
{
    if (m_accountEdit)
        m_accountEdit->setFocus();
    QWidget::showEvent(event);
}

// Does nothing on a page without a dialog; the show functions set m_dialog before they run the
// dialog.
void KivAccountVerificationWidget::acceptDialog()
{
    if (m_dialog)
        m_dialog->onAcceptBtnClicked();
}

// Strips every leading zero from a number with a dash, so "001-5551234" becomes "1-5551234"; a
// number without one is returned unchanged. The dash is not a zero, so the loop returns there at
// the latest.
QString KivAccountVerificationWidget::removeExtraZeroForTelphone(const QString &mobile)
{
    if (!mobile.contains(QLatin1Char('-')))
        return mobile;
    for (int i = 0; i < mobile.size(); ++i) {
        if (mobile.at(i) != QLatin1Char('0'))
            return mobile.mid(i);
    }
    return mobile;
}

bool KivAccountVerificationWidget::showKivAccountVerificationDialog(
    BusinessScenario type, const QString &account, QWidget *parent, bool macModal)
{
    auto *dialog
        = new KivCustomNormalDialog(KivCustomNormalDialog::TitleType6, parent, Qt::WindowFlags(), nullptr, false);
    auto *page = new KivAccountVerificationWidget(type, account, dialog);
    // Has to be set before exec, or a successful reply could not close the dialog.
    page->m_dialog = dialog;
    if (macModal)
        KivUtils::dealMac512MsgBoxToModal(dialog);
    dialog->setCenterWidget(page, true);
    dialog->setTitleText(page->getTitleText());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // exec blocks until the dialog is closed. The dialog deletes itself on close and takes the
    // page with it, so neither may be used after this call.
    return dialog->exec() != 0;
}

bool KivAccountVerificationWidget::showKivAccountVerificationDialog(
    BusinessScenario type, const AccountInfo &info, QWidget *parent)
{
    auto *dialog
        = new KivCustomNormalDialog(KivCustomNormalDialog::TitleType3, parent, Qt::WindowFlags(), nullptr, false);
    // The email becomes m_account, which account verification sends along with the number in the
    // edit.
    auto *page = new KivAccountVerificationWidget(type, info.email, dialog);
    page->m_dialog = dialog;
    const double s = page->getScaleValue();
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Replaces the size set in the constructor. At scale 1 the 280 plus the two spacings of 36
    // beside the page add up to the usual width of 352.
    page->setFixedSize(int(280 * s), int(278 * s));
    auto *container = new QWidget(dialog);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(0);
    layout->addSpacing(36);
    layout->addWidget(page);
    layout->addSpacing(36);
    if (type == AccountVerification) {
        const QString mobile = info.mobile;
        // A dash means a region is stored with the number: "001-5551234" fills in "+1" and
        // "5551234". Without a dash the region keeps its default row.
        if (mobile.contains(QLatin1Char('-'))) {
            const QStringList parts = removeExtraZeroForTelphone(mobile).split(QLatin1Char('-'));
            if (parts.size() >= 2) {
                page->m_regionEdit->setText(QStringLiteral("+") + parts.at(0));
                page->m_accountEdit->setText(parts.at(1));
                // A known number is locked, so that the code goes to the stored phone; an empty
                // one stays open for typing.
                page->m_accountEdit->setEnabled(parts.at(1).isEmpty());
            }
        } else {
            // The slots are connected by now, so filling in the number also enables the get-code
            // button.
            page->m_accountEdit->setText(mobile);
            page->m_accountEdit->setEnabled(mobile.isEmpty());
        }
    }
    dialog->setCenterWidget(container, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog->exec() != 0;
}
