#pragma once

#include <QMenu>

// The client's styled pop-up menu. exec() is QMenu's: it shows the menu at a
// global point, runs a local loop and returns once the menu has closed, after
// the chosen action has been triggered.
class KivMenuEx : public QMenu
{
    Q_OBJECT
public:
    // dark selects the classroom look; false gives the light one.
    explicit KivMenuEx(bool dark, QWidget *parent = nullptr);

    bool isDark() const { return m_dark; }

private:
    bool m_dark;
};
