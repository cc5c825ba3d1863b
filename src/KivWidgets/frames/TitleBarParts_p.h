#pragma once

#include "frames/ICustomedTitleBar.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Building blocks shared by the ready-made title bars.
namespace TitleBarParts {

struct Row {
    QVBoxLayout *mainLayout = nullptr;
    QWidget *barWidget = nullptr;
    QHBoxLayout *barLayout = nullptr;
};

// Styled background, a vertical layout without spacing or margins on the bar,
// and in it the row widget whose layout has spacing 8 and the given side margins.
Row createRow(ICustomedTitleBar *bar, int left, int right);

// The title label "labelText", taking the row's free width.
QLabel *createTextLabel(QWidget *parent);

// Each click of the button is reported by the bar as btn with an int 0.
void reportClicks(QPushButton *button, ICustomedTitleBar *bar, ICustomedTitleBar::EnBtn btn);

// The 24 x 24 close button "closeBtn" with a pointing hand, reporting BtnClose.
QPushButton *createCloseButton(ICustomedTitleBar *bar, QWidget *parent);

// The one-pixel "bottomLine" under the row.
QLabel *createBottomLine(QWidget *parent);

} // namespace TitleBarParts
