#pragma once

#include "kivwidgets_global.h"

#include <QSize>
#include <QWidget>

class QPushButton;

// A title on the left and a close button on the right, in the dark
// (classroom) or the light look, with rounded top corners. The bar only
// reports the close button; closing is up to its owner.
class KIVWIDGETS_EXPORT KivTitleBar : public QWidget {
    Q_OBJECT

public:
    KivTitleBar(QWidget *parent, int height, int radius, const QSize &closeBtnSize, const QString &title, bool dark);

    QPushButton *getCloseBtn() const;
    // Shows the close button released again, e.g. after a pop-up opened from it closed.
    void setCloseBtnDown();

signals:
    void signalCloseBtnClick();

private:
    void initUiStyle();

    QPushButton *m_closeBtn = nullptr;
    int m_radius = 0;
    bool m_dark = false;
};
