/*
 * Stores one path per button state; the shorter constructors delegate to the full one and differ
 * in which images they reuse.
 */
#include "ActionImages.h"

ActionImages::ActionImages(const QString &normal, const QString &hover, const QString &disabled, const QString &checked,
    const QString &checkedHover, const QString &checkedDisabled)
    : m_normal(normal), m_hover(hover), m_disabled(disabled), m_checkedDisabled(checkedDisabled), m_checked(checked),
      m_checkedHover(checkedHover)
{
}

ActionImages::ActionImages(const QString &normal, const QString &hover, const QString &disabled)
    : ActionImages(normal, hover, disabled, hover, hover, disabled)
{
}

// The third argument is the checked image here, but the disabled one in the three-argument form.
// Disabled states reuse normal and checked.
ActionImages::ActionImages(
    const QString &normal, const QString &hover, const QString &checked, const QString &checkedHover)
    : ActionImages(normal, hover, normal, checked, checkedHover, checked)
{
}

ActionImages::ActionImages(const QString &normal, const QString &hover)
    : ActionImages(normal, hover, normal, hover, hover, hover)
{
}
