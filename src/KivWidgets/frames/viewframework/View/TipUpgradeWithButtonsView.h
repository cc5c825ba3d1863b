#pragma once

#include "frames/viewframework/View/TipWithButtonViewBase.h"

class QHBoxLayout;
class QVBoxLayout;
class VerticalIconTipView;

// A fixed-size offer in the lower part of its area: title, detail text, three
// feature tiles and two stacked buttons (setButtonText with true for the
// upper, false for the lower). Ready as soon as it is built.
class KIVWIDGETS_EXPORT TipUpgradeWithButtonsView : public TipWithButtonViewBase {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 392;
    static constexpr int kDefaultHeight = 608;
    static constexpr int kDefaultBottomHeight = 500;

    explicit TipUpgradeWithButtonsView(QWidget *parent = nullptr, int width = kDefaultWidth,
        int height = kDefaultHeight, int bottomHeight = kDefaultBottomHeight);

    void setCenterLeftTip(const QString &text);
    void setCenterMiddleTip(const QString &text);
    // The third tile, at the right.
    void setCenterBottomTip(const QString &text);

protected:
    void initStyle();

    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_bottomRootWidget = nullptr;
    QVBoxLayout *m_bottomRootLayout = nullptr;
    QWidget *m_bottomCenterWidget = nullptr;
    QHBoxLayout *m_bottomCenterLayout = nullptr;
    VerticalIconTipView *m_leftIconView = nullptr;
    VerticalIconTipView *m_middleIconView = nullptr;
    VerticalIconTipView *m_rightIconView = nullptr;
    QWidget *m_bottomBottomWidget = nullptr;
    QVBoxLayout *m_bottomBottomLayout = nullptr;
};
