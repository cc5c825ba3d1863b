#include "basic/labels/MsgUnreadLabel.h"

MsgUnreadLabel::MsgUnreadLabel(QWidget *parent) : QLabel(parent)
{
    setStyleSheet(QStringLiteral("QLabel {background-color: #f64;}"));
}
