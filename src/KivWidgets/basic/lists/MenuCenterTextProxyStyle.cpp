#include "MenuCenterTextProxyStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

MenuCenterTextProxyStyle::MenuCenterTextProxyStyle() : QProxyStyle(static_cast<QStyle *>(nullptr)) { }

MenuCenterTextProxyStyle::MenuCenterTextProxyStyle(const QString &key) : QProxyStyle(key) { }

MenuCenterTextProxyStyle::MenuCenterTextProxyStyle(QStyle *style) : QProxyStyle(style) { }

void MenuCenterTextProxyStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element != CE_MenuItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return;

    painter->save();
    QStyleOptionMenuItem withoutText(*item);
    const QString text = withoutText.text;
    withoutText.text.clear();
    QProxyStyle::drawControl(element, &withoutText, painter, widget);
    if (!text.isEmpty()) {
        painter->setPen(QColor(QStringLiteral("red")));
        painter->drawText(
            item->rect.adjusted(0, 4, -4, -4), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
    painter->restore();
}
