/*
 * Serves page labels as a flat, read-only list of strings and paints each one as a rounded box
 * with its text centred. The delegate asks the model which row is current at the moment it paints,
 * so moving the current row shows once the rows concerned are repainted. setData is the hook for
 * requesting that repaint.
 */
#include "KivCoursewarePageModel.h"

#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

KivCoursewarePageModel::KivCoursewarePageModel(QObject *parent) : QAbstractListModel(parent) { }

int KivCoursewarePageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pages.size();
}

bool KivCoursewarePageModel::inRange(const QModelIndex &index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < m_pages.size();
}

QVariant KivCoursewarePageModel::data(const QModelIndex &index, int role) const
{
    if (!inRange(index) || role != Qt::DisplayRole)
        return {};
    return m_pages.at(index.row());
}

bool KivCoursewarePageModel::setData(const QModelIndex &index, const QVariant &, int)
{
    if (!inRange(index))
        return false;
    // The empty role list tells views that any role may have changed, so the row is redrawn in
    // full.
    emit dataChanged(index, index, {});
    return true;
}

void KivCoursewarePageModel::setPages(const QStringList &pages)
{
    // The reset drops the views' indexes and selection, but m_currentRow keeps its value, even
    // past the end of a shorter list.
    beginResetModel();
    m_pages = pages;
    endResetModel();
}

KivCoursewarePageItem::KivCoursewarePageItem(QObject *parent) : QStyledItemDelegate(parent) { }

void KivCoursewarePageItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect rect = option.rect.adjusted(5, 2, -5, -2);
    // Behind a proxy model this cast gives null, and then no row is drawn as current.
    const auto *model = qobject_cast<const KivCoursewarePageModel *>(index.model());
    const bool current = model && model->isCurrentRow(index.row());
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect, 4, 4);
    painter->fillPath(path, current ? QColor(0x5A, 0x5A, 0x5A) : QColor(0x2F, 0x2F, 0x2F));
    const QString html = current ? QStringLiteral("<span style='color:#FFFFFF;font-size:14px'>%1</span>")
                                 : QStringLiteral("<span style='color:#C3C3C3;font-size:14px'>%1</span>");
    const QFontMetrics metrics = painter->fontMetrics();
    // Half of the spare room goes before the text: in a box 190 wide, a label 16 wide starts 87
    // in.
    const int dx = static_cast<int>((rect.width() - metrics.horizontalAdvance(text)) / 2.0);
    const int dy = (rect.height() - metrics.height()) / 2;
    const QRect textRect = rect.adjusted(dx, dy, 0, 0);
    QStaticText staticText(html.arg(text.toHtmlEscaped()));
    staticText.setTextWidth(textRect.width());
    painter->drawStaticText(textRect.topLeft(), staticText);
    painter->restore();
}

QSize KivCoursewarePageItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return { option.widget ? option.widget->width() : option.rect.width(), kRowHeight };
}
