#pragma once

#include "kivwidgets_global.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class KivWebView;

// The payment page of the in-class shop: a rounded panel with the embedded
// browser view. The page reports the order's status ("updateOrderStatus",
// status 1 is paid) and asks to be closed ("closeWindow").
class KIVWIDGETS_EXPORT VuShoppingPayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VuShoppingPayWidget(double scale, QWidget *parent = nullptr);
    ~VuShoppingPayWidget() override;

    // Loads the address with the query item "lang" of the interface language added.
    void load(const QString &url);

signals:
    void payStatus(bool success);
    void closePay();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void postMessageImpl(const QString &type, const QString &id, const QString &data);

private:
    double m_scale;
    quint8 m_radius = 24;
    QPointer<KivWebView> m_webView;
};

// The "lang" of a payment address for a locale's BCP 47 name: "zh-CN" for
// "zh" and "zh-CN", else "en".
KIVWIDGETS_AUTOTEST_EXPORT QString vuPayPageLanguage(const QString &bcp47Name);
