#pragma once

#include "frames/viewframework/View/ViewBase.h"

#include <QUrl>

class KivWordWrapCheckBox;
class QHBoxLayout;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

// The standard message box of the view framework: a rich-text tip that may
// hold links, a "don't ask again" check box and two buttons that report the
// check box's state. Its style sheet is read in the background; the view is
// ready only once it is applied, so it is never shown unstyled.
class KIVWIDGETS_EXPORT MsgBoxWithCheckBoxView : public ViewBase {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 390;
    static constexpr int kDefaultHeight = 175;
    static constexpr int kDefaultCenterHeight = 92;

    explicit MsgBoxWithCheckBoxView(QWidget *parent = nullptr, int width = kDefaultWidth, int height = kDefaultHeight,
        int centerHeight = kDefaultCenterHeight);

    // The tip browser gets a fixed height of 3 * n and 20-pixel lines.
    void setTipTxt(const QString &text, int n);
    void setButtonText(const QString &text, bool left);
    // Gives the left (true) or the right button the default look.
    void setDefaultButton(bool left);
    void setDisplayCheckBox(bool display);
    void setDisplayLeftButton(bool display);
    void setCheckBoxTipText(const QString &text);
    bool isCheckBoxChecked() const;
    void setCheckBoxChecked(bool checked);

signals:
    void signalLeftButtonClicked(bool checkBoxChecked);
    void signalRightButtonClicked(bool checkBoxChecked);
    // For the host; the view never emits it.
    void signalCloseButtonClicked(bool checkBoxChecked);
    void signalAnchorClicked(const QUrl &url);

protected:
    void initStyle();

    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_rootWidget = nullptr;
    QVBoxLayout *m_rootLayout = nullptr;
    QHBoxLayout *m_centerLayout = nullptr;
    QWidget *m_centerRoot = nullptr;
    QTextBrowser *m_tipBrowser = nullptr;
    QHBoxLayout *m_bottomLayout = nullptr;
    QWidget *m_bottomRoot = nullptr;
    QHBoxLayout *m_checkBoxLayout = nullptr;
    QWidget *m_checkBoxRoot = nullptr;
    KivWordWrapCheckBox *m_checkBox = nullptr;
    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
    int m_width = kDefaultWidth;
};
