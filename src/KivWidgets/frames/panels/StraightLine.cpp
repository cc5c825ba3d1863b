#include "StraightLine.h"

#include "KivColor.h"

const QColor StraightLine::lightColor = QColor(QStringLiteral("#FF424242"));
const QColor StraightLine::normalColor = QColor(QStringLiteral("#0FFFFFFF"));

StraightLine::StraightLine(const QColor &color, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(1);
    setStyleSheet(QStringLiteral("QWidget{background: %1}").arg(toString(color)));
}
