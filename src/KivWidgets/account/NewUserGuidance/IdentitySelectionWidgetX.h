#pragma once

#include "kivwidgets_global.h"

#include <QJsonObject>
#include <QString>
#include <QWidget>

class Movable;
class QPushButton;

// First page of the first-run guidance, dark look: a frameless window of its
// own, scaled to the screen, that deletes itself when closed.
class KIVWIDGETS_EXPORT IdentitySelectionWidgetX : public QWidget
{
    Q_OBJECT

public:
    IdentitySelectionWidgetX(const QString &lang, const QJsonObject &object, QWidget *parent = nullptr);
    ~IdentitySelectionWidgetX() override;

    // Names are chosen at construction; this changes nothing shown.
    void setCurrentLang(const QString &lang);

signals:
    void sigClose();
    void sigIdentitySelection(qulonglong identityId);

protected:
    QPushButton *createIdentityButton(
        const QString &name, const QString &description, const int &identityId, const QString &iconAddress);

private slots:
    void onIdentitySelectChanged(qulonglong identityId);

private:
    Movable *m_movable = nullptr;
    QString m_lang;
    double m_scale = 1.0;
};
