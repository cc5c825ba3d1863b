#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QCheckBox;
class QLabel;

// A classroom option row: text on the left, check box at the right end. The
// text is strong while checked and dimmed while not; only the box takes clicks.
class KIVWIDGETS_EXPORT CheckBoxRightIcon : public QWidget
{
    Q_OBJECT

public:
    CheckBoxRightIcon(const QString &text, QWidget *parent);

    void setChecked(bool checked);
    bool isChecked() const;
    void setCheckBoxFocusPolicy(Qt::FocusPolicy policy);

signals:
    void clicked(bool checked);

private slots:
    void updateTextStyleSheet();

private:
    QLabel *m_textLabel = nullptr;
    QCheckBox *m_checkBox = nullptr;
};
