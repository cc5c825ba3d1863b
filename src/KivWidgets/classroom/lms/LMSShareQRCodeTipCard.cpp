#include "LMSShareQRCodeTipCard.h"

#include "LMSSharePicture_p.h"

#include "CommonViewUtils.h"
#include "KivBaseUtils.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

LMSShareQRCodeTipCard::LMSShareQRCodeTipCard(QWidget *parent, const QString &tipText, const QString &buttonText)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    QVBoxLayout *mainLayout = CommonViewUtils::createVLayoutFunc(this, 0, 0, 0, 0, 0);
    QWidget *wrapper
        = CommonViewUtils::createWidgetFunc(this, QStringLiteral("qrcodeWrapper"), kQrSide, kQrSide, 0, 0, 0, 0);
    QVBoxLayout *wrapperLayout = CommonViewUtils::createVLayoutFunc(wrapper, 0, 0, 0, 0, 0);
    m_qrImage = CommonViewUtils::createLabelFunc(wrapper, QStringLiteral("qrcodeImage"), 0, 0, false, QString());
    m_tipLabel = CommonViewUtils::createLabelFunc(this, QStringLiteral("qrcodeTipText"), 0, 14, false, QString());
    m_bottomBtn = CommonViewUtils::createButtonFunc(
        this, QStringLiteral("bottomBtn"), 90, 32, 0, 0, 0, 0, QString(), QString(), true);

    mainLayout->addWidget(wrapper, 0, Qt::AlignCenter);
    mainLayout->addStretch();
    mainLayout->addWidget(m_bottomBtn, 0, Qt::AlignCenter);
    mainLayout->addSpacing(4);
    mainLayout->addWidget(m_tipLabel);
    mainLayout->addStretch();
    wrapperLayout->addWidget(m_qrImage);

    connect(m_bottomBtn, &QPushButton::clicked, this, &LMSShareQRCodeTipCard::signalBtnClicked);

    m_tipLabel->setText(KivBaseUtils::elidedTextToPixelLength(m_tipLabel->font(), tipText, kTipWidth).first);
    m_tipLabel->setAlignment(Qt::AlignCenter);

    // Later, so that a style sheet has given the button its font.
    QTimer::singleShot(1, this, [this, tipText, buttonText] {
        const QPair<QString, int> elided
            = KivBaseUtils::elidedTextToPixelLength(m_bottomBtn->font(), buttonText, kButtonMaxWidth);
        m_bottomBtn->setText(elided.first);
        m_bottomBtn->setFixedWidth(qMin(elided.second + kButtonPadding, kButtonMaxWidth));
        m_bottomBtn->setToolTip(tipText);
    });
}

void LMSShareQRCodeTipCard::setQrcodePixmapPic(const QPixmap &pixmap)
{
    m_qrImage->setPixmap(pixmap);
}

void LMSShareQRCodeTipCard::setQrcodePixmapPic(const QImage &image)
{
    m_qrImage->setPixmap(LMSSharePicture::fromImage(image, m_qrSize, m_qrImage->devicePixelRatioF()));
}

void LMSShareQRCodeTipCard::setQrcodePixmapPic(const QByteArray &svg)
{
    m_qrImage->setPixmap(LMSSharePicture::fromSvg(svg, m_qrSize, true));
}
