#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QPushButton>

// A push button whose icon is an avatar in a grey border, swapped for a camera
// overlay while the pointer is over it (when clickable).
class KIVWIDGETS_EXPORT AvatarDisplayButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AvatarDisplayButton(QWidget *parent = nullptr, bool clickable = false);
    ~AvatarDisplayButton() override;

    void setAvatarPix(QPixmap pixmap);
    // The shaped avatar, not the picture handed in.
    QPixmap getAvatarPix() const { return m_avatarPix; }
    // Shown while no avatar is set.
    void setInitialPix(QPixmap normal, QPixmap hover);
    void setClickAble(bool clickable);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_avatarPix;
    QPixmap m_avatarHoverPix;
    bool m_clickable = false;
    QPixmap m_initialPix;
    QPixmap m_initialHoverPix;
};
