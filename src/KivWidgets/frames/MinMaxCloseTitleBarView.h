#pragma once

#include "frames/ICustomedTitleBar.h"

class QHBoxLayout;
class QPushButton;

// Minimise, maximise and close buttons at the right edge. The bar only
// reports clicks; the host styles, checks or hides the buttons through the getters.
class KIVWIDGETS_EXPORT MinMaxCloseTitleBarView : public ICustomedTitleBar {
    Q_OBJECT

public:
    explicit MinMaxCloseTitleBarView(QWidget *parent = nullptr, int btnWidth = 24, int btnHeight = 24, int spacing = 4,
        int left = 24, int top = 0, int right = 24, int bottom = 0);

    QPushButton *getMinBtn() const;
    QPushButton *getMaxBtn() const;
    QPushButton *getCloseBtn() const;

private:
    QHBoxLayout *m_barLayout = nullptr;
    QPushButton *m_minBtn = nullptr;
    QPushButton *m_maxBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
