#pragma once

#include "kivwidgets_global.h"

#include "SchoolDataManager.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QVBoxLayout;

// One choice handed to the button-group builder.
struct ButtonInfo {
    bool flag = true;
    QString text;
    int id = -1;
};

// What both looks of the grade-step body share: the stage group on top and
// the grade (student) or subject (teacher) group below, and the current pair
// (stage id, grade-or-subject id), 0 meaning none. The looks derive from it.
class KIVWIDGETS_EXPORT GradeLevelInfoWidgetBase : public QWidget
{
    Q_OBJECT

public:
    ~GradeLevelInfoWidgetBase() override;

    qulonglong getSelectedSchoolStageId() const { return m_selectedStage; }
    qulonglong getSelectedGradeSubjectId() const { return m_selectedSubject; }
    int getIdentityId() const { return m_identityId; }
    void changeIdentityId(const int &identityId, const qulonglong &stageId, const qulonglong &subjectId);

    static constexpr int kStageToGradeSpacing = 30;

signals:
    void selectionChanged(qulonglong stageId, qulonglong subjectId);

public slots:
    // index carries the clicked choice's id.
    void onEduStageButtonClicked(int index);
    void onGradeLevelButtonClicked(int index);

protected:
    GradeLevelInfoWidgetBase(bool dark, int identityId, int stageId, int subjectId, const QJsonObject &object,
        const QString &lang, int buttonWidth, QWidget *parent);

    QWidget *createTeacherInfoWidget(QList<TeacherDataItem> data);
    QWidget *createStudentInfoWidget(QList<StudentStage> data);
    QWidget *createOtherInfoWidget(QList<TeacherDataItem> data);
    QWidget *createEducationalStageWidget(QList<ButtonInfo> choices);
    QWidget *createGradeLevelWidget(bool teacher, QList<ButtonInfo> choices);
    QWidget *createButtonGroupWidget(bool stage, QList<ButtonInfo> choices);
    void adjustWidgetSize();
    void clearAllWidget();

private:
    int s(double length) const;
    QWidget *createPanel();
    template <typename Record, typename Children>
    QWidget *createStagePanel(const QList<Record> &data, bool teacher, Children children);
    // The builders' work, each part made on the widget that lays it out:
    // moving styled, polished widgets to another parent polishes them again.
    QWidget *buildStageSection(QWidget *parent, const QList<ButtonInfo> &choices);
    QWidget *buildGradeSection(QWidget *parent, bool teacher, const QList<ButtonInfo> &choices);
    QWidget *buildSection(QWidget *parent, const char *labelId, bool stage, const QList<ButtonInfo> &choices);
    QWidget *buildButtonGroup(QWidget *parent, bool stage, const QList<ButtonInfo> &choices);
    QString buttonStyle() const;
    void insertGradeSection(const QList<ButtonInfo> &choices);

    QPointer<QWidget> m_panel;
    QPointer<QVBoxLayout> m_panelColumn;
    QPointer<QVBoxLayout> m_mainColumn;
    QPointer<QWidget> m_gradeSection;
    QPointer<QWidget> m_stageSection;
    qulonglong m_selectedStage = 0;
    qulonglong m_selectedSubject = 0;
    QList<StudentStage> m_studentData;
    QList<TeacherDataItem> m_teacherData;
    IdentityDefault m_defaults;
    int m_identityId = 0;
    QString m_lang;
    int m_buttonWidth = 0;
    bool m_dark = false;
    double m_scale = 1.0;
    QMap<qulonglong, qulonglong> m_rememberedSubjects;
};

// The body in the light look: nothing chosen at the start, the grades hidden
// until a stage is chosen.
class KIVWIDGETS_EXPORT GradeLevelInfoWidget : public GradeLevelInfoWidgetBase
{
    Q_OBJECT

public:
    GradeLevelInfoWidget(int identityId, int stageId, int subjectId, QJsonObject object, QString lang, int buttonWidth,
        QWidget *parent = nullptr);
};

// The body in the dark look: scaled to the screen, starting from the
// defaults of the school data.
class KIVWIDGETS_EXPORT GradeLevelInfoWidgetX : public GradeLevelInfoWidgetBase
{
    Q_OBJECT

public:
    GradeLevelInfoWidgetX(int identityId, int stageId, int subjectId, QJsonObject object, QString lang, int buttonWidth,
        QWidget *parent = nullptr);
};
