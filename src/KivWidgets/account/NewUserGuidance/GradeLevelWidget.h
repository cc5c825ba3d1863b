#pragma once

#include "kivwidgets_global.h"

#include "KivLoginWidgetBase.h"

#include <QJsonObject>
#include <QString>
#include <QWidget>

class GradeLevelInfoWidget;
class GradeLevelInfoWidgetX;
class Movable;
class QPushButton;

// Second page of the first-run guidance, light look: the school stage and
// the grade or subject taught, finished with a button that is enabled only
// for a full pair.
class KIVWIDGETS_EXPORT GradeLevelWidget : public KivLoginWidgetBase
{
    Q_OBJECT

public:
    GradeLevelWidget(int identityId, QJsonObject object, QString lang, QWidget *parent = nullptr);
    ~GradeLevelWidget() override;

signals:
    // The stage and the grade or subject travel narrowed to int.
    void sigGradeLevelSelection(int identityId, int schoolStageId, int gradeSubjectId);
    void sigClose();

protected:
    QPushButton *createCompleteButton();

private slots:
    void onCompleteSelect();

private:
    GradeLevelInfoWidget *m_body = nullptr;
};

// The same page in the dark look: a frameless window of its own, scaled to
// the screen, that deletes itself when closed.
class KIVWIDGETS_EXPORT GradeLevelWidgetX : public QWidget
{
    Q_OBJECT

public:
    GradeLevelWidgetX(int identityId, QJsonObject object, QString lang, QWidget *parent = nullptr);
    ~GradeLevelWidgetX() override;

signals:
    void sigGradeLevelSelection(int identityId, int schoolStageId, int gradeSubjectId);
    void sigClose();

protected:
    QPushButton *createCompleteButton();

private slots:
    void onCompleteSelect();

private:
    Movable *m_movable = nullptr;
    double m_scale = 1.0;
    GradeLevelInfoWidgetX *m_body = nullptr;
};
