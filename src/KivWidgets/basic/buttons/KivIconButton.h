#pragma once

#include "kivwidgets_global.h"

#include <QIcon>
#include <QToolButton>

class QLabel;

// A tool button laid out as a 16 x 16 icon and a text label side by side, centred.
class KIVWIDGETS_EXPORT KivIconButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KivIconButton(QWidget *parent = nullptr);
    ~KivIconButton() override;

    void setIconImage(const QString &path);
    // Shown in the text label; the tool button's own text stays empty.
    void setText(const QString &text);
    // Shown in the disabled mode while the button is disabled.
    void setIcon(const QIcon &icon);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showIcon();

    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QIcon m_icon;
};
