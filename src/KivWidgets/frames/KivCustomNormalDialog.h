#pragma once

#include "kivwidgets_global.h"

#include "frames/ICustomedTitleBar.h"

#include <QDialog>
#include <QList>
#include <QMargins>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

// The library's standard dialog frame: a white frameless dialog moved by its
// top 50 pixels, with a title part of one of ten types above one centre
// widget. The close button closes the dialog, only the centre widget, or just
// reports closeBtnClicked, as the caller chose.
class KIVWIDGETS_EXPORT KivCustomNormalDialog : public QDialog {
    Q_OBJECT

public:
    enum Type {
        TitleType1 = 0, // title row under a button row; optional maximise button
        TitleType2, // centred title, close button, split line
        TitleType3, // title left, close button right
        TitleType4, // no title, a floating close button in the top right corner
        TitleType5, // go-back button, clickable title, close button
        TitleType6, // title and sub-title, optional maximise button, split line
        TitleType7, // as TitleType3 with wider margins
        TitleType8, // dark title row
        TitleType9, // white title row 56 pixels high
        CustomedTitle, // a title bar the caller supplies
    };

    explicit KivCustomNormalDialog(
        QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(), ICustomedTitleBar *bar = nullptr);
    KivCustomNormalDialog(Type type, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
        ICustomedTitleBar *bar = nullptr, bool maxButton = false);
    // The resizable variant: resizable at the edges, and a maximise button
    // (types TitleType1 and TitleType6) that follows the window state.
    KivCustomNormalDialog(bool resizable, Type type, QWidget *parent = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags(), ICustomedTitleBar *bar = nullptr);
    ~KivCustomNormalDialog() override;

    // With dialogHandlesClose false the close button closes only the widget;
    // the dialog closes once any centre widget is destroyed.
    void setCenterWidget(QWidget *widget, bool dialogHandlesClose = true);
    void setTitleText(const QString &text);
    void setSubTitleText(const QString &text);
    void setTitleTextStyle(const QString &styleName);
    void setTitleTextFontSize(int size);
    // True: the close button only emits closeBtnClicked.
    void setSendCloseStatus(bool send);
    void setTitleCloseButtonVisible(bool visible);
    void setTitleVisible(bool visible);
    void setTitleWidgetVisible(bool visible);
    void setTitleTextLeftSpacing(int width);
    void setTileFixHeight(int height);
    void setTitleLabelHeight(int height);
    void setCurrentFixSize(int w, int h);
    void setCurrentMinSize(int w, int h);
    void setCurrentMargin(const QMargins &margins);
    void setCurrentTitleMargin(const QMargins &margins);
    void setGoBackBtnHide(bool hide);
    void setGoBackBtnDisable(bool disable);
    void setCloseBtnDisable(bool disable);
    void setTitleCanClicked(bool canClick);
    QPushButton *getTitle5() const;
    QHBoxLayout *titleBarLayout5() const;
    QWidget *titleBarWidget() const;

signals:
    void closeBtnClicked();
    void signal_goBackClicked();
    void signal_titleClicked();
    void sigCloseByCloseBtn();
    void dialogMaximized(bool isMaximized);

public slots:
    void onAcceptBtnClicked();
    // Ends with 2, not QDialog::Rejected.
    void onRejectBtnClicked();

private slots:
    void onClickedMinButton();
    void onClickedMaxButton();
    void onClickedCloseButton();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    void initUi(bool maxButton, ICustomedTitleBar *bar);
    void initTitleType1(bool maxButton);
    void initTitleType2();
    void initTitleType3();
    void initTitleType4();
    void initTitleType5();
    void initTitleType6(bool maxButton);
    void initTitleType7();
    void initTitleType8();
    void initTitleType9();
    void initCustomedTitlebar(ICustomedTitleBar *bar);

private:
    KivCustomNormalDialog(
        Type type, QWidget *parent, Qt::WindowFlags flags, ICustomedTitleBar *bar, bool maxButton, bool resizable);

    QToolButton *createCloseButton(QWidget *parent, const QString &styleName);
    QToolButton *createMaxButton(QWidget *parent);
    // The named title style, or the style sheet when one is given; fontSize 0 keeps the style's.
    QLabel *createTitleLabel(QWidget *parent, int fontSize, const QString &styleSheet = QString());
    // The title bar of types TitleType3 and TitleType7.
    void initLeftTitleRow(const QMargins &margins, QSizePolicy::Policy verticalPolicy);
    void placeFloatingCloseButton();

    QVBoxLayout *m_mainLayout = nullptr;
    QPointer<QWidget> m_centerWidget;
    QWidget *m_titleBarWidget = nullptr;
    QHBoxLayout *m_titleBarLayout = nullptr;
    QVBoxLayout *m_titleVLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QPushButton *m_titleButton = nullptr;
    QPushButton *m_goBackButton = nullptr;
    QToolButton *m_maxButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    QWidget *m_titleRowWidget = nullptr;
    QSpacerItem *m_titleLeftSpacer = nullptr;
    QSpacerItem *m_goBackSpacer = nullptr;
    Type m_type = TitleType1;
    bool m_dialogHandlesClose = true;
    QPointer<ICustomedTitleBar> m_customedTitleBar;
    bool m_sendCloseStatus = false;
    bool m_resizable = false;
    QList<QMetaObject::Connection> m_centerWidgetConnections;
};
