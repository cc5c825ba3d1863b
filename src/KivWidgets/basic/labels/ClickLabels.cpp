/*
 * Gives two QLabel subclasses a clicked signal, sent when the left button is released. The second
 * one also replaces QLabel's painting with its own one- or two-line drawing of the text.
 */
#include "basic/labels/QClickLabel.h"
#include "basic/labels/QCustomClickLabel.h"

#include "KivUtils.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// QLabel has no clicked signal, so a template is used to reach the one each class has.
template <typename Label> void reportLeftRelease(Label *label, QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit label->clicked();
}

} // namespace

QClickLabel::QClickLabel(QWidget *parent) : QLabel(parent) { }

QClickLabel::QClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

QClickLabel::~QClickLabel() = default;

void QClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The signal goes out before the base handler runs, so a slot must not delete the label
    // directly; deleteLater works.
    reportLeftRelease(this, event);
    QLabel::mouseReleaseEvent(event);
}

void QClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

QCustomClickLabel::QCustomClickLabel(QWidget *parent) : QLabel(parent) { }

QCustomClickLabel::QCustomClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

QCustomClickLabel::~QCustomClickLabel() = default;

void QCustomClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    reportLeftRelease(this, event);
    QLabel::mouseReleaseEvent(event);
}

void QCustomClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void QCustomClickLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    // simplified() turns line breaks into single spaces, so only the width decides where the text
    // is split.
    const QStringList pieces = KivUtils::elideTextToXLines(text().simplified(), 2, area.width(), painter.font());
    if (pieces.size() == 1) {
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces.first());
    } else if (pieces.size() == 2) {
        // The upper line sits at the bottom of its half and the lower at the top of its own, so
        // both meet in the middle. At height 40 the halves start at 0 and 19.
        const QRect upper(area.left(), area.top(), area.width(), area.height() / 2);
        const QRect lower(area.left(), upper.bottom(), area.width(), upper.height());
        painter.drawText(upper, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, pieces.at(0));
        painter.drawText(lower, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, pieces.at(1));
    }
}
