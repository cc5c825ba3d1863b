#pragma once

#include "kivwidgets_global.h"

#include <QTextEdit>

// A QTextEdit whose right-click menu is cut down to copy, paste, cut and delete.
class KIVWIDGETS_EXPORT KivBaseTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KivBaseTextEdit(QWidget *parent = nullptr);
    explicit KivBaseTextEdit(const QString &text, QWidget *parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
