#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

class QScreen;

namespace Ui {
class KivSingleBtnTipDialog;
}

// Frameless, window-modal tip in the dark look: a title, a body that scrolls
// when it is too tall for the screen, a close cross and one "I know" button.
// It presents itself over its owner's window, checks a moment later that it
// really became visible and, if it could not, closes and emits showFailed.
// It deletes itself when it closes.
class KIVWIDGETS_EXPORT KivSingleBtnTipDialog : public QWidget
{
    Q_OBJECT

public:
    explicit KivSingleBtnTipDialog(QWidget *parent = nullptr);
    ~KivSingleBtnTipDialog() override;

    void setTitle(const QString &title);
    void setContent(const QString &content);
    // Shows the dialog for owner (null allowed), or raises it when visible.
    void showDialog(QWidget *owner);

signals:
    void closed();
    void showFailed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onCloseClicked();

private:
    static constexpr int kWindowWidth = 495;
    static constexpr int kShadowLeft = 60;
    static constexpr int kShadowTop = 48;
    static constexpr int kShadowRight = 60;
    static constexpr int kShadowBottom = 72;
    static constexpr int kContentWidth = 375;
    static constexpr int kCornerRadius = 24;
    static constexpr int kSliceLeft = 85;
    static constexpr int kSliceTop = 73;
    static constexpr int kSliceRight = 85;
    static constexpr int kSliceBottom = 97;
    static constexpr int kHPad = 14;
    static constexpr int kPadTop = 12;
    static constexpr int kHeaderHeight = 40;
    static constexpr int kGapTitleBody = 12;
    static constexpr int kGapBodyBtn = 36;
    static constexpr int kBodyHPad = 10;
    static constexpr int kScreenMargin = 24;
    static constexpr int kMinimumBodyHeight = 24;
    static constexpr int kBtnHeight = 48;
    static constexpr int kBtnPadH = 39;
    static constexpr int kBtnRadius = 24;
    static constexpr int kPadBottom = 24;
    static constexpr int kCloseBtnSize = 40;

    void updateButtonSize();
    void updateDialogLayout(QScreen *screen);
    int measureBodyHeight(int textWidth) const;
    bool ensureNativeWindowInitialized();
    QWidget *resolveOwnerWindow(QWidget *owner) const;
    QScreen *resolveTargetScreen(QWidget *ownerWindow) const;
    void applyOwnerAndScreen(QWidget *ownerWindow, QScreen *screen);
    void positionOnScreen(QWidget *ownerWindow, QScreen *screen);
    void schedulePresentationCheck(int generation, bool retryAllowed);
    bool hasValidPresentation() const;

    std::unique_ptr<Ui::KivSingleBtnTipDialog> m_ui;
    QPixmap m_background;
    bool m_nativeWindowReady = false;
    bool m_closing = false;
    int m_generation = 0;
    QPointer<QWidget> m_ownerWindow;
    QRect m_targetAvailableGeometry;
};

// One body measurement laid out against a window height limit.
struct KivTipDialogLayout {
    int naturalBodyHeight = 0;
    int bodyViewportHeight = 0;
    int windowHeight = 0;
    bool scrollRequired = false;
};

// The window height limit for a screen of that available height: the screen
// less a margin above and below, never below the dialog's least height.
KIVWIDGETS_AUTOTEST_EXPORT int kivTipDialogHeightLimit(int availableHeight);
// The body's viewport is at least leastViewportHeight (or the whole body when
// it is shorter), even where that makes the window taller than the limit.
KIVWIDGETS_AUTOTEST_EXPORT KivTipDialogLayout kivTipDialogLayout(
    int measuredBodyHeight, int heightLimit, int leastViewportHeight);
