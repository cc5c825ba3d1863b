#include "basic/pickers/CircularBar.h"

#include "ui_CircularBar.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void strokeArc(QPainter *painter, const QPoint &start, const QRectF &rect, int startAngle, qreal sweep,
    const QColor &color, int penWidth)
{
    QPainterPath path;
    path.moveTo(start);
    path.arcTo(rect, startAngle, sweep);
    painter->strokePath(path, QPen(color, penWidth, Qt::SolidLine, Qt::FlatCap));
}

} // namespace

CircularBar::CircularBar(QWidget *parent) : QWidget(parent), ui(new Ui::CircularBar)
{
    ui->setupUi(this);
    setMinimumSize(208, 208);
    m_progress = 0.1;
}

CircularBar::~CircularBar()
{
    delete ui;
}

void CircularBar::init(int width, int height, int penWidth, bool clockwise, QColor doneColor, QColor restColor,
    QPoint startPoint, int startAngle)
{
    m_width = width;
    m_height = height;
    m_penWidth = penWidth;
    m_clockwise = clockwise;
    m_doneColor = doneColor;
    m_restColor = restColor;
    m_startPoint = startPoint;
    m_startAngle = startAngle;
}

void CircularBar::updateProgress(double progress)
{
    // A non-finite progress has no arc to draw.
    if (!qIsFinite(progress) || progress == m_progress)
        return;
    m_progress = progress;
    update();
}

void CircularBar::paintEvent(QPaintEvent *)
{
    qreal doneSweep = m_progress * 360.0;
    qreal restSweep = 360.0 - doneSweep;
    // Qt draws positive sweeps counter-clockwise.
    if (m_clockwise)
        doneSweep = -doneSweep;
    else
        restSweep = -restSweep;

    QPainter painter(this);
    painter.translate(m_penWidth, m_penWidth);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF ring(0, 0, m_width, m_height);
    strokeArc(&painter, m_startPoint, ring, m_startAngle, doneSweep, m_doneColor, m_penWidth);
    strokeArc(&painter, m_startPoint, ring, m_startAngle, restSweep, m_restColor, m_penWidth);
}
