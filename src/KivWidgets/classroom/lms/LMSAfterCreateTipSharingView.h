#pragma once

#include "kivwidgets_global.h"

#include "LMSShareActivityView.h"
#include "frames/viewframework/View/ViewBase.h"

#include <QSize>
#include <QVector>

#include <functional>

class KivListView;
class QLabel;
class QListView;
class QScrollArea;
class QStandardItemModel;
class QStyledItemDelegate;
class QVBoxLayout;

// Shown right after an LMS activity was created: its name (one or two lines)
// and description, an optional list of courses, and the share panel.
class KIVWIDGETS_EXPORT LMSAfterCreateTipSharingView : public ViewBase
{
    Q_OBJECT

public:
    using DelegateFactory = std::function<QStyledItemDelegate *(QListView *)>;

    static constexpr int kTitleBarHeight = 56;
    // Outer sizes less the title bar, for hosts that size the dialog.
    static constexpr QSize kCompactCenterSize { 544, 262 };
    static constexpr QSize kCourseCenterSize { 544, 410 };
    static constexpr int kFurtherHeight = 56;
    static constexpr int kCourseListThreshold = 128;
    static constexpr int kCourseListBottomMargin = 14;
    static constexpr int kNameWidth = 490;
    static constexpr int kNarrowNameWidth = 335;
    static constexpr int kNarrowBizType = 10;
    static constexpr int kNameLineHeight = 24;
    static constexpr int kInfoHeight = 48;
    static constexpr int kShareBaseHeight = 162;

    // The factory makes the course rows' delegate; without one the list keeps
    // its default delegate.
    LMSAfterCreateTipSharingView(QWidget *parent, DelegateFactory delegateFactory);
    ~LMSAfterCreateTipSharingView() override;

    // 10 narrows the name lines from the next name on.
    void setBizType(int type) { m_bizType = type; }
    void setCenterSize(const QSize &size);
    void setActivityNameText(const QString &name);
    void setActivityDescText(const QString &text);
    void setDispalyCourseSelectWidget(bool show);
    // Fixes the course area's height; returns the height the host adds.
    int setCourseListHintHeight(int height);
    int getShareActivityDeltaHeight() const;
    void setQrcodePixmapPic(const QPixmap &pixmap, bool left);
    void setQrcodePixmapPic(const QImage &image, bool left);
    void setQrcodePixmapPic(const QByteArray &svg, bool left);
    void showQRCodeCard(bool visible, bool left);
    void showSharingControlLoading(bool loading);
    void setCourseListData(const QVector<QVariant> &list);
    void appendCourseListData(const QVariant &entry);
    int getTitleBarHeight() const { return m_titleBarHeight; }
    QStyledItemDelegate *getCourseListDelegate() const { return m_courseDelegate; }

signals:
    void signalClicked(LMSShareActivityView::EnEvent from);
    void signalNeedCalcOuterSize();

private:
    QWidget *m_bottomRoot = nullptr;
    QVBoxLayout *m_bottomLayout = nullptr;
    QWidget *m_activityInfo = nullptr;
    QLabel *m_nameLine1 = nullptr;
    QLabel *m_nameLine2 = nullptr;
    QLabel *m_descLabel = nullptr;
    QScrollArea *m_courseArea = nullptr;
    QVBoxLayout *m_courseAreaLayout = nullptr;
    KivListView *m_courseList = nullptr;
    QStandardItemModel *m_courseModel = nullptr;
    QStyledItemDelegate *m_courseDelegate = nullptr;
    LMSShareActivityView *m_sharePanel = nullptr;
    int m_titleBarHeight = kTitleBarHeight;
    int m_bizType = 0;
    // 0 with a one-line name, a line's height with two.
    int m_nameExtraHeight = 0;
};
