#pragma once

#include "kivwidgets_global.h"

#include <QSize>
#include <QWidget>

class QHBoxLayout;

// A white frame holding a row of wheel columns of one size, with a grey band
// behind their middle rows. Subclasses add SlidingSeleactor columns to the row.
class KIVWIDGETS_EXPORT BaseSeleactor : public QWidget
{
    Q_OBJECT
public:
    explicit BaseSeleactor(QWidget *parent = nullptr);

    // Sizes the columns already in the row; call it after adding them.
    void setSingleSelectorSize(QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    QHBoxLayout *m_layout;
    QSize m_singleSelectorSize;
};
