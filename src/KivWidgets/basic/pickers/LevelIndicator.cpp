#include "basic/pickers/LevelIndicator.h"

#include "ui_LevelIndicator.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int kBarWidth = 4;
constexpr int kBarHeight = 2;
constexpr int kBarStep = 4;

} // namespace

LevelIndicator::LevelIndicator(QWidget *parent) : QWidget(parent), ui(new Ui::LevelIndicator)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
}

LevelIndicator::~LevelIndicator()
{
    delete ui;
}

void LevelIndicator::addLevelColor(double threshold, QColor color)
{
    m_colors.insert(threshold, color);
    update();
}

void LevelIndicator::clear()
{
    m_colors.clear();
    update();
}

void LevelIndicator::setLevel(double level)
{
    m_level = level;
    update();
}

void LevelIndicator::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);

    if (m_colors.isEmpty() || !isEnabled() || !qIsFinite(m_level))
        return;
    if (m_colors.firstKey() > m_level)
        return;
    const int firstY = ui->label->y() - kBarStep;
    // Bars above the top are clipped anyway; a huge level must not mean a huge loop.
    const double visibleBars = qMax(0, firstY / kBarStep + 1);
    const int n = static_cast<int>(qMin(visibleBars, static_cast<double>(qRound64(m_level * 100.0 / 4.0))));
    if (n < 1)
        return;
    QColor color;
    for (auto it = m_colors.constEnd(); it != m_colors.constBegin();) {
        --it;
        if (m_level >= it.key()) {
            color = it.value();
            break;
        }
    }
    painter.setPen(Qt::transparent);
    const int x = width() / 2 - 2;
    for (int i = 0; i < n; ++i)
        painter.fillRect(QRect(x, firstY - i * kBarStep, kBarWidth, kBarHeight), color);
}
