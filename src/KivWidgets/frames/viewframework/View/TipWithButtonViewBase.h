#pragma once

#include "frames/viewframework/View/ViewBase.h"

class QLabel;
class QPushButton;

// Two buttons and two labels for two-button tip views; derived views lay
// them out. The button named left reports signalRightBtnClicked and the one
// named right signalLeftBtnClicked, as hosts have always connected them.
class KIVWIDGETS_EXPORT TipWithButtonViewBase : public ViewBase {
    Q_OBJECT
public:
    explicit TipWithButtonViewBase(QWidget *parent = nullptr);

    void setButtonText(const QString &text, bool left);
    void setDisplayLeftButton(bool display);
    // The int is kept for callers; it has no effect.
    void setTitleTxt(const QString &text, int = 0);
    void setDescTxt(const QString &text, int = 0);

signals:
    void signalRightBtnClicked();
    void signalLeftBtnClicked();

protected:
    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
};
