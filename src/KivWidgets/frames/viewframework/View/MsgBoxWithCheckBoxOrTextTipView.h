#pragma once

#include "frames/viewframework/View/MsgBoxWithCheckBoxView.h"

class QLabel;

// The message box with a wrapped text in the bottom row instead of the check box.
class KIVWIDGETS_EXPORT MsgBoxWithCheckBoxOrTextTipView : public MsgBoxWithCheckBoxView {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 352;
    static constexpr int kDefaultHeight = 148;

    explicit MsgBoxWithCheckBoxOrTextTipView(QWidget *parent = nullptr, int width = kDefaultWidth,
        int height = kDefaultHeight, int centerHeight = kDefaultCenterHeight);

    void setLeftBottomLabelTxt(const QString &text);

protected:
    QLabel *m_leftBottomLabel = nullptr;
};
