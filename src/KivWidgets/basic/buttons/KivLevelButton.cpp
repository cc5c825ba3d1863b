#include "basic/buttons/KivLevelButton.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kPictureInset = 3;

} // namespace

KivLevelButton::KivLevelButton(QWidget *parent)
    : QToolButton(parent), m_normalRenderer(new QSvgRenderer(QStringLiteral(":/images/microphone_normal.svg"), this)),
      m_checkedRenderer(new QSvgRenderer(QStringLiteral(":/images/microphone_checked_normal.svg"), this)),
      m_normalHoverRenderer(m_normalRenderer), m_checkedHoverRenderer(m_checkedRenderer)
{ }

KivLevelButton::~KivLevelButton() = default;

void KivLevelButton::addLevelColor(double threshold, QColor color)
{
    m_levelColors.insert(threshold, color);
    update();
}

void KivLevelButton::clear()
{
    m_levelColors.clear();
    update();
}

void KivLevelButton::setLevel(double level)
{
    m_level = level;
    update();
}

QColor KivLevelButton::levelColor() const
{
    if (m_levelColors.isEmpty() || m_levelColors.firstKey() >= m_level)
        return QColor();
    for (auto it = m_levelColors.cend(); it != m_levelColors.cbegin();) {
        --it;
        if (m_level >= it.key())
            return it.value();
    }
    return QColor();
}

void KivLevelButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const bool hovered = underMouse();
    QSvgRenderer *normal = hovered ? m_normalHoverRenderer : m_normalRenderer;
    QSvgRenderer *checked = hovered ? m_checkedHoverRenderer : m_checkedRenderer;
    const QRect area = rect().adjusted(kPictureInset, kPictureInset, -kPictureInset, -kPictureInset);
    QPainter painter(this);
    if (isChecked()) {
        checked->render(&painter, area);
        return;
    }
    const QColor color = levelColor();
    if (!color.isValid()) {
        normal->render(&painter, area);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    QPixmap picture(qRound(area.width() * ratio), qRound(area.height() * ratio));
    if (picture.isNull())
        return;
    picture.fill(Qt::transparent);
    QPainter filler(&picture);
    normal->render(&filler);
    // Only where the microphone is already drawn.
    filler.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const int h = picture.height();
    const int top = int(h - h * m_level);
    filler.fillRect(QRect(0, top, picture.width(), h - top), color);
    filler.end();
    painter.drawPixmap(area, picture);
}
