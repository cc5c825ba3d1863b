/*
 * Builds a frameless dialog with one of several title bars above a centre widget that the caller
 * supplies. The type given at construction picks the bar, and each bar fills only some of the
 * title members, so the setters test for theirs and do nothing in the other types. The close
 * button goes through onClickedCloseButton, which closes the centre widget, emits a signal or
 * closes the dialog. When the centre widget is destroyed, the dialog closes too. A bar supplied by
 * the caller joins the same path through its close element.
 */
#include "KivCustomNormalDialog.h"

#include "CommonEventFilter.h"
#include "FramelessManager.h"
#include "GlobalStyle.h"
#include "KivUtils.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyleOption>
#include <QToolButton>

namespace {

// The strip at the top by which the user moves the dialog.
constexpr int kDragTitleHeight = 50;
constexpr int kGoBackSpacing = 8;

const char kTitleStyle[] = "QLabel_IMMainStyle_Title";
const char kCloseStyle[] = "QToolButton_SameMainWindowClose";

void applyStyle(QWidget *widget, const char *name)
{
    GlobalStyle::getInstance()->applyCurrentStyle(widget, QLatin1String(name), false);
}

QVBoxLayout *createVLayout(QWidget *parent, const QMargins &margins)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(margins);
    // Without this the style's default spacing would add to the gaps that the title bars set
    // themselves.
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout *createHLayout(QWidget *parent, const QMargins &margins)
{
    auto *layout = new QHBoxLayout(parent);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    return layout;
}

QLabel *createSplitLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(1);
    applyStyle(line, "QLabel_SplitLine2");
    return line;
}

} // namespace

// The plain form: TitleType1, no maximise button, fixed frame.
KivCustomNormalDialog::KivCustomNormalDialog(QWidget *parent, Qt::WindowFlags flags, ICustomedTitleBar *bar)
    : KivCustomNormalDialog(TitleType1, parent, flags, bar, false, false)
{
}

// A maximise button can be had here without a resizable frame. It is created only by TitleType1
// and TitleType6; the other types ignore the flag.
KivCustomNormalDialog::KivCustomNormalDialog(
    Type type, QWidget *parent, Qt::WindowFlags flags, ICustomedTitleBar *bar, bool maxButton)
    : KivCustomNormalDialog(type, parent, flags, bar, maxButton, false)
{
}

// The leading bool selects this overload and stands for both things: a resizable frame and the
// maximise button.
KivCustomNormalDialog::KivCustomNormalDialog(
    bool resizable, Type type, QWidget *parent, Qt::WindowFlags flags, ICustomedTitleBar *bar)
    : KivCustomNormalDialog(type, parent, flags, bar, resizable, resizable)
{
}

// The other constructors end here. The bar is used only with CustomedTitle.
KivCustomNormalDialog::KivCustomNormalDialog(
    Type type, QWidget *parent, Qt::WindowFlags flags, ICustomedTitleBar *bar, bool maxButton, bool resizable)
    : QDialog(parent), m_type(type), m_resizable(resizable)
{
    initUi(maxButton, bar);
    // Adds to the flags QDialog has chosen. This precedes the frameless setup because changing the
    // flags may recreate the native window.
    setWindowFlags(windowFlags() | flags);
    if (m_resizable)
        FramelessManager::lightWithTitleHeightReSizeable(this, kDragTitleHeight);
    else
        FramelessManager::lightWithTitleHeight(this, kDragTitleHeight);
}

KivCustomNormalDialog::~KivCustomNormalDialog()
{
    // The centre widgets die with the dialog; their destruction must not close it again half-destroyed.
    for (const QMetaObject::Connection &connection : qAsConst(m_centerWidgetConnections))
        disconnect(connection);
}

// The widget moves into the dialog's layout, below the title bar. With dialogHandlesClose false,
// the close button closes this widget first instead of the dialog. Null only clears the pointer: a
// widget set earlier stays in the layout, and its destruction still closes the dialog.
void KivCustomNormalDialog::setCenterWidget(QWidget *widget, bool dialogHandlesClose)
{
    m_centerWidget = widget;
    m_dialogHandlesClose = dialogHandlesClose;
    if (!widget)
        return;
    m_mainLayout->addWidget(widget);
    // Kept so that the destructor can cut the connection.
    m_centerWidgetConnections.append(connect(widget, &QObject::destroyed, this, &QWidget::close));
}

// TitleType5 shows its title on a button and the others on a label; TitleType4 and CustomedTitle
// have neither, so the text is dropped.
void KivCustomNormalDialog::setTitleText(const QString &text)
{
    if (m_titleLabel)
        m_titleLabel->setText(text);
    if (m_titleButton)
        m_titleButton->setText(text);
}

// Only TitleType6 has this label, which stays hidden until the first call.
void KivCustomNormalDialog::setSubTitleText(const QString &text)
{
    if (!m_subTitleLabel)
        return;
    m_subTitleLabel->setText(text);
    m_subTitleLabel->show();
}

void KivCustomNormalDialog::setTitleTextStyle(const QString &styleName)
{
    if (m_titleLabel)
        GlobalStyle::getInstance()->applyCurrentStyle(m_titleLabel, styleName, false);
}

void KivCustomNormalDialog::setTitleTextFontSize(int size)
{
    if (m_titleLabel)
        GlobalStyle::getInstance()->applyCurrentFontSize(m_titleLabel, size, QFont::Normal);
}

// When set, a click on the close button emits closeBtnClicked and leaves the closing to the
// listener. A centre widget that handles the close itself still comes first.
void KivCustomNormalDialog::setSendCloseStatus(bool send)
{
    m_sendCloseStatus = send;
}

// Outside TitleType4 the whole row around the button is switched, so a title sharing that row goes
// with it. In TitleType1 the title has its own row and stays.
void KivCustomNormalDialog::setTitleCloseButtonVisible(bool visible)
{
    if (!m_closeButton || !m_closeButton->parentWidget())
        return;
    QWidget *container = m_closeButton->parentWidget();
    // The floating close button of TitleType4 has the dialog itself as its container.
    if (container == this)
        m_closeButton->setVisible(visible);
    else
        container->setVisible(visible);
}

// Switches the label's row: in TitleType1 that row holds the title alone, in the other labelled
// types the close button as well.
void KivCustomNormalDialog::setTitleVisible(bool visible)
{
    if (m_titleLabel && m_titleLabel->parentWidget())
        m_titleLabel->parentWidget()->setVisible(visible);
}

// No effect in TitleType4, TitleType5 and CustomedTitle, which do not set m_titleBarWidget.
void KivCustomNormalDialog::setTitleWidgetVisible(bool visible)
{
    if (!m_titleBarWidget)
        return;
    m_titleBarWidget->setVisible(visible);
    m_mainLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
}

// Only TitleType1 creates the spacer, together with its label, so the label needs no test of its
// own.
void KivCustomNormalDialog::setTitleTextLeftSpacing(int width)
{
    if (!m_titleLeftSpacer)
        return;
    m_titleLeftSpacer->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A layout does not notice a changed spacer by itself; it has to be invalidated to apply the
    // new width.
    if (QLayout *row = m_titleLabel->parentWidget()->layout())
        row->invalidate();
}

void KivCustomNormalDialog::setTileFixHeight(int height)
{
    if (m_titleButton)
        m_titleButton->setFixedHeight(height);
}

// Applies to TitleType1 and TitleType5. In TitleType1 this is the row of the buttons, not the one
// of the label below it.
void KivCustomNormalDialog::setTitleLabelHeight(int height)
{
    if (m_titleRowWidget)
        m_titleRowWidget->setFixedHeight(height);
}

void KivCustomNormalDialog::setCurrentFixSize(int w, int h)
{
    // Reset first, since a constraint such as SetFixedSize would let the layout overrule the size.
    m_mainLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
    KivUtils::setDialogFixedSizeInScreen(this, w, h, nullptr, false);
}

void KivCustomNormalDialog::setCurrentMinSize(int w, int h)
{
    setMinimumSize(w, h);
}

// In TitleType4 the floating close button is placed from these margins too, but moves only at the
// next resize.
void KivCustomNormalDialog::setCurrentMargin(const QMargins &margins)
{
    m_mainLayout->setContentsMargins(margins);
}

// TitleType1 has both layouts, so the margins count twice there: around the whole bar and again
// around the button row. TitleType2, TitleType4, TitleType8 and TitleType9 keep neither layout and
// stay as they are.
void KivCustomNormalDialog::setCurrentTitleMargin(const QMargins &margins)
{
    if (m_titleVLayout)
        m_titleVLayout->setContentsMargins(margins);
    if (m_titleBarLayout)
        m_titleBarLayout->setContentsMargins(margins);
}

// The spacer shrinks to 0 along with the button; otherwise the title would stay 8 to the right of
// its place. Spacer and layout exist whenever the button does, as TitleType5 creates all three.
void KivCustomNormalDialog::setGoBackBtnHide(bool hide)
{
    if (!m_goBackButton || hide == m_goBackButton->isHidden())
        return;
    m_goBackButton->setHidden(hide);
    m_goBackSpacer->changeSize(hide ? 0 : kGoBackSpacing, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_titleBarLayout->invalidate();
}

void KivCustomNormalDialog::setGoBackBtnDisable(bool disable)
{
    // Equal values mean that the state has to flip: enabled and disable both true, or both false.
    if (m_goBackButton && m_goBackButton->isEnabled() == disable)
        m_goBackButton->setEnabled(!disable);
}

void KivCustomNormalDialog::setCloseBtnDisable(bool disable)
{
    if (m_closeButton && m_closeButton->isEnabled() == disable)
        m_closeButton->setEnabled(!disable);
}

void KivCustomNormalDialog::setTitleCanClicked(bool canClick)
{
    if (m_titleButton)
        m_titleButton->setEnabled(canClick);
}

// Set by TitleType5 alone.
QPushButton *KivCustomNormalDialog::getTitle5() const
{
    return m_titleButton;
}

// Also set by TitleType1, TitleType3, TitleType6 and TitleType7; in TitleType1 it is the row of
// the buttons.
QHBoxLayout *KivCustomNormalDialog::titleBarLayout5() const
{
    return m_titleBarLayout;
}

QWidget *KivCustomNormalDialog::titleBarWidget() const
{
    return m_titleBarWidget;
}

void KivCustomNormalDialog::onAcceptBtnClicked()
{
    done(1);
}

// The result 2 differs from QDialog::Rejected, which is 0, so a caller of exec can tell this
// button from a plain close.
void KivCustomNormalDialog::onRejectBtnClicked()
{
    done(2);
}

void KivCustomNormalDialog::onClickedMinButton()
{
    showMinimized();
}

void KivCustomNormalDialog::onClickedMaxButton()
{
    if (!m_maxButton)
        return;
    // A checkable button toggles before it emits clicked, so the checked state is already the
    // wanted one.
    if (m_maxButton->isChecked())
        showMaximized();
    else
        showNormal();
}

void KivCustomNormalDialog::onClickedCloseButton()
{
    if (m_centerWidget && !m_dialogHandlesClose) {
        // The dialog follows once the widget is destroyed.
        m_centerWidget->close();
        return;
    }
    // Reached without a centre widget, or when the dialog handles the close.
    if (m_sendCloseStatus) {
        emit closeBtnClicked();
        return;
    }
    close();
}

void KivCustomNormalDialog::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Lets the style paint the background that the dialog's style sheet asks for.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QDialog::paintEvent(event);
}

void KivCustomNormalDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
}

void KivCustomNormalDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}

void KivCustomNormalDialog::changeEvent(QEvent *event)
{
    // Follows state changes that did not come from the button. Minimising a maximised dialog gives
    // both flags at once, which matches neither test, so the button keeps its state for the
    // return. setChecked does not emit clicked, so onClickedMaxButton is not run again.
    if (m_resizable && m_maxButton && event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates state = windowState();
        if (state == Qt::WindowMaximized)
            m_maxButton->setChecked(true);
        else if (state == Qt::WindowNoState)
            m_maxButton->setChecked(false);
    }
    QDialog::changeEvent(event);
}

// Creates the main layout first, because each title bar adds itself to it and the centre widget
// follows later. A type outside the range gets the layout and the background but no title bar.
void KivCustomNormalDialog::initUi(bool maxButton, ICustomedTitleBar *bar)
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    applyStyle(this, "QDialog_NormalWhiteBg");
    if (m_type < TitleType1 || m_type > CustomedTitle)
        return;
    // The margin of 1 in TitleType4 also enters the place of its floating close button.
    const int margin = m_type == TitleType1 ? 10 : m_type == TitleType4 ? 1 : 0;
    m_mainLayout->setContentsMargins(margin, margin, margin, margin);
    switch (m_type) {
    case TitleType1:
        initTitleType1(maxButton);
        break;
    case TitleType2:
        initTitleType2();
        break;
    case TitleType3:
        initTitleType3();
        break;
    case TitleType4:
        initTitleType4();
        break;
    case TitleType5:
        initTitleType5();
        break;
    case TitleType6:
        initTitleType6(maxButton);
        break;
    case TitleType7:
        initTitleType7();
        break;
    case TitleType8:
        initTitleType8();
        break;
    case TitleType9:
        initTitleType9();
        break;
    case CustomedTitle:
        initCustomedTitlebar(bar);
        break;
    }
}

// An empty style name leaves the look to the caller, as TitleType8 and TitleType9 do with their
// own sheets. The button is remembered in m_closeButton, which the close setters use.
QToolButton *KivCustomNormalDialog::createCloseButton(QWidget *parent, const QString &styleName)
{
    m_closeButton = new QToolButton(parent);
    m_closeButton->setFixedSize(30, 24);
    if (!styleName.isEmpty())
        GlobalStyle::getInstance()->applyCurrentStyle(m_closeButton, styleName, false);
    connect(m_closeButton, &QToolButton::clicked, this, &KivCustomNormalDialog::onClickedCloseButton);
    return m_closeButton;
}

QToolButton *KivCustomNormalDialog::createMaxButton(QWidget *parent)
{
    m_maxButton = new QToolButton(parent);
    // Checked stands for maximised; onClickedMaxButton and changeEvent both rely on it.
    m_maxButton->setCheckable(true);
    m_maxButton->setFixedSize(30, 24);
    applyStyle(m_maxButton, "QToolButton_SameMainWindowMax");
    connect(m_maxButton, &QToolButton::clicked, this, &KivCustomNormalDialog::onClickedMaxButton);
    return m_maxButton;
}

// A font size of 0 sets none, and an empty sheet selects the common title style.
QLabel *KivCustomNormalDialog::createTitleLabel(QWidget *parent, int fontSize, const QString &styleSheet)
{
    m_titleLabel = new QLabel(parent);
    // The size first: a named style keeps it, and a plain sheet of declarations takes no rule after it.
    if (fontSize > 0)
        GlobalStyle::getInstance()->applyCurrentFontSize(m_titleLabel, fontSize, QFont::Normal);
    if (styleSheet.isEmpty())
        applyStyle(m_titleLabel, kTitleStyle);
    else
        m_titleLabel->setStyleSheet(styleSheet);
    return m_titleLabel;
}

// Two rows: the buttons at the right on top, the title below. They are separate widgets, so each
// can be hidden without the other.
void KivCustomNormalDialog::initTitleType1(bool maxButton)
{
    m_titleBarWidget = new QWidget(this);
    m_mainLayout->addWidget(m_titleBarWidget);
    m_titleVLayout = createVLayout(m_titleBarWidget, QMargins());

    m_titleRowWidget = new QWidget(m_titleBarWidget);
    m_titleBarLayout = createHLayout(m_titleRowWidget, QMargins());
    m_titleBarLayout->addStretch();
    if (maxButton) {
        m_titleBarLayout->addWidget(createMaxButton(m_titleRowWidget), 0, Qt::AlignVCenter);
        m_titleBarLayout->addSpacing(3);
    }
    m_titleBarLayout->addWidget(createCloseButton(m_titleRowWidget, QLatin1String(kCloseStyle)));
    m_titleBarLayout->addSpacing(3);
    m_titleVLayout->addWidget(m_titleRowWidget);

    auto *labelRow = new QWidget(m_titleBarWidget);
    QHBoxLayout *labelLayout = createHLayout(labelRow, QMargins());
    m_titleLeftSpacer = new QSpacerItem(30, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    labelLayout->addItem(m_titleLeftSpacer);
    labelLayout->addWidget(createTitleLabel(labelRow, 0));
    labelLayout->addStretch();
    m_titleVLayout->addWidget(labelRow);

    if (maxButton)
        m_titleBarWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The title is centred between the margins, with a split line below. The height is 10 + 24 + 10 +
// 1 = 45, the 24 being the close button, which is taller than the title's 20.
void KivCustomNormalDialog::initTitleType2()
{
    m_titleBarWidget = new QWidget(this);
    m_mainLayout->addWidget(m_titleBarWidget);
    QVBoxLayout *column = createVLayout(m_titleBarWidget, QMargins());
    column->addSpacing(10);

    auto *row = new QWidget(m_titleBarWidget);
    // 50 is the close button's 30 plus 20: the centred title stays centred over the dialog.
    QHBoxLayout *rowLayout = createHLayout(row, QMargins(50, 0, 13, 0));
    QLabel *title = createTitleLabel(row, 14);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    title->setFixedHeight(20);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Centred: with its fixed height it would otherwise make the title bar grow with the dialog.
    rowLayout->addWidget(title, 0, Qt::AlignVCenter);
    rowLayout->addWidget(createCloseButton(row, QLatin1String(kCloseStyle)), 0, Qt::AlignVCenter);

    column->addWidget(row);
    column->addSpacing(10);
    column->addWidget(createSplitLine(m_titleBarWidget));
}

void KivCustomNormalDialog::initTitleType3()
{
    initLeftTitleRow(QMargins(20, 12, 14, 0), QSizePolicy::Expanding);
}

void KivCustomNormalDialog::initTitleType4()
{
    // Has no title bar: the button is a direct child of the dialog and in no layout, so it floats
    // over the centre widget.
    createCloseButton(this, QLatin1String(kCloseStyle));
    // As no layout moves the button, it is placed again whenever the dialog is resized.
    auto *resizeFilter = new CommonEventFilter(this, QEvent::Resize, [](QObject *, QEvent *) { return true; });
    connect(resizeFilter, &CommonEventFilter::eventTriggred, this, [this] { placeFloatingCloseButton(); });
}

void KivCustomNormalDialog::placeFloatingCloseButton()
{
    const QMargins margins = m_mainLayout->contentsMargins();
    // With margins of 1 and a button 30 wide, a dialog 400 wide gives x = 400 - 30 - 2 - 10 = 358
    // and y = 2 + 10 = 12.
    m_closeButton->move(width() - m_closeButton->width() - 2 * margins.right() - 10, 2 * margins.top() + 10);
    // A centre widget added later would otherwise cover the button.
    m_closeButton->raise();
}

// The title is a button here, so a click on it can be reported through signal_titleClicked. Back
// button, title and close button share one row of 16 + 24 + 16 = 56.
void KivCustomNormalDialog::initTitleType5()
{
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_titleRowWidget = new QWidget(this);
    m_mainLayout->addWidget(m_titleRowWidget);
    m_titleBarLayout = createHLayout(m_titleRowWidget, QMargins(16, 16, 16, 16));

    m_goBackButton = new QPushButton(m_titleRowWidget);
    m_goBackButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_goBackButton->setFixedHeight(20);
    m_titleBarLayout->addWidget(m_goBackButton, 0, Qt::AlignVCenter);
    connect(m_goBackButton, &QPushButton::clicked, this, &KivCustomNormalDialog::signal_goBackClicked);
    m_goBackSpacer = new QSpacerItem(kGoBackSpacing, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_titleBarLayout->addItem(m_goBackSpacer);
    // The back button starts hidden. This has to follow the creation of the spacer, which the call
    // resizes.
    setGoBackBtnHide(true);

    m_titleButton = new QPushButton(m_titleRowWidget);
    m_titleButton->setObjectName(QStringLiteral("pTitleLabel5"));
    m_titleButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_titleButton->setFixedHeight(24);
    m_titleButton->setStyleSheet(QStringLiteral(
        "#pTitleLabel5{background:transparent; color:#232323; font-weight:500; font-size: 16px; border:none; "
        "text-align:left;} #pTitleLabel5:disabled{color:#D9D9D9;}"));
    m_titleButton->setCursor(Qt::PointingHandCursor);
    m_titleBarLayout->addWidget(m_titleButton, 0, Qt::AlignVCenter);
    connect(m_titleButton, &QPushButton::clicked, this, &KivCustomNormalDialog::signal_titleClicked);

    m_titleBarLayout->addStretch();
    m_titleBarLayout->addWidget(
        createCloseButton(m_titleRowWidget, QStringLiteral("QToolButton_SameMainWindowClose1")), 0, Qt::AlignVCenter);
}

// One row with the title, a grey sub-title tag and the buttons. Its margins and the 24-high close
// button make it at least 16 + 24 + 16 = 56 high.
void KivCustomNormalDialog::initTitleType6(bool maxButton)
{
    m_titleBarWidget = new QWidget(this);
    m_mainLayout->addWidget(m_titleBarWidget);
    m_titleBarLayout = createHLayout(m_titleBarWidget, QMargins(24, 16, 24, 16));

    QLabel *title = createTitleLabel(m_titleBarWidget, 16);
    title->setFixedHeight(22);
    title->setAlignment(Qt::AlignLeft);
    title->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_titleBarLayout->addWidget(title);
    m_titleBarLayout->addSpacing(4);

    m_subTitleLabel = new QLabel(m_titleBarWidget);
    m_subTitleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_subTitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_subTitleLabel->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(236, 236, 236); color: rgb(153, 153, 153); padding-left: 4px; "
                       "padding-right: 4px; border-radius: 5px; font-weight: 400; font-size: 12px; }"));
    // Hidden until setSubTitleText, so that no empty tag shows.
    m_subTitleLabel->hide();
    m_titleBarLayout->addWidget(m_subTitleLabel);
    m_titleBarLayout->addStretch();

    if (maxButton) {
        m_titleBarLayout->addWidget(createMaxButton(m_titleBarWidget), 0, Qt::AlignVCenter);
        m_titleBarLayout->addSpacing(3);
    }
    m_titleBarLayout->addWidget(createCloseButton(m_titleBarWidget, QLatin1String(kCloseStyle)), 0, Qt::AlignVCenter);

    // A child of the dialog and not of the title bar, so it stays when setTitleWidgetVisible hides
    // the bar.
    auto *splitLine = new QWidget(this);
    splitLine->setObjectName(QStringLiteral("IM_SpliteLine"));
    splitLine->setFixedHeight(1);
    splitLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_mainLayout->addWidget(splitLine);

    if (maxButton)
        m_titleBarWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The height is 18 + 24 + 8 = 50, the same as the drag strip.
void KivCustomNormalDialog::initTitleType7()
{
    initLeftTitleRow(QMargins(24, 18, 16, 8), QSizePolicy::Minimum);
}

// Shared by TitleType3 and TitleType7, which differ only in margins and in the title's vertical
// policy.
void KivCustomNormalDialog::initLeftTitleRow(const QMargins &margins, QSizePolicy::Policy verticalPolicy)
{
    m_titleBarWidget = new QWidget(this);
    m_mainLayout->addWidget(m_titleBarWidget);
    m_titleBarLayout = createHLayout(m_titleBarWidget, margins);

    QLabel *title = createTitleLabel(m_titleBarWidget, 16);
    title->setSizePolicy(QSizePolicy::Expanding, verticalPolicy);
    title->setFixedHeight(22);
    title->setAlignment(Qt::AlignLeft);
    // Centred: with its fixed height it would otherwise make the title bar grow with the dialog.
    m_titleBarLayout->addWidget(title, 0, Qt::AlignVCenter);
    m_titleBarLayout->addStretch();
    m_titleBarLayout->addWidget(createCloseButton(m_titleBarWidget, QLatin1String(kCloseStyle)), 0, Qt::AlignVCenter);
}

// The dark bar. It is laid out like TitleType2, but with the title at the left and its colours set
// here instead of by the common title style.
void KivCustomNormalDialog::initTitleType8()
{
    const QString darkBackground = QStringLiteral("background-color:rgb(47,47,47);");
    m_titleBarWidget = new QWidget(this);
    m_titleBarWidget->setStyleSheet(darkBackground);
    m_mainLayout->addWidget(m_titleBarWidget);
    QVBoxLayout *column = createVLayout(m_titleBarWidget, QMargins());
    column->addSpacing(10);

    auto *row = new QWidget(m_titleBarWidget);
    row->setStyleSheet(darkBackground);
    QHBoxLayout *rowLayout = createHLayout(row, QMargins(20, 0, 13, 0));
    QLabel *title = createTitleLabel(row, 14, QStringLiteral("background-color:rgb(47,47,47);color:white;"));
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    title->setFixedHeight(20);
    title->setAlignment(Qt::AlignLeft);
    // Centred: with its fixed height it would otherwise make the title bar grow with the dialog.
    rowLayout->addWidget(title, 0, Qt::AlignVCenter);
    QToolButton *close = createCloseButton(row, QString());
    // A sheet with selectors, needed for the hover and disabled pictures.
    close->setStyleSheet(
        QStringLiteral("QToolButton{background:transparent;padding:3px;image: url(:/images/TitleBar/widget_close.svg);}"
                       "QToolButton:hover {image: url(:/images/TitleBar/widget_close_hover.svg);}"
                       "QToolButton:disabled {image: url(:/images/TitleBar/widget_close_disabled.svg);}"));
    rowLayout->addWidget(close, 0, Qt::AlignVCenter);

    column->addWidget(row);
    column->addSpacing(10);
    column->addWidget(createSplitLine(m_titleBarWidget));
}

// The fixed 56 minus the margins of 16 above and below leaves 24 for the row, exactly the height
// of the close button.
void KivCustomNormalDialog::initTitleType9()
{
    const QString whiteBackground = QStringLiteral("background-color:#FFFFFF;");
    m_titleBarWidget = new QWidget(this);
    m_titleBarWidget->setStyleSheet(whiteBackground);
    m_titleBarWidget->setFixedHeight(56);
    m_mainLayout->addWidget(m_titleBarWidget);
    QVBoxLayout *column = createVLayout(m_titleBarWidget, QMargins(24, 16, 20, 16));

    auto *row = new QWidget(m_titleBarWidget);
    row->setStyleSheet(whiteBackground);
    QHBoxLayout *rowLayout = createHLayout(row, QMargins());
    QLabel *title = createTitleLabel(row, 16,
        QStringLiteral("color: #1A1A1A;font-size: 16px;font-style: normal;font-weight: 600;line-height: normal;"));
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rowLayout->addWidget(title);
    QToolButton *close = createCloseButton(row, QString());
    // Replaces the 30 by 24 that createCloseButton has set.
    close->setFixedSize(24, 24);
    close->setStyleSheet(
        QStringLiteral("QToolButton{background:transparent;background-repeat:no-repeat;background-position:center;"
                       "image: url(:/common/images/common/closeBtn.svg);}"
                       "QToolButton:hover {image: url(:/common/images/common/closeBtn_hover.svg);}"
                       "QToolButton:disabled {image: url(:/common/images/common/closeBtn_pressed.svg);}"));
    rowLayout->addWidget(close, 0, Qt::AlignVCenter);
    column->addWidget(row);
}

// Adding the bar to the layout makes it a child of the dialog, which then deletes it. Without a
// bar the dialog has no title at all. No close button of the dialog's own exists here, so
// setCloseBtnDisable and setTitleCloseButtonVisible have no effect.
void KivCustomNormalDialog::initCustomedTitlebar(ICustomedTitleBar *bar)
{
    if (!bar)
        return;
    m_customedTitleBar = bar;
    m_mainLayout->addWidget(bar);
    // Only the close element means something to the dialog.
    connect(bar, &ICustomedTitleBar::signalBtnClicked, this, [this](ICustomedTitleBar::EnBtn btn) {
        // Takes the same path as the built-in button, so the centre widget and setSendCloseStatus
        // are respected here as well.
        if (btn == ICustomedTitleBar::BtnClose)
            onClickedCloseButton();
    });
}
