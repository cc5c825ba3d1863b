#include "VuShoppingPayWidget.h"

#include "KivLogging_p.h"
#include "VuShopLook_p.h"
#include "web/KivWebView.h"

#include "KivBaseUtils.h"
#include "KivSettings.h"

#include <QDebug>
#include <QJsonObject>
#include <QPainter>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

const QString kUpdateOrderStatus = QStringLiteral("updateOrderStatus");
const QString kCloseWindow = QStringLiteral("closeWindow");

} // namespace

QString vuPayPageLanguage(const QString &bcp47Name)
{
    if (bcp47Name == QLatin1String("zh") || bcp47Name == QLatin1String("zh-CN"))
        return QStringLiteral("zh-CN");
    return QStringLiteral("en");
}

VuShoppingPayWidget::VuShoppingPayWidget(double scale, QWidget *parent) : QWidget(parent), m_scale(scale)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_webView = new KivWebView(this, true, true, false, false, 30);
    m_webView->page()->setBackgroundColor(QColor(QStringLiteral("#212122")));
    const double radius = m_radius * devicePixelRatioF() * m_scale;
    m_webView->page()->setRadius(radius, radius);
    connect(m_webView, &KivWebView::postMessage, this, &VuShoppingPayWidget::postMessageImpl);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(VuShopLook::scaled(40, scale));
    layout->addWidget(m_webView);
}

VuShoppingPayWidget::~VuShoppingPayWidget() = default;

void VuShoppingPayWidget::load(const QString &url)
{
    QUrl address(url, QUrl::TolerantMode);
    QUrlQuery query(address);
    query.addQueryItem(
        QStringLiteral("lang"), vuPayPageLanguage(KivSettings::instance(QString())->getUiLocaleLang().bcp47Name()));
    address.setQuery(query);
    if (m_webView)
        m_webView->load(address, QString());
}

void VuShoppingPayWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#CD000000")));
    const double radius = m_radius * m_scale;
    painter.drawRoundedRect(rect(), radius, radius);
    painter.end();
    QWidget::paintEvent(event);
}

void VuShoppingPayWidget::postMessageImpl(const QString &type, const QString &id, const QString &data)
{
    qCInfo(lcKivClassroom) << "VuShoppingPayWidget::postMessageImpl type:" << type << "data:" << data << "id:" << id;
    if (type == kUpdateOrderStatus) {
        const QJsonObject object = KivBaseUtils::stringToJsonObject(data);
        emit payStatus(object.value(QStringLiteral("status")).toInt(0) == 1);
    } else if (type == kCloseWindow) {
        emit closePay();
    }
}
