#pragma once

#include "basic/labels/KivLabelLikeLineEdit.h"

#include <QSize>

// Shows a plain text with a small edit icon at its right end while it is not
// being edited.
class KIVWIDGETS_EXPORT KivTextLineEdit : public KivLabelLikeLineEdit
{
    Q_OBJECT

public:
    explicit KivTextLineEdit(QWidget *parent = nullptr);
    explicit KivTextLineEdit(const QString &contents, QWidget *parent = nullptr);
    ~KivTextLineEdit() override;

    // Resource paths of SVG files.
    void setIcon(const QString &normal, const QString &hover);
    void setIconSize(const QSize &size);
    // Downwards from vertically centred, in pixels.
    void setIconOffset(int offset);

protected:
    int iconRoom() const override;
    int widthPadding() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_hoverIcon = QStringLiteral(":/images/edit_pressed.svg");
    QString m_normalIcon = QStringLiteral(":/images/edit_normal.svg");
    QSize m_iconSize = QSize(13, 13);
    int m_iconOffset = 2;
};
