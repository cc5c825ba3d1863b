/*
 * Maps the icon kind to a text id that qtTrId looks up; NoIcon gives an empty title.
 */
#include "MessageBoxTitle.h"

#include <QCoreApplication>

namespace KivUtils {

QString getMessageBoxTitle(QMessageBox::Icon icon)
{
    // Without a default case a compiler can warn about an icon left out.
    switch (icon) {
    case QMessageBox::Information:
        return qtTrId("ID_MessageBox_Information", -1);
    case QMessageBox::Warning:
        return qtTrId("ID_MessageBox_Warning", -1);
    case QMessageBox::Critical:
        return qtTrId("ID_MessageBox_Critical", -1);
    case QMessageBox::Question:
        return qtTrId("ID_MessageBox_Question", -1);
    case QMessageBox::NoIcon:
        break;
    }
    return QString();
}

} // namespace KivUtils
