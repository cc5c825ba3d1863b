#pragma once

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The title bar's form: the bar "w_title" holding the title, a spacer and the two buttons.
class KivTitleWidget
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *w_title = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *titleText = nullptr;
    QToolButton *minimizeButton = nullptr;
    QToolButton *closeButton = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("KivTitleWidget"));
        form->resize(929, 511);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        w_title = new QWidget(form);
        w_title->setObjectName(QStringLiteral("w_title"));
        horizontalLayout = new QHBoxLayout(w_title);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(15, 0, 5, 0);
        titleText = new QLabel(w_title);
        titleText->setObjectName(QStringLiteral("titleText"));
        titleText->setAlignment(Qt::AlignCenter);
        horizontalLayout->addWidget(titleText);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        minimizeButton = new QToolButton(w_title);
        minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
        horizontalLayout->addWidget(minimizeButton);
        closeButton = new QToolButton(w_title);
        closeButton->setObjectName(QStringLiteral("closeButton"));
        horizontalLayout->addWidget(closeButton);
        verticalLayout->addWidget(w_title);
        form->setWindowTitle(QCoreApplication::translate("KivTitleWidget", "Form"));
        titleText->setText(QCoreApplication::translate("KivTitleWidget", "title"));
    }
};

} // namespace Ui
