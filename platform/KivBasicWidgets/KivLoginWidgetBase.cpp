#include "KivLoginWidgetBase.h"

#include "GlobalStyle.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
double g_scaleValue = 1.0;

constexpr int kTitleRowMargin = 16;
constexpr int kButtonSize = 24;
} // namespace

KivLoginWidgetBase::KivLoginWidgetBase(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kTitleRowMargin, kTitleRowMargin, kTitleRowMargin, 0);
    titleRow->setSpacing(8);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{font-size:20px;font-weight:600;color:#1A1A1A;}"));
    m_titleLabel->hide();
    m_minimizeBtn = new QToolButton(this);
    m_minimizeBtn->setFixedSize(kButtonSize, kButtonSize);
    m_closeBtn = new QToolButton(this);
    m_closeBtn->setFixedSize(kButtonSize, kButtonSize);
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_minimizeBtn);
    titleRow->addWidget(m_closeBtn);
    m_layout->addLayout(titleRow);

    m_tembrixImage = new QLabel(this);
    m_tembrixImage->setFixedSize(120, 40);
    m_tembrixImage->setStyleSheet(QStringLiteral("QLabel{image:url(:/images/login/tembrix_logo.svg);}"));
    m_layout->addWidget(m_tembrixImage, 0, Qt::AlignHCenter);

    connect(m_closeBtn, &QToolButton::clicked, this, &KivLoginWidgetBase::clickedClose);
    connect(m_minimizeBtn, &QToolButton::clicked, this, &KivLoginWidgetBase::clickedMinimize);
}

KivLoginWidgetBase::~KivLoginWidgetBase() = default;

double KivLoginWidgetBase::getScaleValue()
{
    return g_scaleValue;
}

bool KivLoginWidgetBase::setScaleValue(double value)
{
    if (!std::isfinite(value) || value <= 0.0) {
        qWarning() << "[KivLoginWidgetBase] invalid scale value" << value;
        return false;
    }
    g_scaleValue = value;
    return true;
}

void KivLoginWidgetBase::setMinimizeBtnVisible(bool visible)
{
    m_minimizeBtn->setVisible(visible);
}

void KivLoginWidgetBase::setCloseBtnVisible(bool visible)
{
    m_closeBtn->setVisible(visible);
}

void KivLoginWidgetBase::setMinimizeBtnStyle(const QString &styleName)
{
    GlobalStyle::getInstance()->applyCurrentStyle(m_minimizeBtn, styleName);
}

void KivLoginWidgetBase::setCurrentSize(int width, int height)
{
    setFixedSize(width, height);
}

void KivLoginWidgetBase::setContentWidget(QWidget *widget)
{
    if (widget == m_content)
        return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = widget;
    if (widget)
        m_layout->addWidget(widget, 1);
}

void KivLoginWidgetBase::setTembrixImageVisible(bool visible)
{
    m_tembrixImage->setVisible(visible);
}

void KivLoginWidgetBase::setTitleBarVisibleTembrix6(bool visible)
{
    m_titleLabel->setVisible(visible);
}

void KivLoginWidgetBase::setTitleBarVisibleTembrix6Text(const QString &text)
{
    m_titleLabel->setText(text);
}

void KivLoginWidgetBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
}
