#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class DeleteAgentConfirmDialog;
}

// Asks to confirm deleting an AI agent: an application-modal, frameless window
// with its own shadowed background. It hides itself on every answer and does not
// delete itself; a system close hides it and answers nothing.
class KIVWIDGETS_EXPORT DeleteAgentConfirmDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kContentWidth = 392;
    static constexpr int kMinTotalHeight = 298;
    static constexpr int kShadowLeft = 56;
    static constexpr int kShadowTop = 48;
    static constexpr int kShadowRight = 56;
    static constexpr int kShadowBottom = 64;
    static constexpr int kSliceLeft = 73;
    static constexpr int kSliceTop = 65;
    static constexpr int kSliceRight = 73;
    static constexpr int kSliceBottom = 81;
    static constexpr int kContentPaddingH = 24;
    static constexpr int kTitleBarPaddingV = 16;
    static constexpr int kContentPaddingV = 16;
    static constexpr int kButtonBarPaddingV = 16;
    static constexpr int kButtonSpacing = 12;
    static constexpr int kButtonPaddingH = 16;
    static constexpr int kMinButtonWidth = 80;
    static constexpr int kCloseBtnSize = 24;
    static constexpr int kCornerRadius = 16;
    static constexpr int kBorderWidth = 1;

    explicit DeleteAgentConfirmDialog(QWidget *parent = nullptr);
    ~DeleteAgentConfirmDialog() override;

    // Centred over owner (the primary screen's area without one), kept inside
    // that screen's available area.
    void showCentered(QWidget *owner);

signals:
    void confirmed();
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::DeleteAgentConfirmDialog> m_ui;
    QPixmap m_background;
};
