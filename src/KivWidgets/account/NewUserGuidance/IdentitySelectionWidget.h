#pragma once

#include "kivwidgets_global.h"

#include "KivLoginWidgetBase.h"

#include <QJsonObject>
#include <QString>

class QPushButton;

// First page of the first-run guidance, light look: one large button per
// identity of the school data; a click reports the identity.
class KIVWIDGETS_EXPORT IdentitySelectionWidget : public KivLoginWidgetBase
{
    Q_OBJECT

public:
    IdentitySelectionWidget(const QString &lang, const QJsonObject &object, QWidget *parent = nullptr);
    ~IdentitySelectionWidget() override;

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
    QString m_lang;
};
