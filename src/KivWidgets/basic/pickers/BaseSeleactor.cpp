#include "basic/pickers/BaseSeleactor.h"

#include "basic/pickers/SlidingSeleactor.h"

#include <QHBoxLayout>
#include <QPainter>

BaseSeleactor::BaseSeleactor(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    setContentsMargins(12, 0, 12, 0);
    m_layout->setSpacing(12);
}

void BaseSeleactor::setSingleSelectorSize(QSize size)
{
    m_singleSelectorSize = size;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto *column = qobject_cast<SlidingSeleactor *>(m_layout->itemAt(i)->widget()))
            column->setItemSize(size.width(), size.height());
    }
}

void BaseSeleactor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // Without a column size there is no middle row to mark yet.
    if (!m_singleSelectorSize.isValid())
        return;
    const int bandHeight = m_singleSelectorSize.height();
    painter.fillRect(QRect(0, (height() - bandHeight) / 2, width(), bandHeight), QColor(26, 26, 26, 13));
}

void BaseSeleactor::resizeEvent(QResizeEvent *)
{
    update();
}
