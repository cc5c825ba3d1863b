/*
 * Builds the welcome page in a light and a dark variant from one set of free functions. The
 * classes' create methods pass on the user name, the avatar and the look that applies, and the
 * constructors arrange the results in a column. On the way the avatar is cut into a circle and the
 * name is shortened to fit its line. The start button emits sigClose, and in the dark variant so
 * does the close button, so a listener cannot tell the two apart.
 */
#include "JourneyLearningWidget.h"

#include "GuidanceFrame.h"

#include "basic/TrId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Logical pixels, used unscaled by both looks. kLineWidth is the fixed width of the text labels
// and also the limit for eliding, so the two must change together.
constexpr int kAvatarSide = 80;
constexpr int kLineWidth = 490;

// What differs between the looks in the content panel and the buttons.
struct WelcomeLook {
    const char *panelStyle;
    const char *avatarStyle;
    const char *nameStyle;
    const char *thirdStyle;
    // Applies to the name line as it stands and to the two lines below it inverted: the light look
    // wraps only the second and third line, the dark look only the name.
    bool nameWraps;
    int pictureWidth;
    const char *startStyle;
};

// Filled by position, here and in kDark: a field added to or moved within WelcomeLook needs the
// same change in both tables, or strings end up in the wrong sheet without a compiler error.
const WelcomeLook kLight = {
    "QWidget{background-color:#FFFFFF;}",
    "QLabel{background:transparent;border:none;padding:0px;margin:0px;}",
    "QLabel{font-size:20px;font-weight:700;color:#282828;}",
    "QLabel{font-size:16px;font-weight:400;color:#282828;}",
    false,
    550,
    "QPushButton{background:#1A1A1A;border-radius:26px;font-size:16px;color:#FFFFFF;}QPushButton:hover{background:"
    "#333333;}QPushButton:pressed{background:#555555;}QPushButton#btnComplete:disabled{background:#F5F5F5;color:"
    "#CCCCCC;}",
};

const WelcomeLook kDark = {
    "QWidget{background-color:#212121;}",
    "QLabel{padding:0px;margin:0px;border:none;background:transparent;}",
    "QLabel{font-size:20px;font-weight:600;color:#FFFFFF;}",
    "QLabel{font-size:16px;font-weight:400;color:#868686;}",
    true,
    710,
    "QPushButton{background:#2EE066;border-radius:26px;font-size:16px;color:#000000;}QPushButton:hover{background:"
    "#2EE066;}QPushButton:pressed{background:#2EE066;}QPushButton#btnComplete:disabled{background:#F5F5F5;color:"
    "#CCCCCC;}",
};

constexpr char kPictureStyle[] = "QLabel{background:transparent;border:none;padding:0px;margin:0px;image:url(%1);}";
constexpr char kPicturePath[] = ":/images/NewUserGuidance/journey_learning_icon.png";
constexpr char kTipStyle[] = "QLabel{background:transparent;border:none;padding:0px;margin:0px;font-size:16px;"
                             "color:#868686;font-weight:400;}";

// The style sheet has to be set before the label is polished; only then does fontMetrics() give
// callers the size and weight of the sheet instead of the default font.
QLabel *createLine(QWidget *page, const char *style, int height, bool wrap)
{
    auto *label = new QLabel(page);
    label->setFixedSize(kLineWidth, height);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(style));
    label->setWordWrap(wrap);
    // The sheet's font, which the eliding below measures with.
    label->ensurePolished();
    return label;
}

QWidget *createContent(QWidget *page, const WelcomeLook &look, const QString &userName, const QPixmap &avatar)
{
    auto *avatarLabel = new QLabel(page);
    avatarLabel->setFixedSize(kAvatarSide, kAvatarSide);
    avatarLabel->setStyleSheet(QLatin1String(look.avatarStyle));
    const qreal ratio = page->devicePixelRatioF();
    // The circle is drawn in device pixels to stay sharp: 80 logical pixels at a ratio of 1.5 give
    // a side of 120. The lower bound of 1 rules out an empty pixmap.
    const int side = qMax(1, int(std::lround(avatarLabel->width() * ratio)));
    avatarLabel->setPixmap(Guidance::circularAvatar(avatar, side, ratio));

    QLabel *name = createLine(page, look.nameStyle, 28, look.nameWraps);
    // Serves the second line too, because both lines use nameStyle and thus the same font. The
    // third has a style of its own and is measured with its own metrics.
    const QFontMetrics metrics = name->fontMetrics();
    // Only the name is elided, before it enters the greeting, so the ellipsis never replaces the
    // greeting's own words. With a single arg call, a percent sign inside the name is not taken
    // for a place marker.
    name->setText(trId("ID_WelcomeUser").arg(metrics.elidedText(userName, Qt::ElideRight, kLineWidth)));
    QLabel *second = createLine(page, look.nameStyle, 28, !look.nameWraps);
    second->setText(metrics.elidedText(trId("ID_ExclusiveLearningSpaceIsReady"), Qt::ElideRight, kLineWidth));
    QLabel *third = createLine(page, look.thirdStyle, 22, !look.nameWraps);
    third->setText(third->fontMetrics().elidedText(trId("ID_ExploreKnowledgeOcean"), Qt::ElideRight, kLineWidth));

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Together with the stretch at the end, this keeps the block vertically centred when the panel
    // is higher than its content.
    column->addStretch();
    column->addWidget(avatarLabel, 0, Qt::AlignCenter);
    column->addSpacing(16);
    column->addWidget(name, 0, Qt::AlignCenter);
    column->addWidget(second, 0, Qt::AlignCenter);
    column->addSpacing(12);
    column->addWidget(third, 0, Qt::AlignCenter);
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(column);
    auto *panel = new QWidget(page);
    // Installing the layout moves the labels from the page to the panel, so from here on they are
    // shown, hidden and deleted with it.
    panel->setLayout(row);
    // The rule names QWidget and therefore reaches the labels inside as well; the avatar's own
    // sheet wins over it and stays transparent.
    panel->setStyleSheet(QLatin1String(look.panelStyle));
    return panel;
}

QWidget *createPicture(QWidget *page, const WelcomeLook &look)
{
    auto *picture = new QLabel(page);
    picture->setFixedSize(look.pictureWidth, 140);
    picture->setStyleSheet(QString::fromLatin1(kPictureStyle).arg(QLatin1String(kPicturePath)));
    return picture;
}

QWidget *createTip()
{
    // Created without a parent, unlike the other parts. It gets one when the caller adds it to a
    // layout that is installed on a widget; a caller that does not must delete it.
    auto *tip = new QLabel;
    tip->setStyleSheet(QLatin1String(kTipStyle));
    tip->setText(trId("ID_GoodEducationHappensHere"));
    tip->adjustSize();
    return tip;
}

QPushButton *createStart(QWidget *page, const WelcomeLook &look)
{
    auto *button = new QPushButton(trId("ID_StartLearningJourney"), page);
    // The look's sheet addresses its disabled colours to #btnComplete, so renaming the object
    // would lose them.
    button->setObjectName(QStringLiteral("btnComplete"));
    button->setFixedSize(302, 52);
    button->setStyleSheet(QLatin1String(look.startStyle));
    return button;
}

} // namespace

// Works in device pixels until the last step. A 200 by 100 avatar with side 120 is scaled to 240
// by 120 and drawn at x = (120 - 240) / 2 = -60, y = 0, so 60 pixels are cropped at the left and
// at the right.
QPixmap Guidance::circularAvatar(const QPixmap &avatar, int side, qreal ratio)
{
    QPixmap result(side, side);
    // A new pixmap has undefined content; this clears the corners outside the circle and is the
    // whole result for a null avatar.
    result.fill(Qt::transparent);
    if (!avatar.isNull()) {
        const QPixmap scaledAvatar
            = avatar.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath circle;
        circle.addEllipse(0, 0, side, side);
        painter.setClipPath(circle);
        painter.drawPixmap((side - scaledAvatar.width()) / 2, (side - scaledAvatar.height()) / 2, scaledAvatar);
    }
    // Set only after painting, when the painter is already gone. Earlier, the painter would count
    // in logical pixels and the circle of side units would overshoot the pixmap. A side of 120
    // with ratio 1.5 is then shown 80 wide.
    result.setDevicePixelRatio(ratio);
    return result;
}

JourneyLearningWidget::JourneyLearningWidget(const QString &userName, const QPixmap &avatar, QWidget *parent)
    : KivLoginWidgetBase(parent), m_userName(userName), m_avatar(avatar)
{
    QWidget *content = Guidance::setupLightFrame(this, Guidance::kLightWelcomeHeight, QString());
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacerItem(new QSpacerItem(0, 15, QSizePolicy::Expanding, QSizePolicy::Fixed));
    QWidget *panel = createContentWidget();
    QWidget *picture = createBackgroundWidget();
    QWidget *tip = createTipWidget();
    QPushButton *start = createStartButton();
    column->addWidget(panel, 0, Qt::AlignCenter);
    column->addSpacing(55);
    column->addWidget(picture, 0, Qt::AlignCenter);
    column->addSpacing(32);
    column->addWidget(tip, 0, Qt::AlignCenter);
    column->addSpacing(48);
    column->addWidget(start, 0, Qt::AlignCenter);
    column->addSpacing(32);
    Guidance::styleLightCloseButton(this);
}

JourneyLearningWidget::~JourneyLearningWidget() = default;

// Called from the constructor, and relies on the initialiser list having filled m_userName and
// m_avatar.
QWidget *JourneyLearningWidget::createContentWidget()
{
    QWidget *panel = createContent(this, kLight, m_userName, m_avatar);
    // Gives the panel the size of its content at once; the dark variant leaves that to the page's
    // layout.
    panel->adjustSize();
    return panel;
}

QWidget *JourneyLearningWidget::createBackgroundWidget()
{
    return createPicture(this, kLight);
}

QWidget *JourneyLearningWidget::createTipWidget()
{
    return createTip();
}

QPushButton *JourneyLearningWidget::createStartButton()
{
    QPushButton *button = createStart(this, kLight);
    connect(button, &QPushButton::clicked, this, &JourneyLearningWidget::sigClose);
    return button;
}

JourneyLearningWidgetX::JourneyLearningWidgetX(const QString &userName, const QPixmap &avatar, QWidget *parent)
    : QWidget(parent), m_userName(userName), m_avatar(avatar)
{
    using Guidance::scaled;
    const double s = Guidance::darkScale();
    m_movable = Guidance::setupDarkFrame(this, s);
    QPushButton *close = Guidance::createDarkCloseButton(this, s);
    connect(close, &QPushButton::clicked, this, &JourneyLearningWidgetX::sigClose);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacerItem(new QSpacerItem(0, 15, QSizePolicy::Expanding, QSizePolicy::Fixed));
    QWidget *panel = createContentWidget();
    QWidget *picture = createBackgroundWidget();
    QWidget *tip = createTipWidget();
    QPushButton *start = createStartButton();
    column->addSpacing(scaled(12, s));
    column->addLayout(Guidance::createDarkTitleRow(close, s));
    column->addSpacing(scaled(24, s));
    // Aligned horizontally only, so the panel may take extra height from the column, and its inner
    // stretches keep the text centred. In the light page AlignCenter holds it at its preferred
    // height.
    column->addWidget(panel, 0, Qt::AlignHCenter);
    column->addSpacing(scaled(33, s));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(scaled(2, s));
    column->addWidget(tip, 0, Qt::AlignHCenter);
    column->addSpacing(scaled(50, s));
    column->addWidget(start, 0, Qt::AlignHCenter);
    column->addSpacing(scaled(72, s));
}

JourneyLearningWidgetX::~JourneyLearningWidgetX() = default;

QWidget *JourneyLearningWidgetX::createContentWidget()
{
    return createContent(this, kDark, m_userName, m_avatar);
}

QWidget *JourneyLearningWidgetX::createBackgroundWidget()
{
    return createPicture(this, kDark);
}

QWidget *JourneyLearningWidgetX::createTipWidget()
{
    return createTip();
}

QPushButton *JourneyLearningWidgetX::createStartButton()
{
    QPushButton *button = createStart(this, kDark);
    connect(button, &QPushButton::clicked, this, &JourneyLearningWidgetX::sigClose);
    return button;
}
