/*
 * Builds the page that asks for a school stage and a grade or subject, once in a light and once in
 * a dark look. Each constructor sets up its frame, places a body widget in a scroll area and adds
 * a finish button that follows the body's selectionChanged signal. The body alone holds the chosen
 * pair; the page reads it back on a click and emits it with the identity id in
 * sigGradeLevelSelection. The body has to exist before followPair runs, which reads the pair at
 * once.
 */
#include "GradeLevelWidget.h"

#include "GradeLevelInfoWidget.h"
#include "GuidanceFrame.h"

#include "basic/TrId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Passed as it is to both bodies, also by the dark page, which scales the lengths of its own
// layout first.
constexpr int kButtonWidth = 121;

constexpr char kLightScrollStyle[] = "QScrollArea{background-color:#FFFFFF;border:0px;}";
constexpr char kDarkScrollStyle[]
    = "QScrollArea{background-color:#212121;border:0px;}QScrollBar:vertical{background:#2A2A2A;width:8px;"
      "border-radius:4px;}QScrollBar::handle:vertical{background:#555555;min-height:30px;border-radius:4px;}"
      "QScrollBar::handle:vertical:hover{background:#888888;}QScrollBar::add-line:vertical,"
      "QScrollBar::sub-line:vertical{height:0px;}QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{"
      "background:#2A2A2A;}QScrollBar:horizontal{background:#2A2A2A;height:8px;border-radius:4px;}"
      "QScrollBar::handle:horizontal{background:#555555;min-width:30px;border-radius:4px;}"
      "QScrollBar::handle:horizontal:hover{background:#888888;}QScrollBar::add-line:horizontal,"
      "QScrollBar::sub-line:horizontal{width:0px;}QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{"
      "background:#2A2A2A;}";
// The radius of 26 is half the button's height of 52, which gives it round ends.
constexpr char kLightFinishStyle[]
    = "QPushButton{font-size:16px;color:#FFFFFF;background-color:#1A1A1A;border:none;border-radius:26px;}"
      "QPushButton:hover{background-color:#333333;}QPushButton:pressed{background-color:#555555;}"
      "QPushButton:disabled{background:#F5F5F5;color:#CCCCCC;}";
// The %1 is the font size; createCompleteButton fills it in before the style reaches the button.
constexpr char kDarkFinishStyle[]
    = "QPushButton{font-size:%1px;color:#FFFFFF;background-color:#2EE066;border:none;border-radius:26px;}"
      "QPushButton:hover{background-color:#2EE066;}QPushButton:pressed{background-color:#2EE066;}"
      "QPushButton:disabled{background:#F5F5F5;color:#CCCCCC;}";

// Made where the page's column lays it out, before the body: moving styled
// widgets to another parent polishes each of them again.
QScrollArea *createScrollArea(QWidget *holder, const char *style)
{
    auto *scroll = new QScrollArea(holder);
    scroll->setStyleSheet(QLatin1String(style));
    // The scroll area leaves the body at its own size: a larger body gets scroll bars, a smaller
    // one sits at the top centre through the alignment set below.
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return scroll;
}

// The body is built in the viewport it ends up in.
void placeBody(QScrollArea *scroll, GradeLevelInfoWidgetBase *body)
{
    body->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // From here the scroll area owns the body and deletes it with itself; the page's m_body is a
    // plain pointer to it.
    scroll->setWidget(body);
}

// The style has to arrive complete, with its placeholder already replaced, since it is set here
// unchanged.
QPushButton *createFinishButton(QWidget *page, const QSize &size, const QString &style, bool pointingHand)
{
    auto *button = new QPushButton(trId("ID_TemBrixBox_ButtonFinish"), page);
    button->setFixedSize(size);
    if (pointingHand)
        button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

// The finish button is usable only while both values of the pair are set.
void followPair(QPushButton *finish, GradeLevelInfoWidgetBase *body)
{
    // The signal reports later changes only, so the starting state is set here. A body that starts
    // with a full pair, as the dark one can from the defaults of the school data, has its button
    // enabled at once.
    finish->setEnabled(body->getSelectedSchoolStageId() != 0 && body->getSelectedGradeSubjectId() != 0);
    // With finish as the context object the connection ends when either widget is deleted, so the
    // lambda can't touch a deleted button.
    QObject::connect(
        body, &GradeLevelInfoWidgetBase::selectionChanged, finish, [finish](qulonglong stageId, qulonglong subjectId) {
            // Tested after narrowing to int, the form in which the page emits the ids. An id of
            // 4294967296 would narrow to 0 and count as unset.
            finish->setEnabled(int(stageId) != 0 && int(subjectId) != 0);
        });
}

} // namespace

GradeLevelWidget::GradeLevelWidget(int identityId, QJsonObject object, QString lang, QWidget *parent)
    : KivLoginWidgetBase(parent)
{
    // Identity 1 gets the heading about the teaching subject; any other id gets the one about the
    // grade.
    QWidget *content = Guidance::setupLightFrame(
        this, Guidance::kLightHeight, trId(identityId == 1 ? "ID_ImproveYourTeachingSubject" : "ID_ImproveYourGrade"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacerItem(new QSpacerItem(0, 15, QSizePolicy::Expanding, QSizePolicy::Fixed));

    QScrollArea *scroll = createScrollArea(content, kLightScrollStyle);
    // The two zeros pass no starting stage and no starting grade or subject.
    m_body = new GradeLevelInfoWidget(identityId, 0, 0, object, lang, kButtonWidth, scroll->viewport());
    placeBody(scroll, m_body);
    QPushButton *finish = createCompleteButton();
    followPair(finish, m_body);

    column->addWidget(scroll);
    // The button was made as a child of the page; adding it to this column moves it to content,
    // the widget the column lays out.
    column->addWidget(finish, 0, Qt::AlignHCenter);
    column->addSpacing(30);

    Guidance::styleLightCloseButton(this);
    connect(this, &KivLoginWidgetBase::clickedClose, this, &GradeLevelWidget::sigClose);
    connect(this, &KivLoginWidgetBase::clickedMinimize, this, &QWidget::showMinimized);
}

GradeLevelWidget::~GradeLevelWidget() = default;

QPushButton *GradeLevelWidget::createCompleteButton()
{
    QPushButton *button = createFinishButton(this, QSize(302, 52), QLatin1String(kLightFinishStyle), true);
    connect(button, &QPushButton::clicked, this, &GradeLevelWidget::onCompleteSelect);
    return button;
}

void GradeLevelWidget::onCompleteSelect()
{
    // The pair is read at the moment of the click, so the page keeps no copy that could go stale.
    // Identity 1 with stage 2 and subject 5 emits (1, 2, 5).
    emit sigGradeLevelSelection(
        m_body->getIdentityId(), int(m_body->getSelectedSchoolStageId()), int(m_body->getSelectedGradeSubjectId()));
}

GradeLevelWidgetX::GradeLevelWidgetX(int identityId, QJsonObject object, QString lang, QWidget *parent)
    : QWidget(parent)
{
    using Guidance::scaled;
    // Has to be set before createCompleteButton is called below, which takes the button's size and
    // font from m_scale.
    m_scale = Guidance::darkScale();
    const double s = m_scale;
    m_movable = Guidance::setupDarkFrame(this, s);
    QPushButton *close = Guidance::createDarkCloseButton(this, s);
    connect(close, &QPushButton::clicked, this, &GradeLevelWidgetX::sigClose);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(scaled(24, s), 0, scaled(24, s), 0);
    // This gap stays 15 at every scale, unlike the spacings that follow.
    column->addSpacerItem(new QSpacerItem(0, 15, QSizePolicy::Expanding, QSizePolicy::Fixed));
    column->addSpacing(scaled(24, s));
    QHBoxLayout *closeRow = Guidance::createDarkTitleRow(close, s);
    // Replaces the margins createDarkTitleRow has set: left goes from 16 to 24 and top from 18 to
    // 24, before scaling.
    closeRow->setContentsMargins(scaled(24, s), scaled(24, s), scaled(24, s), 0);
    column->addLayout(closeRow);

    // One heading serves all identities here; identityId only goes to the body.
    auto *heading = new QLabel(trId("ID_Select_EducationLevel_Subject"), this);
    heading->setWordWrap(true);
    heading->setStyleSheet(QStringLiteral("QLabel{font-size:%1px;font-weight:600;color:#E6E6E6;padding-left:5px;"
                                          "padding-right:5px;}")
                               .arg(Guidance::scaledFont(28, s)));
    auto *headingRow = new QHBoxLayout;
    headingRow->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides keep the heading in the middle of the row.
    headingRow->addStretch();
    headingRow->addWidget(heading);
    headingRow->addStretch();
    column->addSpacing(scaled(24, s));
    column->addLayout(headingRow);

    QScrollArea *scroll = createScrollArea(this, kDarkScrollStyle);
    m_body = new GradeLevelInfoWidgetX(identityId, 0, 0, object, lang, kButtonWidth, scroll->viewport());
    placeBody(scroll, m_body);
    QPushButton *finish = createCompleteButton();
    followPair(finish, m_body);

    column->addSpacing(scaled(24, s));
    column->addWidget(scroll);
    column->addSpacing(scaled(20, s));
    column->addWidget(finish, 0, Qt::AlignHCenter);
    column->addSpacing(scaled(72, s));
}

GradeLevelWidgetX::~GradeLevelWidgetX() = default;

QPushButton *GradeLevelWidgetX::createCompleteButton()
{
    using Guidance::scaled;
    // On a screen 1366 wide the scale is about 0.711, so the button becomes 214 by 36 with a font
    // of 11px.
    QPushButton *button = createFinishButton(this, QSize(scaled(302, m_scale), scaled(52, m_scale)),
        QString::fromLatin1(kDarkFinishStyle).arg(Guidance::scaledFont(16, m_scale)), false);
    connect(button, &QPushButton::clicked, this, &GradeLevelWidgetX::onCompleteSelect);
    return button;
}

void GradeLevelWidgetX::onCompleteSelect()
{
    emit sigGradeLevelSelection(
        m_body->getIdentityId(), int(m_body->getSelectedSchoolStageId()), int(m_body->getSelectedGradeSubjectId()));
}
