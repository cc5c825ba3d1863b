/*
 * Builds the page in code as a column of activity info, course area and share panel, and passes QR
 * code and loading calls on to the panel. The host owns the outer size: this view tracks how much
 * a second name line adds, signals when that amount changes, and hands it back from
 * setCourseListHintHeight. Course entries go into a model as opaque variants, which the delegate
 * made by the caller's factory has to understand.
 */
#include "LMSAfterCreateTipSharingView.h"

#include "CommonViewUtils.h"
#include "KivBaseUtils.h"
#include "KivListView.h"
#include "KivLogging_p.h"
#include "KivUtils.h"

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

LMSAfterCreateTipSharingView::LMSAfterCreateTipSharingView(QWidget *parent, DelegateFactory delegateFactory)
    : ViewBase(parent)
{
    QHBoxLayout *rootLayout = CommonViewUtils::createHLayoutFunc(this, 0, 0, 0, 0, 0);
    m_bottomRoot
        = CommonViewUtils::createWidgetFunc(this, QStringLiteral("centerBottomRootWidget"), 0, 0, 24, 0, 24, 32);
    rootLayout->addWidget(m_bottomRoot);
    m_bottomLayout = CommonViewUtils::createVLayoutFunc(m_bottomRoot, 20, 0, 20, 0, 0);
    m_activityInfo = CommonViewUtils::createWidgetFunc(
        m_bottomRoot, QStringLiteral("centerBottomActivityInfoWidget"), 0, kInfoHeight, 0, 0, 0, 0);
    QVBoxLayout *infoLayout = CommonViewUtils::createVLayoutFunc(m_activityInfo, 10, 8, 0, 8, 8);
    m_nameLine1 = CommonViewUtils::createLabelFunc(
        m_activityInfo, QStringLiteral("activityNameLabel"), 0, kNameLineHeight, false, QString());
    m_nameLine2 = CommonViewUtils::createLabelFunc(
        m_activityInfo, QStringLiteral("activityNameLabel"), 0, kNameLineHeight, false, QString());
    m_descLabel = CommonViewUtils::createLabelFunc(
        m_activityInfo, QStringLiteral("activityDescLabel"), 0, 20, false, QString());
    infoLayout->addWidget(m_nameLine1);
    infoLayout->addWidget(m_nameLine2);
    infoLayout->addWidget(m_descLabel);

    m_courseArea = CommonViewUtils::createScrollArea(m_bottomRoot, QStringLiteral("scrollArea"), 0, 0, 0, 0, 0, 0);
    m_courseAreaLayout = CommonViewUtils::createVLayoutFunc(m_courseArea, 0, 0, 0, 0, 0);
    QWidget *content
        = CommonViewUtils::createWidgetFunc(m_courseArea, QStringLiteral("scollAreaWidget"), 0, 0, 0, 0, 0, 0);
    QVBoxLayout *contentLayout = CommonViewUtils::createVLayoutFunc(content, 0, 0, 0, 0, 0);
    m_courseList = CommonViewUtils::createListViewFunc(content, QStringLiteral("courseListView"), 0, 0, 0, 0, 0, 0);
    contentLayout->addWidget(m_courseList);
    m_courseArea->setWidget(content);
    m_courseAreaLayout->addWidget(content);

    m_sharePanel = new LMSShareActivityView(m_bottomRoot);
    m_bottomLayout->addWidget(m_activityInfo);
    m_bottomLayout->addWidget(m_courseArea);
    m_bottomLayout->addWidget(m_sharePanel);

    m_courseModel = new QStandardItemModel(this);
    // The factory receives the list, so the list has to exist by now. Without a factory
    // m_courseDelegate stays null, and getCourseListDelegate returns null.
    if (delegateFactory)
        m_courseDelegate = delegateFactory(m_courseList);
    else
        qCWarning(lcKivClassroom)
            << "LMSAfterCreateTipSharingView: no course delegate factory, the list keeps its own delegate";
    m_courseList->setModel(m_courseModel);
    if (m_courseDelegate)
        m_courseList->setItemDelegate(m_courseDelegate);

    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    m_sharePanel->setAttribute(Qt::WA_StyledBackground);
    m_nameLine2->hide();
    CommonViewUtils::showScrollBarWhenEnter(m_courseList);

    connect(m_sharePanel, &LMSShareActivityView::signalClicked, this, &LMSAfterCreateTipSharingView::signalClicked);

    // Completed last, so whoever waits on the future finds all child widgets built. The check
    // keeps a finished deferred from being completed twice.
    if (!m_uiInitializedDeferred.future().isFinished())
        m_uiInitializedDeferred.complete();
}

LMSAfterCreateTipSharingView::~LMSAfterCreateTipSharingView() = default;

void LMSAfterCreateTipSharingView::setCenterSize(const QSize &size)
{
    setFixedSize(size);
}

void LMSAfterCreateTipSharingView::setActivityNameText(const QString &name)
{
    const int width = m_bizType == kNarrowBizType ? kNarrowNameWidth : kNameWidth;
    const QFont font = m_nameLine1->font();
    // The name is split into at most two lines at the width for the current biz type. An empty
    // result falls back to the raw name below.
    QStringList lines = KivUtils::elideTextToXLines(name, 2, width, font);
    m_nameLine1->setText(lines.isEmpty() ? name : lines.first());
    m_descLabel->setToolTip(name);
    m_nameLine2->setToolTip(name);
    const int oldExtraHeight = m_nameExtraHeight;
    if (lines.size() < 2) {
        m_nameExtraHeight = 0;
        m_nameLine2->hide();
    } else {
        // What is left after the first line is joined again and elided to the pixel width, so the
        // second label holds a single line.
        lines.removeFirst();
        m_nameLine2->setText(KivBaseUtils::elidedTextToPixelLength(font, lines.join(QString()), width).first);
        m_nameExtraHeight = kNameLineHeight;
        m_nameLine2->show();
    }
    // 48 for a one-line name, 48 + 24 = 72 for two lines.
    m_activityInfo->setFixedHeight(kInfoHeight + m_nameExtraHeight);
    // Sent after the new height is in place, and only if the extra height changed: going from a
    // one-line to a two-line name emits, replacing one two-line name with another does not.
    if (m_nameExtraHeight != oldExtraHeight)
        emit signalNeedCalcOuterSize();
}

void LMSAfterCreateTipSharingView::setActivityDescText(const QString &text)
{
    m_descLabel->setText(text);
}

void LMSAfterCreateTipSharingView::setDispalyCourseSelectWidget(bool show)
{
    m_courseArea->setVisible(show);
    if (!show)
        m_bottomLayout->setSpacing(20);
}

int LMSAfterCreateTipSharingView::setCourseListHintHeight(int height)
{
    // The course area's own height is not part of the result, since the caller chose it. With a
    // two-line name and no extra height in the share panel, the result is 24.
    m_courseArea->setFixedHeight(height);
    // From 128 up the list gets a bottom margin of 14; a later, smaller height leaves that margin
    // as it is.
    if (height >= kCourseListThreshold)
        m_courseAreaLayout->setContentsMargins(0, 0, 0, kCourseListBottomMargin);
    return m_sharePanel->getExtraHeight() + m_nameExtraHeight;
}

int LMSAfterCreateTipSharingView::getShareActivityDeltaHeight() const
{
    // Measured from the panel's present height, so it depends on layout having run: a panel 200
    // high gives 38, one lower than 162 gives a negative number.
    return m_sharePanel->height() - kShareBaseHeight;
}

void LMSAfterCreateTipSharingView::setQrcodePixmapPic(const QPixmap &pixmap, bool left)
{
    m_sharePanel->setQrcodePixmapPic(pixmap, left);
}

void LMSAfterCreateTipSharingView::setQrcodePixmapPic(const QImage &image, bool left)
{
    m_sharePanel->setQrcodePixmapPic(image, left);
}

void LMSAfterCreateTipSharingView::setQrcodePixmapPic(const QByteArray &svg, bool left)
{
    m_sharePanel->setQrcodePixmapPic(svg, left);
}

void LMSAfterCreateTipSharingView::showQRCodeCard(bool visible, bool left)
{
    m_sharePanel->showQRCodeCard(visible, left);
}

void LMSAfterCreateTipSharingView::showSharingControlLoading(bool loading)
{
    if (loading)
        m_sharePanel->startLoading(QString());
    else
        m_sharePanel->stopLoading();
}

void LMSAfterCreateTipSharingView::setCourseListData(const QVector<QVariant> &list)
{
    // Clearing deletes the old items, which the model owns. The first row is made current once all
    // entries are in; an empty list leaves no current row.
    m_courseModel->clear();
    for (const QVariant &entry : list)
        appendCourseListData(entry);
    if (!list.isEmpty())
        m_courseList->setCurrentIndex(m_courseModel->index(0, 0));
}

void LMSAfterCreateTipSharingView::appendCourseListData(const QVariant &entry)
{
    // The whole entry is stored under DisplayRole, so that is where the delegate must read it. The
    // model takes ownership of the item, and the current row is not touched.
    auto *item = new QStandardItem;
    item->setData(entry, Qt::DisplayRole);
    m_courseModel->appendRow(item);
}
