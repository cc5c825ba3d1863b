#pragma once

#include "frames/ICustomedTitleBar.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Title bar of a title, an optional caller widget after it and a close
// button, over a bottom line. 156 pixels high.
class KIVWIDGETS_EXPORT PublicClassTitleBarView : public ICustomedTitleBar {
    Q_OBJECT

public:
    explicit PublicClassTitleBarView(
        QWidget *parent = nullptr, int left = 24, int right = 24, QWidget *extra = nullptr);

    void setTitleText(const QString &text);
    void setMargins(int left, int top, int right, int bottom);
    void setVisibility(EnBtn btn, bool visible) override;

private:
    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_barWidget = nullptr;
    QHBoxLayout *m_barLayout = nullptr;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QLabel *m_bottomLine = nullptr;
};
