#include "StyleSheetFactory.h"

StyleSheetFactory *StyleSheetFactory::classroomStyleSheetInstance()
{
    static StyleSheetFactory instance;
    return &instance;
}

QString StyleSheetFactory::styleSheet(int kind) const
{
    switch (kind) {
    case kFrame:
        return QStringLiteral("QWidget{background-color:#2B2B2B;color:#E6E6E6;font-size:12px;}"
                              "QLabel{background:transparent;}");
    case kButton:
        return QStringLiteral("QPushButton{background:#3D3D3D;color:#E6E6E6;border:none;border-radius:4px;"
                              "padding:4px 12px;}"
                              "QPushButton:hover{background:#4A4A4A;}"
                              "QPushButton:pressed{background:#333333;}"
                              "QPushButton:disabled{color:#777777;}");
    case kTitleLabel:
        return QStringLiteral("QLabel{background:transparent;color:#E6E6E6;font-size:12px;font-weight:bold;}");
    case kCheckBox:
        return QStringLiteral("QCheckBox{background:transparent;spacing:0px;}"
                              "QCheckBox::indicator{width:14px;height:14px;border:1px solid #808080;"
                              "border-radius:2px;background:transparent;}"
                              "QCheckBox::indicator:checked{background:#009265;border-color:#009265;}"
                              "QCheckBox::indicator:disabled{border-color:#555555;}");
    default:
        return QString();
    }
}
