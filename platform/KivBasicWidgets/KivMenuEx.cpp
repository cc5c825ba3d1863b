#include "KivMenuEx.h"

namespace {

QString menuStyleSheet(bool dark)
{
    const QString bg = dark ? QStringLiteral("#2B2B2B") : QStringLiteral("#FFFFFF");
    const QString fg = dark ? QStringLiteral("#E6E6E6") : QStringLiteral("#333333");
    const QString hover = dark ? QStringLiteral("#3D3D3D") : QStringLiteral("#F2F2F2");
    const QString border = dark ? QStringLiteral("#3D3D3D") : QStringLiteral("#E0E0E0");
    return QStringLiteral("QMenu{background:%1;color:%2;border:1px solid %4;padding:4px 0px;}"
                          "QMenu::item{padding:6px 24px;background:transparent;}"
                          "QMenu::item:selected{background:%3;}"
                          "QMenu::item:disabled{color:#999999;}"
                          "QMenu::separator{height:1px;background:%4;margin:4px 0px;}")
        .arg(bg, fg, hover, border);
}

} // namespace

KivMenuEx::KivMenuEx(bool dark, QWidget *parent)
    : QMenu(parent)
    , m_dark(dark)
{
    setStyleSheet(menuStyleSheet(dark));
}
