#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One share card: a QR code, a button under it and a short tip.
class KIVWIDGETS_EXPORT LMSShareQRCodeTipCard : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kQrSide = 120;
    static constexpr int kTipWidth = 128;
    static constexpr int kButtonMaxWidth = 108;
    static constexpr int kButtonPadding = 28;

    explicit LMSShareQRCodeTipCard(
        QWidget *parent = nullptr, const QString &tipText = QString(), const QString &buttonText = QString());

    void setQrcodePixmapPic(const QPixmap &pixmap);
    // Scaled to 120 x 120 at the label's device pixel ratio.
    void setQrcodePixmapPic(const QImage &image);
    // An SVG document, drawn at 120 x 120.
    void setQrcodePixmapPic(const QByteArray &svg);
    int getExtraHeight() const { return m_extraHeight; }

signals:
    void signalBtnClicked();

private:
    QLabel *m_qrImage = nullptr;
    QLabel *m_tipLabel = nullptr;
    QPushButton *m_bottomBtn = nullptr;
    QSize m_qrSize { kQrSide, kQrSide };
    int m_extraHeight = 0;
};
