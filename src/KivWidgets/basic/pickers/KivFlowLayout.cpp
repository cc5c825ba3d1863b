#include "basic/pickers/KivFlowLayout.h"

#include <QApplication>
#include <QWidget>

KivFlowLayout::KivFlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

KivFlowLayout::KivFlowLayout(int margin, int hSpacing, int vSpacing) : m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

KivFlowLayout::~KivFlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void KivFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *KivFlowLayout::itemAt(int index) const
{
    return m_items.value(index, nullptr);
}

QLayoutItem *KivFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int KivFlowLayout::count() const
{
    return m_items.size();
}

void KivFlowLayout::insertWidget(int index, QWidget *widget)
{
    addChildWidget(widget);
    m_items.insert(qBound(0, index, m_items.size()), new QWidgetItem(widget));
}

void KivFlowLayout::setHorizontalSpacing(int spacing)
{
    m_hSpacing = spacing;
}

void KivFlowLayout::setVerticalSpacing(int spacing)
{
    m_vSpacing = spacing;
}

int KivFlowLayout::horizontalSpacing() const
{
    return m_hSpacing >= 0 ? m_hSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int KivFlowLayout::verticalSpacing() const
{
    return m_vSpacing >= 0 ? m_vSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

Qt::Orientations KivFlowLayout::expandingDirections() const
{
    return {};
}

bool KivFlowLayout::hasHeightForWidth() const
{
    return true;
}

int KivFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

void KivFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize KivFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize KivFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

int KivFlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject *parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(parentObject);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout *>(parentObject)->spacing();
}

int KivFlowLayout::itemSpacing(QLayoutItem *item, int spacing, Qt::Orientation orientation) const
{
    if (spacing != -1)
        return spacing;
    // Spacers and nested layouts have no style of their own; the application's stands in.
    const QWidget *widget = item->widget();
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int KivFlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        const int spaceX = itemSpacing(item, horizontalSpacing(), Qt::Horizontal);
        const int spaceY = itemSpacing(item, verticalSpacing(), Qt::Vertical);
        int nextX = x + hint.width() + spaceX;
        if (nextX - spaceX > effective.right() && rowHeight > 0) {
            x = effective.x();
            y = y + rowHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            rowHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        rowHeight = qMax(rowHeight, hint.height());
    }
    return y + rowHeight - rect.y() + bottom;
}
