/*
 * Shows two button sections: educational stages and, below them, the subjects (identity 1) or
 * grades (identity 2) of the selected stage. The constructor parses the JSON through
 * SchoolDataManager, settles the selection and builds the panel; later a stage click replaces the
 * lower section, and both kinds of click emit selectionChanged(). m_selectedStage and
 * m_selectedSubject decide which buttons are checked, with 0 for none, so they have to be set
 * before sections are built. m_dark separates two variants in styling, scaling and handling of a
 * missing selection. Content changes end in adjustWidgetSize(), because the height is fixed by
 * hand.
 */
#include "GradeLevelInfoWidget.h"

#include "GuidanceFrame.h"

#include "basic/TrId.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLightPanelWidth = 522;
constexpr int kDarkPanelWidth = 566;
constexpr int kButtonHeight = 44;
constexpr int kElideReserve = 42;
constexpr int kButtonsPerRow = 4;

constexpr char kLightStyle[] = "QWidget{background-color:#FFFFFF;}";
constexpr char kDarkStyle[] = "QWidget{background-color:#212121;}";
constexpr char kLightLabelStyle[] = "QLabel{font-size:14px;color:#868686;font-weight:600;}";
constexpr char kLightButtonStyle[]
    = "QPushButton {    background-color: #FFFFFF;border: 1px solid #E6E6E6;padding-left:10px;padding-right:10px;"
      "    color:#1A1A1A;    border-radius: 22px;    font-weight: 400;font-size:14px;;}QPushButton:hover {    "
      "border: 1px solid #1A1A1A;}QPushButton:pressed {    border: 1px solid #1A1A1A;}QPushButton:checked {    "
      "border: 2px solid #1A1A1A;font-weight: 600;}";
// %1 is the normal weight, %2 the font size and %3 the weight for hover, pressed and checked;
// buttonStyle() fills them.
constexpr char kDarkButtonStyle[]
    = "QPushButton {    background-color: #282828;border: 1px solid #282828;padding-left:10px;padding-right:10px;"
      "    color:rgba(255,255,255,0.85);    border-radius: 22px;    font-weight: %1;font-size:%2px;}"
      "QPushButton:hover {    border: 1px solid #282828;color:#1EBA55;background-color:rgba(30,186,85,0.08);"
      "font-weight: %3;font-size:%2px}QPushButton:pressed {    border: 1px solid #282828;color:#1EBA55;"
      "background-color:rgba(30,186,85,0.08);font-weight: %3;font-size:%2px}QPushButton:checked {    "
      "border: 1px solid #282828;color:#1EBA55;background-color:rgba(30,186,85,0.08);font-weight: %3;"
      "font-size:%2px}";

// Ids are compared in this unsigned form. A negative id wraps, -1 to 18446744073709551615, so both
// sides of a comparison have to be widened.
qulonglong widen(qint64 id)
{
    return qulonglong(id);
}

// A teacher stage id travels as its low 32 bits.
int narrow(qint64 id)
{
    return int(quint32(quint64(id)));
}

template <typename Record> QList<ButtonInfo> stageChoices(const QList<Record> &data, const QString &lang)
{
    QList<ButtonInfo> choices;
    for (const Record &r : data)
        choices.append({ true, Guidance::localizedName(r, lang), narrow(r.stageId) });
    return choices;
}

// Overloading on the record type lets createStagePanel() and the click handler treat subjects and
// grades alike.
QList<ButtonInfo> childChoices(const TeacherDataItem &stage, const QString &lang)
{
    QList<ButtonInfo> choices;
    for (const SubjectItem &subject : stage.subjects)
        choices.append({ false, Guidance::localizedName(subject, lang), subject.subjectId });
    return choices;
}

QList<ButtonInfo> childChoices(const StudentStage &stage, const QString &lang)
{
    QList<ButtonInfo> choices;
    for (const GradeItem &grade : stage.grades)
        choices.append({ false, Guidance::localizedName(grade, lang), grade.gradeId });
    return choices;
}

bool holdsId(const QList<ButtonInfo> &choices, qulonglong id)
{
    return std::any_of(choices.cbegin(), choices.cend(), [id](const ButtonInfo &c) { return widen(c.id) == id; });
}

// Returns a pointer into data, valid only while that list lives unmodified, or null when no id
// matches.
template <typename Record> const Record *matchingRecord(const QList<Record> &data, qulonglong stageId)
{
    const auto found
        = std::find_if(data.cbegin(), data.cend(), [stageId](const Record &r) { return widen(r.stageId) == stageId; });
    return found == data.cend() ? nullptr : &*found;
}

// The matching record, else the first one.
template <typename Record> const Record *recordOf(const QList<Record> &data, qulonglong stageId)
{
    const Record *r = matchingRecord(data, stageId);
    // Null comes back only for an empty list.
    return r || data.isEmpty() ? r : &data.first();
}

} // namespace

GradeLevelInfoWidgetBase::GradeLevelInfoWidgetBase(bool dark, int identityId, int stageId, int subjectId,
    const QJsonObject &object, const QString &lang, int buttonWidth, QWidget *parent)
    : QWidget(parent), m_identityId(identityId), m_lang(lang), m_buttonWidth(buttonWidth), m_dark(dark)
{
    if (dark)
        m_scale = Guidance::darkScale();
    // Set before any child exists: set last, it would polish every button again.
    setStyleSheet(QLatin1String(dark ? kDarkStyle : kLightStyle));
    m_mainColumn = new QVBoxLayout(this);
    m_mainColumn->setContentsMargins(0, 0, 0, 0);
    m_mainColumn->setSpacing(0);

    SchoolDataManager *manager = SchoolDataManager::instance();
    // If parsing fails, the lists stay empty and createPanel() builds a panel without buttons.
    if (manager && manager->parseGradeLevelInfo(object)) {
        m_teacherData = manager->getTeacherData();
        m_studentData = manager->getStudentData();
        m_defaults = manager->getIdentityDefault();
    }

    // The caller's pair counts only when both ids are non-zero: stage 3 with subject 0 is ignored.
    // The dark variant then uses the parsed defaults, with the student pair for any identity other
    // than 1; the light one starts without a selection.
    if (stageId != 0 && subjectId != 0) {
        m_selectedStage = widen(stageId);
        m_selectedSubject = widen(subjectId);
    } else if (dark && identityId == 1) {
        m_selectedStage = widen(m_defaults.teacherStageId);
        m_selectedSubject = widen(m_defaults.teacherSubjectId);
    } else if (dark) {
        m_selectedStage = widen(m_defaults.studentStageId);
        m_selectedSubject = widen(m_defaults.studentGradeId);
    }

    m_panel = createPanel();
    m_panel->setFixedWidth(dark ? s(kDarkPanelWidth) : kLightPanelWidth);
    m_mainColumn->addWidget(m_panel);
    // With this as the context object, the timer does not fire once the widget is destroyed.
    QTimer::singleShot(100, this, &GradeLevelInfoWidgetBase::adjustWidgetSize);
}

GradeLevelInfoWidgetBase::~GradeLevelInfoWidgetBase() = default;

int GradeLevelInfoWidgetBase::s(double length) const
{
    return Guidance::scaled(length, m_scale);
}

QWidget *GradeLevelInfoWidgetBase::createPanel()
{
    if (m_identityId == 1)
        return createTeacherInfoWidget(m_teacherData);
    if (m_identityId == 2)
        return createStudentInfoWidget(m_studentData);
    return createOtherInfoWidget(QList<TeacherDataItem>());
}

template <typename Record, typename Children>
QWidget *GradeLevelInfoWidgetBase::createStagePanel(const QList<Record> &data, bool teacher, Children children)
{
    const Record *current = matchingRecord(data, m_selectedStage);
    // An unknown stage is replaced by the first record, and in the dark variant so is a missing
    // one. In the light variant a missing stage stays 0 and gets no choices, so its lower section
    // is built empty and hidden further down.
    if (!current && !data.isEmpty()) {
        current = &data.first();
        if (m_dark || m_selectedStage != 0)
            m_selectedStage = widen(current->stageId);
    }
    QList<ButtonInfo> choices;
    if (current && (m_dark || m_selectedStage != 0))
        choices = children(*current, m_lang);
    // The light variant also corrects the subject: if stage 9 and subject 4 are requested but
    // unknown, and the first stage 1 holds 11 and 12, the selection ends as stage 1, subject 11.
    if (!m_dark && !choices.isEmpty() && m_selectedSubject != 0 && !holdsId(choices, m_selectedSubject))
        m_selectedSubject = widen(choices.first().id);

    auto *panel = new QWidget(this);
    // The sections come after the selection is settled, since buildButtonGroup() reads it to check
    // a button.
    m_stageSection = buildStageSection(panel, stageChoices(data, m_lang));
    m_gradeSection = buildGradeSection(panel, teacher, choices);
    m_panelColumn = new QVBoxLayout(panel);
    m_panelColumn->setContentsMargins(0, 0, 0, 0);
    m_panelColumn->setSpacing(0);
    m_panelColumn->addWidget(m_stageSection);
    m_panelColumn->addSpacing(s(kStageToGradeSpacing));
    m_panelColumn->addWidget(m_gradeSection);
    m_panelColumn->addStretch();
    if (!m_dark && m_selectedStage == 0)
        m_gradeSection->hide();
    panel->adjustSize();
    return panel;
}

QWidget *GradeLevelInfoWidgetBase::createTeacherInfoWidget(QList<TeacherDataItem> data)
{
    if (data.isEmpty())
        return new QWidget(this);
    return createStagePanel(
        data, true, [](const TeacherDataItem &r, const QString &lang) { return childChoices(r, lang); });
}

// An empty list is accepted here: both sections are then built with their labels but no buttons.
QWidget *GradeLevelInfoWidgetBase::createStudentInfoWidget(QList<StudentStage> data)
{
    return createStagePanel(
        data, false, [](const StudentStage &r, const QString &lang) { return childChoices(r, lang); });
}

// createPanel() passes an empty list, so identities other than 1 and 2 get a bare panel.
QWidget *GradeLevelInfoWidgetBase::createOtherInfoWidget(QList<TeacherDataItem> data)
{
    auto *panel = new QWidget(this);
    if (data.isEmpty())
        return panel;
    m_stageSection = buildStageSection(panel, stageChoices(data, m_lang));
    m_panelColumn = new QVBoxLayout(panel);
    m_panelColumn->setContentsMargins(0, 0, 0, 0);
    m_panelColumn->setSpacing(0);
    m_panelColumn->addWidget(m_stageSection);
    m_panelColumn->addStretch();
    panel->adjustSize();
    return panel;
}

// The stage flag picks the object name and, through buildButtonGroup(), the selection to compare
// with and the click handler to connect.
QWidget *GradeLevelInfoWidgetBase::buildSection(
    QWidget *parent, const char *labelId, bool stage, const QList<ButtonInfo> &choices)
{
    auto *section = new QWidget(parent);
    section->setObjectName(QLatin1String(stage ? "stageSection" : "gradeSection"));
    auto *label = new QLabel(trId(labelId), section);
    label->setStyleSheet(m_dark ? QStringLiteral("QLabel{font-size:%1px;color:#868686;font-weight:%2;}")
                                      .arg(Guidance::scaledFont(14, m_scale))
                                      .arg(600)
                                : QLatin1String(kLightLabelStyle));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(label);
    column->addSpacing(s(10));
    column->addWidget(buildButtonGroup(section, stage, choices));
    section->adjustSize();
    return section;
}

QWidget *GradeLevelInfoWidgetBase::buildStageSection(QWidget *parent, const QList<ButtonInfo> &choices)
{
    return buildSection(parent, m_dark ? "ID_SelectEducationLevel" : "ID_UserInfo_Section", true, choices);
}

QWidget *GradeLevelInfoWidgetBase::buildGradeSection(QWidget *parent, bool teacher, const QList<ButtonInfo> &choices)
{
    const char *labelId = "ID_SelectGrade";
    if (teacher)
        labelId = m_dark ? "ID_SelectTeachingSubject" : "ID_UserInfo_Subject";
    return buildSection(parent, labelId, false, choices);
}

// The result is a child of this widget but sits in no layout and is not stored in m_stageSection,
// so adjustWidgetSize() does not count it.
QWidget *GradeLevelInfoWidgetBase::createEducationalStageWidget(QList<ButtonInfo> choices)
{
    return buildStageSection(this, choices);
}

QWidget *GradeLevelInfoWidgetBase::createGradeLevelWidget(bool teacher, QList<ButtonInfo> choices)
{
    return buildGradeSection(this, teacher, choices);
}

QWidget *GradeLevelInfoWidgetBase::createButtonGroupWidget(bool stage, QList<ButtonInfo> choices)
{
    return buildButtonGroup(this, stage, choices);
}

QString GradeLevelInfoWidgetBase::buttonStyle() const
{
    if (!m_dark)
        return QLatin1String(kLightButtonStyle);
    // arg() replaces the lowest-numbered marker left, in all its places, so the three calls have
    // to stay in the order normal weight, size, strong weight.
    return QString::fromLatin1(kDarkButtonStyle)
        .arg(Guidance::scaledFont(400, m_scale))
        .arg(Guidance::scaledFont(14, m_scale))
        .arg(Guidance::scaledFont(600, m_scale));
}

QWidget *GradeLevelInfoWidgetBase::buildButtonGroup(QWidget *parent, bool stage, const QList<ButtonInfo> &choices)
{
    auto *group = new QWidget(parent);
    // The group holds only its buttons: one sheet here, parsed once, styles
    // them as a sheet of their own each would.
    group->setStyleSheet(buttonStyle());
    auto *column = new QVBoxLayout(group);
    column->setSpacing(s(12));
    column->setContentsMargins(s(5), s(5), s(5), s(5));
    auto *buttons = new QButtonGroup(group);
    buttons->setExclusive(true);
    const qulonglong selected = stage ? m_selectedStage : m_selectedSubject;
    QHBoxLayout *row = nullptr;
    int count = 0;
    for (const ButtonInfo &choice : choices) {
        // Choices without a name are dropped in the light variant and kept as blank buttons in the
        // dark one.
        if (!m_dark && choice.text.isEmpty())
            continue;
        // A row is opened only when a button needs it: six choices give rows of four and two,
        // eight give two full rows and no empty third.
        if (count == 0) {
            row = new QHBoxLayout;
            row->setSpacing(s(10));
            column->addLayout(row);
        }
        auto *button = new QPushButton(group);
        button->setCheckable(true);
        buttons->addButton(button);
        button->setFixedSize(s(m_buttonWidth), s(kButtonHeight));
        if (!m_dark)
            button->setCursor(Qt::PointingHandCursor);
        // Applies the group's style sheet now; otherwise fontMetrics() could measure with a
        // different font and cut the text at the wrong place.
        button->ensurePolished();
        button->setToolTip(choice.text);
        QString text = choice.text;
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, m_buttonWidth - kElideReserve));
        button->setChecked(widen(choice.id) == selected);
        const int id = choice.id;
        // setChecked() does not emit clicked(), so building a group triggers neither handler. The
        // lambdas capture a copy of the id because choice refers to the caller's list.
        if (stage)
            connect(button, &QPushButton::clicked, this, [this, id] { onEduStageButtonClicked(id); });
        else
            connect(button, &QPushButton::clicked, this, [this, id] { onGradeLevelButtonClicked(id); });
        row->addWidget(button);
        if (++count == kButtonsPerRow) {
            row->addStretch();
            count = 0;
        }
    }
    // Also protects against a null row, which is what remains when no button was added.
    if (count > 0)
        row->addStretch();
    column->addStretch();
    group->adjustSize();
    return group;
}

void GradeLevelInfoWidgetBase::onEduStageButtonClicked(int index)
{
    // Keeps the subject of the stage being left. From stage 1 with subject 11, a click on stage 2
    // stores 11 under 1 and selects 0 if nothing is remembered for 2; going back to 1 restores 11.
    if (m_selectedStage != 0 && m_selectedSubject != 0)
        m_rememberedSubjects.insert(m_selectedStage, m_selectedSubject);
    m_selectedStage = widen(index);
    m_selectedSubject = m_rememberedSubjects.value(m_selectedStage, 0);
    // The dark variant reports before the rebuild, the light one at the end, after its subject
    // check below.
    if (m_dark)
        emit selectionChanged(m_selectedStage, m_selectedSubject);
    if (m_gradeSection) {
        if (m_panelColumn)
            m_panelColumn->removeWidget(m_gradeSection);
        // Deletion waits for the event loop, so the pointer is cleared here to keep the code below
        // from using the old section.
        m_gradeSection->deleteLater();
        m_gradeSection = nullptr;
    }

    QList<ButtonInfo> choices;
    if (m_identityId == 1 || m_identityId == 2) {
        qint64 stageId = 0;
        bool found = false;
        if (m_identityId == 1) {
            if (const TeacherDataItem *r = recordOf(m_teacherData, m_selectedStage)) {
                choices = childChoices(*r, m_lang);
                stageId = r->stageId;
                found = true;
            }
        } else if (const StudentStage *r = recordOf(m_studentData, m_selectedStage)) {
            choices = childChoices(*r, m_lang);
            stageId = r->stageId;
            found = true;
        }
        if (found)
            m_selectedStage = widen(stageId);
        // Unlike createStagePanel(), this clears a remembered subject that the stage does not
        // offer and does not pick the first one.
        if (!m_dark && !choices.isEmpty() && m_selectedSubject != 0 && !holdsId(choices, m_selectedSubject))
            m_selectedSubject = 0;
    }
    // Panels without a column (no teacher data, other identities) have no
    // place for a grade section.
    if (m_identityId != 3 && m_panelColumn)
        insertGradeSection(choices);

    if (m_dark) {
        adjustWidgetSize();
    } else {
        // A widget added to the layout of a visible parent is shown later, from the event loop,
        // and adjustWidgetSize() counts the light grade section only once it is shown. The zero
        // timer lets that happen first.
        QTimer::singleShot(0, this, &GradeLevelInfoWidgetBase::adjustWidgetSize);
        emit selectionChanged(m_selectedStage, m_selectedSubject);
    }
}

void GradeLevelInfoWidgetBase::insertGradeSection(const QList<ButtonInfo> &choices)
{
    m_gradeSection = buildGradeSection(m_panelColumn->parentWidget(), m_identityId == 1, choices);
    // adjustWidgetSize() fixed the height for the old content; lifting the limits lets the new
    // section take its room until the height is fixed again.
    if (!m_dark) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // With the old section removed, the column holds stage section, spacing and stretch at 0, 1
    // and 2, so index 2 puts the new one just before the stretch.
    m_panelColumn->insertWidget(2, m_gradeSection);
}

void GradeLevelInfoWidgetBase::onGradeLevelButtonClicked(int index)
{
    m_selectedSubject = widen(index);
    // A subject picked while no stage is selected is not remembered, as there is no key to store
    // it under.
    if (m_selectedStage != 0)
        m_rememberedSubjects.insert(m_selectedStage, m_selectedSubject);
    emit selectionChanged(m_selectedStage, m_selectedSubject);
}

void GradeLevelInfoWidgetBase::adjustWidgetSize()
{
    // Sections are resized before they are measured, so that height() reflects their current
    // buttons. A hidden light grade section adds nothing, while the spacing is added in either
    // case.
    int height = 0;
    if (m_stageSection) {
        m_stageSection->adjustSize();
        height += m_stageSection->height();
    }
    if (m_gradeSection && (m_dark || m_gradeSection->isVisibleTo(this))) {
        m_gradeSection->adjustSize();
        height += m_gradeSection->height();
    }
    setFixedHeight(height + kStageToGradeSpacing);
    if (!m_dark && parentWidget())
        parentWidget()->adjustSize();
}

void GradeLevelInfoWidgetBase::changeIdentityId(
    const int &identityId, const qulonglong &stageId, const qulonglong &subjectId)
{
    // For an unchanged identity both ids are ignored and only the height is recomputed. A new
    // identity takes them over without emitting selectionChanged(), and createPanel() may still
    // correct them.
    if (identityId != m_identityId) {
        m_identityId = identityId;
        m_selectedStage = stageId;
        m_selectedSubject = subjectId;
        // Has to run before createPanel(), which assigns the same section and column members for
        // the new panel.
        if (m_dark)
            clearAllWidget();
        if (m_panel) {
            m_mainColumn->removeWidget(m_panel);
            m_panel->deleteLater();
        }
        m_panel = createPanel();
        m_mainColumn->addWidget(m_panel);
    }
    QTimer::singleShot(m_dark ? 100 : 1, this, &GradeLevelInfoWidgetBase::adjustWidgetSize);
}

void GradeLevelInfoWidgetBase::clearAllWidget()
{
    // Loops over the addresses of the members, so the assignment at the end of each pass clears
    // the members themselves and not copies.
    for (QPointer<QWidget> *section : { &m_gradeSection, &m_stageSection }) {
        if (*section) {
            if (m_panelColumn)
                m_panelColumn->removeWidget(*section);
            (*section)->deleteLater();
        }
        *section = nullptr;
    }
    if (m_panelColumn)
        m_panelColumn->deleteLater();
    m_panelColumn = nullptr;
}

// Selects the light variant: without a complete pair of ids no stage is preselected.
GradeLevelInfoWidget::GradeLevelInfoWidget(
    int identityId, int stageId, int subjectId, QJsonObject object, QString lang, int buttonWidth, QWidget *parent)
    : GradeLevelInfoWidgetBase(false, identityId, stageId, subjectId, object, lang, buttonWidth, parent)
{ }

// Selects the dark variant: lengths follow Guidance::darkScale(), and without a complete pair of
// ids the parsed defaults are preselected.
GradeLevelInfoWidgetX::GradeLevelInfoWidgetX(
    int identityId, int stageId, int subjectId, QJsonObject object, QString lang, int buttonWidth, QWidget *parent)
    : GradeLevelInfoWidgetBase(true, identityId, stageId, subjectId, object, lang, buttonWidth, parent)
{ }
