#include "tips/inroom/ErrorWidget.h"

#include "basic/TrId.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>

struct ErrorWidgetUi {
    QGridLayout *gridLayout = nullptr;
    QLabel *label_errPicture = nullptr;
    QSpacerItem *verticalSpacerBottom = nullptr;
    QSpacerItem *verticalSpacerTop = nullptr;
    QLabel *label_errorHint = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ErrorWidget"));
        form->resize(526, 385);
        form->setWindowTitle(QStringLiteral("Form"));

        gridLayout = new QGridLayout(form);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        verticalSpacerTop = new QSpacerItem(20, 61, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout->addItem(verticalSpacerTop, 0, 0);

        label_errPicture = new QLabel(form);
        label_errPicture->setObjectName(QStringLiteral("label_errPicture"));
        label_errPicture->setMinimumSize(101, 38);
        label_errPicture->setMaximumSize(10000, 38);
        label_errPicture->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(label_errPicture, 1, 0);

        label_errorHint = new QLabel(form);
        label_errorHint->setObjectName(QStringLiteral("label_errorHint"));
        label_errorHint->setText(QStringLiteral("load error!"));
        label_errorHint->setAlignment(Qt::AlignCenter);
        label_errorHint->setWordWrap(true);
        gridLayout->addWidget(label_errorHint, 2, 0);

        verticalSpacerBottom = new QSpacerItem(20, 62, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout->addItem(verticalSpacerBottom, 3, 0);
    }
};

ErrorWidget::ErrorWidget(QWidget *parent) : QWidget(parent), m_ui(new ErrorWidgetUi)
{
    m_ui->setupUi(this);
    connect(m_ui->label_errorHint, &QLabel::linkActivated, this, &ErrorWidget::onLinkActivated);
}

ErrorWidget::~ErrorWidget() = default;

void ErrorWidget::setTheme(ErrorWidget::Theme theme)
{
    QString path;
    switch (theme) {
    case Classroom:
        path = QStringLiteral(":/ErrorWidget/qss/error_widget_classroom.qss");
        break;
    case IM:
        path = QStringLiteral(":/ErrorWidget/qss/error_widget_im.qss");
        break;
    }
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    setStyleSheet(QString::fromUtf8(file.readAll()));
}

void ErrorWidget::setErrorHint(const QString &str)
{
    m_ui->label_errorHint->setText(
        QStringLiteral("<p><span style=\" font-size:12pt;color:#808080;\">%1 </span></p>").arg(str));
}

void ErrorWidget::setErrorHintWithReload(const QString &str)
{
    // Both filled in one pass, so a "%" sign inside the hint is left alone.
    m_ui->label_errorHint->setText(
        QStringLiteral("<p><span style=\" font-size:12pt;color:#808080;\">%1 </span><a href=\"#reload\"><span "
                       "style=\" text-decoration: underline; color:#30ba78;\">%2</span></a></p>")
            .arg(str, trId("ID_reload")));
}

void ErrorWidget::setErrorHintWithAutoReload(const QString &str)
{
    m_ui->label_errorHint->setText(str);
}

void ErrorWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ErrorWidget::onLinkActivated(const QString &)
{
    emit signalReloadClicked();
}
