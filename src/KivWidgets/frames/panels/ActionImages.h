#pragma once

#include "kivwidgets_global.h"

#include <QString>

// The images of a tool button, one resource path per state. The shorter
// constructors fill the checked and disabled states from what they get.
class KIVWIDGETS_EXPORT ActionImages {
public:
    ActionImages() = default;
    ActionImages(const QString &normal, const QString &hover, const QString &disabled, const QString &checked,
        const QString &checkedHover, const QString &checkedDisabled);
    ActionImages(const QString &normal, const QString &hover, const QString &disabled);
    ActionImages(const QString &normal, const QString &hover, const QString &checked, const QString &checkedHover);
    ActionImages(const QString &normal, const QString &hover);

    QString normal() const { return m_normal; }
    QString hover() const { return m_hover; }
    QString disabled() const { return m_disabled; }
    QString checkedDisabled() const { return m_checkedDisabled; }
    QString checked() const { return m_checked; }
    QString checkedHover() const { return m_checkedHover; }

private:
    QString m_normal;
    QString m_hover;
    QString m_disabled;
    QString m_checkedDisabled;
    QString m_checked;
    QString m_checkedHover;
};
