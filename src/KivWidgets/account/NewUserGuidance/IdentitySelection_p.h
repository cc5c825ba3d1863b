#pragma once

#include "kivwidgets_global.h"

#include <QJsonObject>
#include <QString>

#include <functional>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace Guidance {

// The sizes and sheets one look gives an identity button; scale 1 for the
// light look.
struct IdentityButtonLook {
    double scale = 1.0;
    int height = 82;
    QString outerStyle;
    QString nameStyle;
    QString descriptionStyle;
};

KIVWIDGETS_AUTOTEST_EXPORT IdentityButtonLook lightIdentityLook();
KIVWIDGETS_AUTOTEST_EXPORT IdentityButtonLook darkIdentityLook(double scale);

// The icon rule of an identity button. An address that could end the rule
// (quotes, parentheses, backslashes, white space, control characters) is
// written quoted and escaped.
KIVWIDGETS_AUTOTEST_EXPORT QString identityIconStyle(const QString &address);

// Builds the button of one identity on holder, the widget the page's column
// is laid out on (moving it there later would polish it and its parts
// again); a click on any of its parts calls onClick.
KIVWIDGETS_AUTOTEST_EXPORT QPushButton *buildIdentityButton(QWidget *holder, const IdentityButtonLook &look,
    const QString &name, const QString &description, int identityId, const QString &iconAddress,
    const std::function<void(qulonglong)> &onClick);

using IdentityButtonFactory = std::function<QPushButton *(
    const QString &name, const QString &description, const int &identityId, const QString &iconAddress)>;

// Reads the identities, adds a button and the spacing per identity to the
// column and starts the icon downloads of http(s) addresses, each a child
// of the page.
void addIdentityButtons(QWidget *page, QVBoxLayout *column, const QJsonObject &object, const QString &lang, int spacing,
    int iconSide, const IdentityButtonFactory &create);

} // namespace Guidance
