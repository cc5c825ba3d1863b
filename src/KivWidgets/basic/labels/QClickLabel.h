#pragma once

#include "kivwidgets_global.h"

#include <QLabel>

// A label that reports left-button releases as clicks.
class KIVWIDGETS_EXPORT QClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QClickLabel(QWidget *parent = nullptr);
    explicit QClickLabel(const QString &text, QWidget *parent = nullptr);
    ~QClickLabel() override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Swallowed, so that a double click reaches neither the label nor its parent.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
