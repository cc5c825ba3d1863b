#pragma once

#include "frames/ICustomedTitleBar.h"

#include <QCursor>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Title bar of an optional icon, an optional title and an optional close
// button over a bottom line; the mask given at construction says which of
// them exist. 56 pixels high.
class KIVWIDGETS_EXPORT TitleBarView : public ICustomedTitleBar {
    Q_OBJECT

public:
    explicit TitleBarView(QWidget *parent = nullptr, int left = 24, int right = 24, int mask = 0xfffff);

    void setTitleText(const QString &text);
    void setVisibility(EnBtn btn, bool visible) override;
    using QWidget::setCursor;
    void setCursor(EnBtn btn, const QCursor &cursor);
    // -1 leaves that dimension as it is.
    void setSize(EnBtn btn, int width, int height);
    void setMargins(int left, int top, int right, int bottom);

protected:
    // Calls func with the element, when the bar has it.
    void operateOn(EnBtn btn, const std::function<void(QWidget *)> &func);
    bool isUseBtn(EnBtn btn) const;

private:
    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_barWidget = nullptr;
    QHBoxLayout *m_barLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QLabel *m_bottomLine = nullptr;
    int m_btnMask = 0;
};
