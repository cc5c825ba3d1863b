#pragma once

#include "kivwidgets_global.h"

#include "frames/viewframework/View/ViewPartialBase.h"
#include "frames/viewframework/View/WithILoadingWidget.h"

class HorizontalIconTextView;
class LMSShareQRCodeTipCard;
class QLabel;

// The share panel of a new LMS activity: the mini-program and the plain QR
// card, a divider, and the share and copy-link actions. It starts loading;
// every click leaves through signalClicked.
class KIVWIDGETS_EXPORT LMSShareActivityView : public WithILoadingWidget, public ViewPartialBase
{
    Q_OBJECT

public:
    enum EnEvent {
        ShareToTemBrix = 0,
        CopyLink = 1,
        CopyMiniProgram = 2,
        CopyQrCode = 3,
    };
    Q_ENUM(EnEvent)

    static constexpr int kCardWidth = 128;

    explicit LMSShareActivityView(QWidget *parent = nullptr);
    ~LMSShareActivityView() override;

    // left: the mini-program card, else the plain QR card.
    void setQrcodePixmapPic(const QPixmap &pixmap, bool left);
    void setQrcodePixmapPic(const QImage &image, bool left);
    void setQrcodePixmapPic(const QByteArray &svg, bool left);
    void showQRCodeCard(bool visible, bool left);
    int getExtraHeight() const;

signals:
    void signalClicked(LMSShareActivityView::EnEvent from);

private:
    LMSShareQRCodeTipCard *card(bool left) const { return left ? m_leftCard : m_centerCard; }

    LMSShareQRCodeTipCard *m_leftCard = nullptr;
    LMSShareQRCodeTipCard *m_centerCard = nullptr;
    QLabel *m_spliter = nullptr;
    QWidget *m_rightRoot = nullptr;
    HorizontalIconTextView *m_shareAction = nullptr;
    HorizontalIconTextView *m_copyLinkAction = nullptr;
};
