#include "basic/labels/NewFeatureRedDotLabel.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kFallbackScreenWidth = 1920;
constexpr double kReferenceScreenWidth = 1680.0;
const QColor kDotColor(0xED, 0x47, 0x47);

int screenWidthUnderCursor()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : kFallbackScreenWidth;
}

} // namespace

NewFeatureRedDotLabel::NewFeatureRedDotLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setFixedSize(23, 16);
    m_radius = (2 * screenWidthUnderCursor()) / kReferenceScreenWidth;
}

NewFeatureRedDotLabel::~NewFeatureRedDotLabel() = default;

double NewFeatureRedDotLabel::dotRadius() const
{
    return m_radius;
}

void NewFeatureRedDotLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kDotColor);
    painter.setPen(kDotColor);
    painter.drawEllipse(QRectF(rect()).center(), m_radius, m_radius);
}
