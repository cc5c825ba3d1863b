#include "ArrowWidget.h"

#include "KivBaseUtils.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

ArrowWidget::ArrowWidget(QWidget *parent) : QMenu(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::NoDropShadowWindowHint | Qt::FramelessWindowHint);
    setPixmap(QStringLiteral(":/images/arrowwidget2x.png"), QMargins(6, 14, 6, 7), 103, 12, 103, 2);
}

void ArrowWidget::setPixmap(
    const QString &path, const QMargins &margins, int imageLeftWidth, int arrowWidth, int imageRightWidth, int scale)
{
    m_imagePath = path;
    m_imageMargins = margins;
    m_imageLeftWidth = imageLeftWidth;
    m_arrowWidth = arrowWidth;
    m_imageRightWidth = imageRightWidth;
    m_imageScale = scale;
    m_pieces.clear();
    m_currentEdge = 0;
}

void ArrowWidget::setPrefer(Qt::Edge edge)
{
    m_preferredEdge = edge;
}

void ArrowWidget::bindToWidget(QWidget *widget)
{
    m_anchor = widget;
}

void ArrowWidget::popup(int gapAbove, int gapBelow)
{
    QWidget *anchor = m_anchor ? m_anchor.data() : parentWidget();
    if (!anchor)
        return;
    adjustSize();
    const int w = width();
    const int h = height();
    const QRect r(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QPoint c = r.center();

    // A point off every screen still gets a screen to fit the menu on.
    QScreen *screen = KivBaseUtils::screen(c, nullptr);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect a = screen->availableGeometry();

    const int l = m_imageMargins.left();
    const int rm = m_imageMargins.right();
    m_leftStretch = (w - l - m_arrowWidth - rm) / 2;
    m_rightStretch = w - l - rm - m_arrowWidth - m_leftStretch;

    Qt::Edge edge;
    if (m_preferredEdge == Qt::BottomEdge)
        edge = r.bottom() + gapBelow + h > a.bottom() ? Qt::TopEdge : Qt::BottomEdge;
    else
        edge = r.top() - gapAbove - h < a.top() ? Qt::BottomEdge : Qt::TopEdge;
    setupPixmapFor(edge);

    const QPoint p(c.x(), edge == Qt::BottomEdge ? r.bottom() : r.top());
    QPoint o(l + m_leftStretch + m_arrowWidth / 2, edge == Qt::BottomEdge ? -gapBelow : gapAbove + h);
    const QRect g(p - o, size());
    if (g.left() < a.left()) {
        const int d = qMin(a.left() - g.left(), m_leftStretch);
        m_leftStretch -= d;
        m_rightStretch += d;
    } else if (g.right() > a.right()) {
        const int d = qMin(g.right() - a.right(), m_rightStretch);
        m_rightStretch -= d;
        m_leftStretch += d;
    }
    o.setX(l + m_leftStretch + m_arrowWidth / 2);
    QMenu::popup(p - o);
}

void ArrowWidget::setupPixmapFor(Qt::Edge edge)
{
    if (edge == m_currentEdge)
        return;
    m_currentEdge = edge;
    m_pieces.clear();

    QPixmap image;
    if (edge == Qt::BottomEdge)
        image = QPixmap(m_imagePath);
    else if (edge == Qt::TopEdge)
        image = QPixmap::fromImage(QImage(m_imagePath).mirrored(false, true));
    else
        return;

    const int s = m_imageScale;
    const int W = image.width();
    const int H = image.height();
    const int L = m_imageMargins.left() * s;
    const int T = m_imageMargins.top() * s;
    const int R = m_imageMargins.right() * s;
    const int B = m_imageMargins.bottom() * s;
    const int lw = m_imageLeftWidth * s;
    const int aw = m_arrowWidth * s;
    const int rw = m_imageRightWidth * s;
    const int X = L + lw + aw + rw;
    const int midW = W - (L + R);
    const int midH = H - (T + B);

    QList<QRect> cuts;
    if (edge == Qt::BottomEdge) {
        cuts = { { 0, 0, L, T }, { L, 0, lw, T }, { L + lw, 0, aw, T }, { L + lw + aw, 0, rw, T }, { X, 0, R, T },
            { X, T, R, midH }, { X, H - B, R, B }, { L, H - B, midW, B }, { 0, H - B, L, B }, { 0, T, L, midH },
            { L, T, midW, midH } };
    } else {
        cuts = { { 0, 0, L, B }, { L, 0, midW, B }, { X, 0, R, B }, { X, B, R, midH }, { X, H - T, R, T },
            { L + lw + aw, H - T, rw, T }, { L + lw, H - T, aw, T }, { L, H - T, lw, T }, { 0, H - T, L, T },
            { 0, B, L, midH }, { L, B, midW, midH } };
    }
    for (const QRect &cut : cuts)
        m_pieces.append(image.copy(cut));
}

QList<QRect> ArrowWidget::targetRects() const
{
    const int w = width();
    const int h = height();
    const int L = m_imageMargins.left();
    const int T = m_imageMargins.top();
    const int R = m_imageMargins.right();
    const int B = m_imageMargins.bottom();
    const int ls = m_leftStretch;
    const int rs = m_rightStretch;
    const int aw = m_arrowWidth;
    const int X = L + ls + aw + rs;
    const int midW = w - L - R;
    const int midH = h - T - B;
    if (m_currentEdge == Qt::BottomEdge) {
        return { { 0, 0, L, T }, { L, 0, ls, T }, { L + ls, 0, aw, T }, { L + ls + aw, 0, rs, T }, { X, 0, R, T },
            { X, T, R, midH }, { X, h - B, R, B }, { L, h - B, midW, B }, { 0, h - B, L, B }, { 0, T, L, midH },
            { L, T, midW, midH } };
    }
    if (m_currentEdge == Qt::TopEdge) {
        return { { 0, 0, L, B }, { L, 0, midW, B }, { X, 0, R, B }, { X, B, R, midH }, { X, h - T, R, T },
            { L + ls + aw, h - T, rs, T }, { L + ls, h - T, aw, T }, { L, h - T, ls, T }, { 0, h - T, L, T },
            { 0, B, L, midH }, { L, B, midW, midH } };
    }
    return {};
}

void ArrowWidget::paintEvent(QPaintEvent *event)
{
    if (!m_pieces.isEmpty()) {
        const QList<QRect> targets = targetRects();
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        for (int i = 0; i < targets.size() && i < m_pieces.size(); ++i)
            painter.drawPixmap(targets.at(i), m_pieces.at(i));
    }
    QMenu::paintEvent(event);
}
