#pragma once

#include <QString>

// Style sheets of one look of the client. The classroom look is the one
// instance built in; a derived factory can supply another look.
class StyleSheetFactory
{
public:
    enum Kind {
        kFrame = 0,
        kButton = 1,
        kTitleLabel = 2,
        kCheckBox = 3,
    };

    static StyleSheetFactory *classroomStyleSheetInstance();

    virtual ~StyleSheetFactory() = default;

    // The sheet for a whole panel of this look.
    QString defaultStyleSheet() const { return styleSheet(kFrame); }
    // The sheet for one kind of control; an unknown kind gives an empty sheet.
    virtual QString styleSheet(int kind) const;

protected:
    StyleSheetFactory() = default;
};
