#pragma once

#include "kivwidgets_global.h"

#include <QLabel>

// A clickable label that draws its text itself in at most two lines, the
// second elided; line breaks and runs of blanks in the text count as one space.
class KIVWIDGETS_EXPORT QCustomClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QCustomClickLabel(QWidget *parent = nullptr);
    explicit QCustomClickLabel(const QString &text, QWidget *parent = nullptr);
    ~QCustomClickLabel() override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
