/*
 * Breaks m_content into lines at each paint, draws them as one block placed by the label's
 * alignment, and elides the last line that the height allows. The elision state is thus a result
 * of painting, and elisionChanged is emitted from there.
 */
#include "basic/labels/KivElidedLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QVector>

namespace {

struct Line {
    QRect rect;
    QString text;
};

// Keeps one horizontal flag, as the vertical part is handled by the block offset in paintEvent; 0
// makes drawText align left.
int horizontalFlag(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    if (alignment & Qt::AlignLeft)
        return Qt::AlignLeft;
    if (alignment & Qt::AlignRight)
        return Qt::AlignRight;
    return 0;
}

} // namespace

KivElidedLabel::KivElidedLabel(QWidget *parent) : QLabel(parent) { }

KivElidedLabel::KivElidedLabel(const QString &text, QWidget *parent) : QLabel(parent), m_content(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

KivElidedLabel::~KivElidedLabel() = default;

void KivElidedLabel::setText(const QString &text)
{
    m_content = text;
    // QLabel needs the text too, because its size hint is computed from its own copy.
    QLabel::setText(m_content);
    update();
}

QString KivElidedLabel::text() const
{
    return m_content;
}

bool KivElidedLabel::isElided() const
{
    return m_elided;
}

void KivElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics fm = painter.fontMetrics();
    const int lineSpacing = fm.lineSpacing();
    int y = 0;
    // Becomes true only if the layout still has a line after the last one drawn.
    bool didElide = false;
    QVector<Line> lines;

    QTextLayout layout(m_content, painter.font());
    layout.beginLayout();
    forever
    {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        if (height() >= y + 2 * lineSpacing) {
            // A line is kept as it is only if another fits below it. With height 50 and spacing
            // 20, the first passes (50 >= 40) and the second does not (50 < 60), so the second
            // takes the whole rest, elided.
            lines.append({ QRect(0, y, width(), fm.height()), m_content.mid(line.textStart(), line.textLength()) });
            y += lineSpacing;
            continue;
        }
        const QString rest = m_content.mid(line.textStart());
        lines.append({ QRect(0, y, width(), fm.height()), fm.elidedText(rest, Qt::ElideRight, width()) });
        didElide = layout.createLine().isValid();
        break;
    }
    layout.endLayout();

    const int blockHeight = fm.height() * lines.size();
    int offset = 0;
    if (alignment() & Qt::AlignBottom)
        offset = height() - blockHeight;
    else if (alignment() & Qt::AlignVCenter)
        offset = (height() - blockHeight) / 2;

    const int flags = Qt::AlignVCenter | horizontalFlag(alignment());
    for (const Line &line : qAsConst(lines))
        painter.drawText(line.rect.translated(0, offset), flags, line.text);

    if (didElide != m_elided) {
        // Set before the signal, so a slot that calls isElided gets the new value.
        m_elided = didElide;
        emit elisionChanged(didElide);
    }
}
