#include "LMSShareActivityView.h"

#include "LMSShareQRCodeTipCard.h"
#include "basic/TrId.h"
#include "basic/labels/IconTextView.h"
#include "frames/viewframework/View/TextLoadingView.h"

#include "CommonViewUtils.h"
#include "CustomedEventFilter.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

LMSShareActivityView::LMSShareActivityView(QWidget *parent) : WithILoadingWidget(parent)
{
    QHBoxLayout *rowLayout = CommonViewUtils::createHLayoutFunc(this, 16, 16, 12, 24, 12);
    m_leftCard = new LMSShareQRCodeTipCard(
        this, trId("ID_LMS_Share_SupportCommitHomework"), trId("ID_LMS_Share_CopyXiaoChengXu"));
    CommonViewUtils::setNameSizeFunc(m_leftCard, QStringLiteral("leftRoot"), kCardWidth, 0);
    m_centerCard = new LMSShareQRCodeTipCard(this, QString(), trId("ID_LMS_Share_CopyQrCode"));
    CommonViewUtils::setNameSizeFunc(m_centerCard, QStringLiteral("centerRoot"), kCardWidth, 0);
    m_spliter = CommonViewUtils::createLabelFunc(this, QStringLiteral("verticalSpliter"), 1, 176, false, QString());
    m_rightRoot = CommonViewUtils::createWidgetFunc(this, QStringLiteral("rightRoot"), 0, 0, 0, 30, 0, 0);
    QVBoxLayout *rightLayout = CommonViewUtils::createVLayoutFunc(m_rightRoot, 10, 0, 0, 0, 0);
    m_shareAction = new HorizontalIconTextView(m_rightRoot);
    CommonViewUtils::setNameSizeFunc(m_shareAction, QStringLiteral("rightTopLabelTxt"), 0, 36);
    m_shareAction->setText(trId("ID_ShareToTemBrix"));
    m_copyLinkAction = new HorizontalIconTextView(m_rightRoot);
    CommonViewUtils::setNameSizeFunc(m_copyLinkAction, QStringLiteral("rightBottomLabelTxt"), 0, 36);
    m_copyLinkAction->setText(trId("ID_copylink"));

    rowLayout->addWidget(m_leftCard);
    rowLayout->addWidget(m_centerCard);
    rowLayout->addWidget(m_spliter);
    rowLayout->addWidget(m_rightRoot);
    rightLayout->addSpacing(10);
    rightLayout->addWidget(m_shareAction);
    rightLayout->addWidget(m_copyLinkAction);
    rightLayout->addStretch();

    auto *overlay = new TextLoadingView(this);
    m_loadingView = overlay;
    overlay->stopLoading();
    overlay->startLoading(QString());

    new CustomedEventFilter(
        this,
        [this](QObject *, QEvent *) {
            if (m_loadingView) {
                m_loadingView->move(0, 0);
                m_loadingView->setFixedSize(size());
            }
            return false;
        },
        { QEvent::Resize, QEvent::Move }, this);

    connect(
        m_leftCard, &LMSShareQRCodeTipCard::signalBtnClicked, this, [this] { emit signalClicked(CopyMiniProgram); });
    connect(m_centerCard, &LMSShareQRCodeTipCard::signalBtnClicked, this, [this] { emit signalClicked(CopyQrCode); });
    new LeftButtonPressEventFilter(
        m_shareAction,
        [this](QObject *, QEvent *) {
            emit signalClicked(ShareToTemBrix);
            return false;
        },
        this);
    new LeftButtonPressEventFilter(
        m_copyLinkAction,
        [this](QObject *, QEvent *) {
            emit signalClicked(CopyLink);
            return false;
        },
        this);
    for (HorizontalIconTextView *action : { m_shareAction, m_copyLinkAction }) {
        new MoveInOutEventFilter(
            action,
            [action](QObject *, QEvent *event) {
                if (event->type() == QEvent::HoverEnter || event->type() == QEvent::Enter) {
                    CommonViewUtils::setCursorWhenHover(action);
                    action->style()->unpolish(action);
                    action->style()->polish(action);
                }
                return false;
            },
            action);
    }
}

LMSShareActivityView::~LMSShareActivityView() = default;

void LMSShareActivityView::setQrcodePixmapPic(const QPixmap &pixmap, bool left)
{
    card(left)->setQrcodePixmapPic(pixmap);
}

void LMSShareActivityView::setQrcodePixmapPic(const QImage &image, bool left)
{
    card(left)->setQrcodePixmapPic(image);
}

void LMSShareActivityView::setQrcodePixmapPic(const QByteArray &svg, bool left)
{
    card(left)->setQrcodePixmapPic(svg);
}

void LMSShareActivityView::showQRCodeCard(bool visible, bool left)
{
    card(left)->setVisible(visible);
}

int LMSShareActivityView::getExtraHeight() const
{
    return qMax(m_leftCard->getExtraHeight(), m_centerCard->getExtraHeight());
}
