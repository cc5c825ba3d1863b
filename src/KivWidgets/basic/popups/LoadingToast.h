#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

namespace Ui {
class LoadingToast;
}

// A small white frameless window showing an operation's state beside a
// message: a progress ring while loading, then a success or failure picture.
// Its width follows the text between fixed bounds, its height the text lines.
class KIVWIDGETS_EXPORT LoadingToast : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingToast(QWidget *parent = nullptr);
    ~LoadingToast() override;

    void setToastText(const QString &text);
    // Loading shows the ring from 0; otherwise the success or the failure picture.
    void setSuccessOrLoading(bool success, bool loading);
    // A fraction, 1.0 being the full ring.
    void setProgress(float progress);
    // Modal: blocks the parent's window while shown. Not modal: detached from the parent.
    void setModality(bool modal);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void makeFrameless();

    Ui::LoadingToast *ui;
};

namespace LoadingToastSizing {

constexpr int kIconWidth = 32;
constexpr int kIconGap = 12;
constexpr int kSideMargin = 16;
constexpr int kVerticalMargin = 16;
constexpr int kMinimumToastWidth = 240;
constexpr int kMaximumToastWidth = 280;
constexpr int kLineHeight = 22;

KIVWIDGETS_AUTOTEST_EXPORT int textPixelWidthToUIPixelWidth(int w);
KIVWIDGETS_AUTOTEST_EXPORT int oneLineMaxTextPixelWidth();
KIVWIDGETS_AUTOTEST_EXPORT int textPixelWidthToLinesCount(int w);
KIVWIDGETS_AUTOTEST_EXPORT int textPixelWithToWholeWidth(int w);

} // namespace LoadingToastSizing
