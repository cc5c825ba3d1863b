/*
 * Keeps two pairs of ready-made pictures, avatar and initial, each for rest and hover, and swaps
 * the button's icon between them as the pointer comes and goes. The setters render at the button's
 * current size and screen ratio, so give it its size before calling them; a later resize renders
 * nothing again. A non-null avatar makes the hover code choose the avatar pair. The clickable flag
 * gates both the hover swaps and the mouse handling.
 */
#include "basic/buttons/AvatarDisplayButton.h"

#include "ImageOp.h"
#include "KivUtils.h"

namespace {

const QString kBorderSvg = QStringLiteral(":/im/images/common/avatar_border_gray.svg");
const QString kCameraSvg = QStringLiteral(":/common/images/common/camera.svg");
constexpr QSize kCameraSize(44, 36);
constexpr qreal kCameraMaskOpacity = 0.2;

} // namespace

AvatarDisplayButton::AvatarDisplayButton(QWidget *parent, bool clickable) : QPushButton(parent), m_clickable(clickable)
{
    setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    setFocusPolicy(Qt::NoFocus);
}

AvatarDisplayButton::~AvatarDisplayButton() = default;

void AvatarDisplayButton::setAvatarPix(QPixmap pixmap)
{
    const qreal ratio = KivUtils::screenDeviceRatio(this);
    m_avatarPix = ImageOp::magicAvatarSvg(pixmap, kBorderSvg, size(), ratio);
    setIconSize(size());
    setIcon(m_avatarPix);
    // Built from the bordered result above, not from pixmap, so the camera lies over the finished
    // avatar.
    m_avatarHoverPix = ImageOp::maskSvgImage(m_avatarPix, kCameraSvg, kCameraSize, kCameraMaskOpacity, ratio);
}

void AvatarDisplayButton::setInitialPix(QPixmap normal, QPixmap hover)
{
    const qreal ratio = KivUtils::screenDeviceRatio(this);
    m_initialPix = ImageOp::magicAvatarSvg(normal, kBorderSvg, size(), ratio);
    setIconSize(size());
    setIcon(m_initialPix);
    m_initialHoverPix = ImageOp::magicAvatarSvg(hover, kBorderSvg, size(), ratio);
}

void AvatarDisplayButton::setClickAble(bool clickable)
{
    m_clickable = clickable;
}

void AvatarDisplayButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    if (m_clickable)
        setIcon(m_avatarPix.isNull() ? m_initialHoverPix : m_avatarHoverPix);
}

void AvatarDisplayButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    if (m_clickable)
        setIcon(m_avatarPix.isNull() ? m_initialPix : m_avatarPix);
}

void AvatarDisplayButton::mousePressEvent(QMouseEvent *event)
{
    // Without the base handler there is no pressed state and no clicked signal.
    if (m_clickable)
        QPushButton::mousePressEvent(event);
}

void AvatarDisplayButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable)
        QPushButton::mouseReleaseEvent(event);
}

void AvatarDisplayButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
}
