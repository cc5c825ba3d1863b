#pragma once

#include <QMessageBox>
#include <QString>

namespace KivUtils {

// Window title of a message box of that kind, as a translated text id.
QString getMessageBoxTitle(QMessageBox::Icon icon);

} // namespace KivUtils
