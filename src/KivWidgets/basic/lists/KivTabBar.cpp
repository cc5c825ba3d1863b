#include "KivTabBar.h"

#include "KivLogging_p.h"
#include "KivTabBarPannel_p.h"

#include "GlobalStyle.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int kButtonSize = 14;
constexpr int kBarMaximumHeight = 20;
const char kCheckedProperty[] = "Checked";

} // namespace

KivTabBarPannel::KivTabBarPannel(QWidget *parent, int fontSize) : QLabel(parent), m_fontSize(fontSize)
{
    setObjectName(QStringLiteral("tab"));
    GlobalStyle::getInstance()->applyCurrentFontSize(this, m_fontSize, QFont::Normal);
    setProperty(kCheckedProperty, false);
    repolish();
}

void KivTabBarPannel::setChecked(bool checked)
{
    m_checked = checked;
    setProperty(kCheckedProperty, checked);
    repolish();
    applyFont();
}

// The tab's own style rather than the application's, so that a sheet set on
// an ancestor widget also sees the new "Checked" value.
void KivTabBarPannel::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
}

void KivTabBarPannel::applyFont()
{
    GlobalStyle::getInstance()->applyCurrentFontSize(this, m_fontSize, m_checked ? QFont::Medium : QFont::Normal);
}

void KivTabBarPannel::mousePressEvent(QMouseEvent *event)
{
    m_checked = true;
    emit clicked();
    QLabel::mousePressEvent(event);
}

void KivTabBarPannel::enterEvent(QEvent *event)
{
    applyFont();
    QWidget::enterEvent(event);
}

void KivTabBarPannel::leaveEvent(QEvent *event)
{
    applyFont();
    QWidget::leaveEvent(event);
}

void KivTabBarPannel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyFont();
}

KivTabBar::KivTabBar(QWidget *parent) : QWidget(parent)
{
    m_scrollArea = new QScrollArea;
    GlobalStyle::getInstance()->applyCurrentStyle(
        m_scrollArea, QStringLiteral("QScrollArea_TransBgAndNoneBorder"), false);
    auto *content = new QWidget;
    GlobalStyle::getInstance()->applyCurrentStyle(content, QStringLiteral("QWidget_NormalWhiteBg_NoneBorder2"), false);
    m_scrollArea->setWidget(content);
    m_scrollArea->setWidgetResizable(true);

    m_outerLayout = new QHBoxLayout(this);
    m_outerLayout->setSpacing(0);
    m_outerLayout->setContentsMargins(m_margins);

    m_rowLayout = new QHBoxLayout(content);
    m_rowLayout->setSpacing(m_spacing);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addStretch();

    m_leftButton = new QToolButton(this);
    m_leftButton->setObjectName(QStringLiteral("leftButton"));
    m_leftButton->setFixedSize(kButtonSize, kButtonSize);
    m_rightButton = new QToolButton(this);
    m_rightButton->setObjectName(QStringLiteral("rightButton"));
    m_rightButton->setFixedSize(kButtonSize, kButtonSize);
    connect(m_leftButton, &QToolButton::clicked, this, &KivTabBar::onLeftButtonClicked);
    connect(m_rightButton, &QToolButton::clicked, this, &KivTabBar::onRightButtonClicked);
    m_leftButton->hide();
    m_rightButton->hide();

    m_outerLayout->addWidget(m_leftButton);
    m_outerLayout->addWidget(m_scrollArea);
    m_outerLayout->addWidget(m_rightButton);

    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMaximumHeight(kBarMaximumHeight);

    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &KivTabBar::onScrollBarValueChanged);
    connect(bar, &QScrollBar::rangeChanged, this, &KivTabBar::onScrollBarRangeChanged);
}

void KivTabBar::addPannel(KivTabBarPannel *pannel)
{
    if (!pannel || m_pannels.contains(pannel))
        return;
    m_rowLayout->insertWidget(m_rowLayout->count() - 1, pannel);
    m_pannels.append(pannel);
    if (m_pannels.size() == 1)
        setCurrentSelectedIndex(0);
    connect(pannel, &KivTabBarPannel::clicked, this, &KivTabBar::onTabPannelClicked);
}

void KivTabBar::addPannel(const QString &text, int fontSize)
{
    auto *pannel = new KivTabBarPannel(this, fontSize);
    pannel->setText(text);
    addPannel(pannel);
}

void KivTabBar::setPannelText(int index, const QString &text)
{
    if (index < 0 || index > m_rowLayout->count() - 2)
        return;
    if (auto *pannel = qobject_cast<KivTabBarPannel *>(m_rowLayout->itemAt(index)->widget()))
        pannel->setText(text);
}

void KivTabBar::removePannel(const QString &text)
{
    for (KivTabBarPannel *pannel : qAsConst(m_pannels)) {
        if (pannel->text() == text) {
            removePannel(pannel);
            return;
        }
    }
}

void KivTabBar::removePannel(KivTabBarPannel *pannel)
{
    const int index = m_pannels.indexOf(pannel);
    if (index < 0)
        return;
    m_rowLayout->removeWidget(pannel);
    m_pannels.removeAt(index);
    pannel->hide();
    pannel->deleteLater();

    if (index == m_currentIndex) {
        if (m_pannels.isEmpty()) {
            m_currentIndex = -1;
            emit currentSelectedChanged(-1);
        } else {
            // Forced, since the index may already read 0.
            m_currentIndex = -1;
            setCurrentSelectedIndex(0);
        }
    } else if (index < m_currentIndex) {
        // The selected tab moved one place left; the index follows it.
        --m_currentIndex;
    }
}

void KivTabBar::removePannel(int index)
{
    if (index >= 0 && index < m_pannels.size())
        removePannel(m_pannels.at(index));
}

void KivTabBar::setCurrentSelectedIndex(int index)
{
    if (index == m_currentIndex)
        return;
    if (index < -1 || index >= m_pannels.size()) {
        qCWarning(lcKivBasic).noquote()
            << QStringLiteral("[KivTabBar] invalid_index index=%1 count=%2").arg(index).arg(m_pannels.size());
        return;
    }
    for (KivTabBarPannel *pannel : qAsConst(m_pannels))
        pannel->setChecked(false);
    if (index >= 0)
        m_pannels.at(index)->setChecked(true);
    m_currentIndex = index;
    centreCurrent();
    emit currentSelectedChanged(index);
}

int KivTabBar::getCurrentSelectedIndex() const
{
    return m_currentIndex;
}

void KivTabBar::clear()
{
    for (KivTabBarPannel *pannel : qAsConst(m_pannels)) {
        m_rowLayout->removeWidget(pannel);
        pannel->hide();
        pannel->deleteLater();
    }
    m_pannels.clear();
    m_currentIndex = -1;
}

void KivTabBar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    GlobalStyle::getInstance()->applyWidgetPainter(&painter, this);
}

void KivTabBar::onLeftButtonClicked()
{
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    bar->setValue(qMax(bar->minimum(), bar->value() - bar->singleStep()));
}

void KivTabBar::onRightButtonClicked()
{
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    bar->setValue(qMin(bar->maximum(), bar->value() + bar->singleStep()));
}

void KivTabBar::onTabPannelClicked()
{
    const int index = m_pannels.indexOf(qobject_cast<KivTabBarPannel *>(sender()));
    if (index >= 0)
        setCurrentSelectedIndex(index);
}

void KivTabBar::onScrollBarValueChanged(int)
{
    updateButtons();
}

void KivTabBar::onScrollBarRangeChanged(int, int)
{
    updateButtons();
}

void KivTabBar::updateButtons()
{
    const QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    const bool scrolled = bar->value() > bar->minimum();
    m_leftButton->setVisible(scrolled);
    // Once everything fits again there is nothing for the right button to move.
    const bool scrollable = bar->minimum() < bar->maximum();
    m_rightButton->setVisible(scrollable && (!scrolled || bar->value() < bar->maximum()));
}

void KivTabBar::centreCurrent()
{
    QScrollBar *bar = m_scrollArea->horizontalScrollBar();
    const int minimum = bar->minimum();
    const int maximum = bar->maximum();
    if (minimum == maximum || m_currentIndex < 0)
        return;
    const QRect tab = m_pannels.at(m_currentIndex)->geometry();
    const int areaWidth = m_scrollArea->width();
    const int contentWidth = m_scrollArea->widget()->width();
    if (contentWidth <= 0)
        return;
    int x = tab.x();
    if (tab.width() < areaWidth)
        x -= (areaWidth - tab.width()) / 2;
    const int value = int(double(x) / contentWidth * (maximum + bar->pageStep() - minimum) + minimum);
    bar->setValue(qBound(minimum, value, maximum));
}

int KivTabBar::spacing() const
{
    return m_spacing;
}

void KivTabBar::setSpacing(int spacing)
{
    m_spacing = spacing;
    m_rowLayout->setSpacing(spacing);
}

int KivTabBar::topMargin() const
{
    return m_margins.top();
}

void KivTabBar::setTopMargin(int margin)
{
    m_margins.setTop(margin);
    applyMargins();
}

int KivTabBar::buttomMargin() const
{
    return m_margins.bottom();
}

void KivTabBar::setBottomMargin(int margin)
{
    m_margins.setBottom(margin);
    applyMargins();
}

int KivTabBar::leftMargin() const
{
    return m_margins.left();
}

void KivTabBar::setLeftMargin(int margin)
{
    m_margins.setLeft(margin);
    applyMargins();
}

int KivTabBar::rightMargin() const
{
    return m_margins.right();
}

void KivTabBar::setRightMargin(int margin)
{
    m_margins.setRight(margin);
    applyMargins();
}

void KivTabBar::applyMargins()
{
    m_outerLayout->setContentsMargins(m_margins);
}
