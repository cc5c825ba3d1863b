#include "KivRestartObscurationWidget.h"

#include "basic/TrId.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kCoverSheet[] = "QWidget#KivRestartObscurationWidget{\n"
                           "background:#66000000;\n"
                           "border :none;\n"
                           "margin:0px;\n"
                           "padding:0px;\n"
                           "}\n"
                           "\n"
                           "QToolButton#toolButton_restart{\n"
                           "background:transparent;\n"
                           "border: none;\n"
                           "margin:0px;\n"
                           "padding:0px;\n"
                           "color:#FFFFFF;\n"
                           "}\n"
                           "\n"
                           "QToolButton#toolButton_close{\n"
                           "background:transparent;\n"
                           "border: none;\n"
                           "margin:0px;\n"
                           "padding:0px;\n"
                           "color:#FFFFFF;\n"
                           "}";

QToolButton *coverButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font = button->font();
    font.setPointSize(14);
    button->setFont(font);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

} // namespace

struct KivRestartObscurationWidget::Form {
    QToolButton *restart = nullptr;
    QToolButton *close = nullptr;
    QSpacerItem *gap = nullptr;
    QHBoxLayout *buttons = nullptr;
};

KivRestartObscurationWidget::KivRestartObscurationWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("KivRestartObscurationWidget"));
    resize(550, 402);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_form->buttons = new QHBoxLayout;
    m_form->buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_form->restart = coverButton(this, "toolButton_restart", ":/images/restart.svg");
    m_form->close = coverButton(this, "toolButton_close", ":/images/closewidget.svg");
    m_form->gap = new QSpacerItem(60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_form->buttons->addWidget(m_form->restart);
    m_form->buttons->addItem(m_form->gap);
    m_form->buttons->addWidget(m_form->close);
    column->addLayout(m_form->buttons);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(column);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(row);
    setStyleSheet(QString::fromLatin1(kCoverSheet));

    connect(m_form->restart, &QToolButton::clicked, this, &KivRestartObscurationWidget::restart);
    connect(m_form->close, &QToolButton::clicked, this, &KivRestartObscurationWidget::closeWidget);
    if (parent)
        parent->installEventFilter(this);
    updateButtonSize(false);
    m_form->restart->setText(trId("ID_Restart1"));
    m_form->close->setText(trId("ID_Close"));
}

KivRestartObscurationWidget::~KivRestartObscurationWidget() = default;

void KivRestartObscurationWidget::updateButtonSize(bool large)
{
    QFont font = m_form->close->font();
    font.setPixelSize(large ? 20 : 14);
    const int side = large ? 150 : 100;
    const int icon = large ? 120 : 80;
    for (QToolButton *button : { m_form->close, m_form->restart }) {
        button->setFixedSize(side, side);
        button->setIconSize(QSize(icon, icon));
        button->setFont(font);
    }
    m_form->gap->changeSize(large ? 100 : 60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_form->buttons->invalidate();
}

bool KivRestartObscurationWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent *>(event)->size()));
    return QWidget::eventFilter(watched, event);
}

void KivRestartObscurationWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
