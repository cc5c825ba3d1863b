#include "TitleBarParts_p.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace TitleBarParts {

Row createRow(ICustomedTitleBar *bar, int left, int right)
{
    bar->setAttribute(Qt::WA_StyledBackground);
    Row row;
    row.mainLayout = CommonViewUtils::createVLayoutFunc(bar, 0, 0, 0, 0, 0);
    row.barWidget = CommonViewUtils::createWidgetFunc(bar, QString(), 0, 0, 0, 0, 0, 0);
    row.barLayout = CommonViewUtils::createHLayoutFunc(row.barWidget, 8, left, 0, right, 0);
    row.mainLayout->addWidget(row.barWidget);
    return row;
}

QLabel *createTextLabel(QWidget *parent)
{
    QLabel *label = CommonViewUtils::createLabelFunc(parent, QStringLiteral("labelText"), 0, 0, false, QString());
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

void reportClicks(QPushButton *button, ICustomedTitleBar *bar, ICustomedTitleBar::EnBtn btn)
{
    QObject::connect(button, &QPushButton::clicked, bar, [bar, btn] { emit bar->signalBtnClicked(btn, QVariant(0)); });
}

QPushButton *createCloseButton(ICustomedTitleBar *bar, QWidget *parent)
{
    QPushButton *button = CommonViewUtils::createButtonFunc(
        parent, QStringLiteral("closeBtn"), 24, 24, 0, 0, 0, 0, QString(), QString(), false);
    reportClicks(button, bar, ICustomedTitleBar::BtnClose);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *createBottomLine(QWidget *parent)
{
    return CommonViewUtils::createLabelFunc(parent, QStringLiteral("bottomLine"), 0, 1, false, QString());
}

} // namespace TitleBarParts
