#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTimer;

namespace Ui {
class TembxItemWidget;
}

// The 90 x 90 holder of a login QR code; a waiting picture while there is none.
class KIVWIDGETS_AUTOTEST_EXPORT rWidget : public QWidget
{
    Q_OBJECT

public:
    explicit rWidget(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    // The waiting picture, rendered once per size and device pixel ratio.
    QImage m_waitPicture;
};

// A card of the cloud-file chooser: title, tip, a picture and one button. In
// icon mode the picture is fixed and the whole card is a button; in QR mode it
// shows a login QR code from the server, polls its state and renews it while
// active, and logs the user in once a scan is confirmed.
class KIVWIDGETS_AUTOTEST_EXPORT TembxItemWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 1500;
    static constexpr int kRenewIntervalMs = 300000;
    static constexpr int kCodeSide = 90;

    TembxItemWidget(const QString &title, const QString &tip, const QString &buttonText, const QString &iconStyle,
        QWidget *parent = nullptr);
    ~TembxItemWidget() override;

    void setQRCodeActive(bool active);
    void requestQRCode();
    void pollQRCodeStatus();
    void onShowQrCode(int networkError, int errorNo, const QString &message, QUrl url);
    void onQrCodeConfirmed(const QString &codeId, quint64 userId, const QString &token, int accountType, int code,
        const QString &nickname, const QString &account, int loginMode);

signals:
    void button_click();
    void login_ok();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    Ui::TembxItemWidget *m_ui;
    QString m_title;
    QString m_tip;
    QString m_buttonText;
    QString m_iconStyle;
    QTimer *m_pollTimer = nullptr;
    QTimer *m_renewTimer = nullptr;
    bool m_iconMode = false;
    QString m_codeId;
    rWidget *m_holder = nullptr;
};
