#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QList>
#include <QPair>
#include <QVariant>
#include <QVector>

class QPropertyAnimation;

// One wheel column: entries drawn as on a drum around the middle row, moved by
// dragging or the mouse wheel. Used inside BaseSeleactor frames only.
class KIVWIDGETS_AUTOTEST_EXPORT SlidingSeleactor : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)
public:
    using Entry = QPair<QString, QVariant>;

    explicit SlidingSeleactor(QWidget *parent);

    void setDataList(QList<QPair<QString, QVariant>> list);
    void setCurrentData(QVariant value);
    QVariant currentData() const;
    void setItemSize(int width, int height);

    int offset() const { return m_offset; }
    void setOffset(int value);

signals:
    void valueChanged(QVariant metaData);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void emitCurrent();
    void updateToolTip(QMouseEvent *event);

    int m_pressY = 0;
    int m_offset = 0;
    int m_firstIndex = 0;
    int m_lastIndex = 0;
    int m_currentIndex = 0;
    int m_itemHeight = 40;
    int m_itemWidth = 40;
    int m_visibleRows = 7;
    // Per distance from the middle row: font pixel size, opacity %, tilt in degrees.
    QList<QVector<int>> m_rowStyles;
    QList<QPair<QString, QVariant>> m_entries;
    QPropertyAnimation *m_snapAnimation;
    bool m_dragging = false;
};
