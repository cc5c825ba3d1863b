/*
 * Models one button shaped as a ring sector: its state, look, hit test and drawing. It is no
 * widget; its owner passes in mouse points and a painter, both in coordinates whose origin is the
 * centre of the ring. A release runs through press, which updates the state and emits clicked, and
 * onClicked hands that on to the attached action. The look is kept as current colours and images,
 * which applyLook picks from the normal and active sets and painter draws.
 */
#include "frames/leaves/KivSectorToolButton.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

namespace {
const QColor kDisabledText(0x55, 0x55, 0x55);
const QColor kBorder(0x55, 0x55, 0x55);
constexpr double kBorderGap = 5;

// Cuts toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
int toInt(double value)
{
    return int(std::trunc(value));
}
} // namespace

// The font size follows the scale and is rounded down: 7.0 * 1.5 = 10.5 gives 10. The text
// "Screenshot" is broken into two lines, which textSize and the drawing allow for.
KivSectorToolButton::KivSectorToolButton(const QString &name, double startAngle, double endAngle,
    QPainterPath sectorPath, double scale, QString text, QObject *parent)
    : QObject(parent), m_name(name), m_startAngle(startAngle), m_endAngle(endAngle),
      m_sectorPath(std::move(sectorPath)), m_scale(scale),
      m_text(text == QLatin1String("Screenshot") ? QStringLiteral("Screen\nshot") : std::move(text)),
      m_fontPixelSize(qFloor(7.0 * scale))
{
    connect(this, &KivSectorToolButton::clicked, this, &KivSectorToolButton::onClicked);
}

// The normal colour takes effect at once even if the button is checked, so colours should be set
// before the state; the brush and text setters work alike.
void KivSectorToolButton::setPenColor(const QColor &normal, const QColor &active)
{
    m_normalPenColor = normal;
    m_activePenColor = active;
    m_currentPenColor = normal;
}

void KivSectorToolButton::setBrushColor(const QColor &normal, const QColor &active)
{
    m_normalBrushColor = normal;
    m_activeBrushColor = active;
    m_currentBrushColor = normal;
}

void KivSectorToolButton::setTextColor(const QColor &normal, QColor active)
{
    m_normalTextColor = normal;
    m_activeTextColor = active;
    m_currentTextColor = normal;
}

void KivSectorToolButton::setImage(const QStringList &normal, const QStringList &active, const QStringList &disabled)
{
    setImage(QList<QStringList> { normal, active, disabled });
}

void KivSectorToolButton::setImage(const QList<QStringList> &stateImages)
{
    // An empty list keeps the images set before.
    if (stateImages.isEmpty())
        return;
    m_stateImages = stateImages;
    updateCurrentImage(m_checked);
}

// Each path becomes a state of its own, in the order normal, active, disabled, whereas the inner
// lists of the other overloads are layers of one state.
void KivSectorToolButton::setImage(const QStringList &stateImages)
{
    QList<QStringList> states;
    for (const QString &path : stateImages)
        states.append(QStringList { path });
    setImage(states);
}

void KivSectorToolButton::setRadio(double inner, double outer)
{
    m_innerRadius = inner;
    m_outerRadius = outer;
}

void KivSectorToolButton::updatePainterInfo(double inner, double outer, double scale, QPainterPath sectorPath)
{
    setRadio(inner, outer);
    m_scale = scale;
    m_sectorPath = std::move(sectorPath);
}

void KivSectorToolButton::setImageSize(const int &width, const int &height)
{
    m_imageWidth = width;
    m_imageHeight = height;
}

void KivSectorToolButton::setDrawBorder(const bool &draw)
{
    m_drawBorder = draw;
}

void KivSectorToolButton::setShowText(bool show)
{
    m_showText = show;
}

void KivSectorToolButton::setShowImage(bool show)
{
    m_showImage = show;
}

void KivSectorToolButton::setStep(bool step)
{
    m_step = step;
}

void KivSectorToolButton::setHoldDown(bool holdDown)
{
    m_holdDown = holdDown;
}

void KivSectorToolButton::setSelectPainterPath(const QPainterPath &path)
{
    m_selectedPath = path;
    m_hasSelectedPath = true;
}

void KivSectorToolButton::setToolButtonStyle(Qt::ToolButtonStyle style)
{
    m_toolButtonStyle = style;
}

// Moves image and text only, in units that are not scaled; the sector and its hit area stay where
// they are.
void KivSectorToolButton::setOffset(double x, double y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void KivSectorToolButton::setToolTip(const QString &toolTip)
{
    m_toolTip = toolTip;
}

void KivSectorToolButton::applyLook(bool active)
{
    m_currentPenColor = active ? m_activePenColor : m_normalPenColor;
    m_currentBrushColor = active ? m_activeBrushColor : m_normalBrushColor;
    m_currentTextColor = active ? m_activeTextColor : m_normalTextColor;
    updateCurrentImage(active);
}

void KivSectorToolButton::changeChecked(bool checked)
{
    if (!m_enabled)
        return;
    // Emitted before m_checked changes, and also when the value stays the same.
    emit checkStateCurrent(checked);
    applyLook(checked);
    m_checked = checked;
}

// Changes the look alone; m_checked keeps its value and no signal is sent.
void KivSectorToolButton::setActiveShow(bool active)
{
    applyLook(active);
}

// m_checked survives disabling, so a checked button gets its active look back when enabled again.
// The text colour needs no update here because painter chooses the disabled one itself.
void KivSectorToolButton::setEnable(const bool &enable)
{
    m_enabled = enable;
    updateCurrentImage(m_checked);
    const bool active = m_checked && m_enabled;
    m_currentPenColor = active ? m_activePenColor : m_normalPenColor;
    m_currentBrushColor = active ? m_activeBrushColor : m_normalBrushColor;
}

// If the list has no entry for the state, the images shown last remain: with only normal and
// active images, a disabled button keeps its picture.
void KivSectorToolButton::updateCurrentImage(bool active)
{
    const int states = m_stateImages.size();
    if (m_enabled && !active && states >= 1)
        m_currentImages = m_stateImages.at(NormalImages);
    else if (m_enabled && active && states >= 2)
        m_currentImages = m_stateImages.at(ActiveImages);
    else if (!m_enabled && states >= 3)
        m_currentImages = m_stateImages.at(DisabledImages);
}

void KivSectorToolButton::press(bool checked)
{
    if (!m_enabled)
        return;
    // Must be read before changeChecked overwrites it. toggled reports real changes only, clicked
    // every press of an enabled button.
    const bool wasChecked = m_checked;
    changeChecked(checked);
    if (wasChecked != checked)
        emit toggled(checked);
    emit clicked(checked);
}

void KivSectorToolButton::onClicked(bool checked)
{
    if (m_step && !checked)
        return;
    if (m_action)
        m_action->triggerAction(checked);
}

void KivSectorToolButton::setAction(ActionInRoom *action)
{
    m_action = action;
    if (!action)
        return;
    // Takes over the action's state without triggering it, since changeChecked does not emit
    // clicked. A disabled button keeps its own state.
    changeChecked(action->isChecked());
    setToolTip(action->getToolTip());
}

bool KivSectorToolButton::contains(QPoint point) const
{
    return m_sectorPath.contains(QPointF(point));
}

// Returns whether the point lies in the sector, even if the button is disabled, so the result does
// not say that something changed.
bool KivSectorToolButton::mousePress(const QPoint &point)
{
    if (!contains(point))
        return false;
    // A step button is already checked from here on, so the press on release emits clicked but not
    // toggled.
    if (m_step)
        changeChecked(true);
    else
        setActiveShow(true);
    return true;
}

bool KivSectorToolButton::mouseRelease(const QPoint &point)
{
    if (!contains(point))
        return false;
    if (m_step) {
        // Fires once and falls back to unchecked.
        press(true);
        changeChecked(false);
    } else if (!m_holdDown) {
        press(!isPressed());
        // Only the colours and images go back to normal; the checked state stays as press left it.
        setActiveShow(false);
    } else {
        // A further click keeps the button checked and emits clicked again; it is never unchecked
        // by the mouse.
        press(true);
    }
    return true;
}

double KivSectorToolButton::middleAngle() const
{
    // The angles are in degrees and the result in radians: 30 to 90 gives 60 degrees, about 1.047.
    return (m_startAngle + (m_endAngle - m_startAngle) / 2) * M_PI / 180;
}

double KivSectorToolButton::middleRadius() const
{
    return m_innerRadius + (m_outerRadius - m_innerRadius) / 2;
}

// Angles run counter-clockwise from the right while y grows downward, hence the minus sign. Radii
// 40 and 80 with a middle angle of 90 degrees give (0, -60), straight above the centre.
QPoint KivSectorToolButton::getCenterPoint()
{
    const double m = middleAngle();
    const double rm = middleRadius();
    return { toInt(rm * std::cos(m)), toInt(-rm * std::sin(m)) };
}

QPoint KivSectorToolButton::getCenterBorderPoint()
{
    const double m = middleAngle();
    const double r = m_outerRadius + kBorderGap;
    return { toInt(r * std::cos(m)), toInt(-r * std::sin(m)) };
}

// A square as wide as the scaled image, centred sideways on the sector's middle, with its top edge
// at that height.
QRect KivSectorToolButton::getTextRect()
{
    const double m = middleAngle();
    const double rm = middleRadius();
    const double s = m_imageWidth * m_scale;
    return { toInt(rm * std::cos(m) - s / 2), toInt(-rm * std::sin(m)), toInt(s), toInt(s) };
}

QSize KivSectorToolButton::textSize(const QFont &font) const
{
    const QFontMetrics fm(font);
    const QStringList lines = m_text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    return { width, fm.height() * lines.size() };
}

// The box around image and text together, centred on the sector's middle and then shifted by the
// offset. An image of 20 by 20 at scale 1.5 over a text of 40 by 12 takes 40 by 42; around (0,
// -60) that starts at (-20, -81).
QRect KivSectorToolButton::getContextRect()
{
    QFont font = QApplication::font();
    // A tiny scale must not ask Qt for a pixel size of zero.
    font.setPixelSize(qMax(1, m_fontPixelSize));
    const double iw = m_imageWidth * m_scale;
    const double ih = m_imageHeight * m_scale;
    int w = toInt(iw);
    int h = toInt(ih);
    if (hasVisibleText()) {
        const QSize t = textSize(font);
        if (m_toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
            w = toInt(t.width() + iw);
            h = qMax(t.height(), toInt(ih));
        } else {
            w = toInt(qMax(iw, double(t.width())));
            h = toInt(t.height() + ih);
        }
    }
    const QPoint c = getCenterPoint();
    return { toInt((c.x() - w / 2) + m_offsetX), toInt((c.y() - h / 2) + m_offsetY), w, h };
}

// The image's part of that box: at the left edge and centred in height with the text beside it,
// otherwise at the top and centred in width. In the example above it is 30 by 30 at (-15, -81).
QRect KivSectorToolButton::getPixRect()
{
    const QRect r = getContextRect();
    const double iw = m_imageWidth * m_scale;
    const double ih = m_imageHeight * m_scale;
    if (m_toolButtonStyle == Qt::ToolButtonTextBesideIcon)
        return { r.left(), toInt(r.top() + (r.height() - ih) / 2), toInt(iw), toInt(ih) };
    return { toInt(r.left() + (r.width() - iw) / 2), r.top(), toInt(iw), toInt(ih) };
}

QPoint KivSectorToolButton::getImageTopRightPoint()
{
    const QRect r = getPixRect();
    return { r.x() + r.width(), r.y() };
}

QPoint KivSectorToolButton::getImageCenterPoint()
{
    return getPixRect().center();
}

void KivSectorToolButton::painter(QPainter &p)
{
    p.setPen(QPen(QBrush(m_currentPenColor), 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QBrush(m_currentBrushColor));
    p.drawPath(m_checked && m_hasSelectedPath ? m_selectedPath : m_sectorPath);
    // Without images for the state, only the sector is drawn, with neither text nor border.
    if (m_currentImages.isEmpty())
        return;

    if (m_showImage) {
        const QRectF r(getPixRect());
        // The paths of one state share the same rectangle, so later ones lie on top of earlier
        // ones.
        for (const QString &path : qAsConst(m_currentImages)) {
            if (path.contains(QLatin1String(".svg"))) {
                QSvgRenderer svg(path);
                svg.render(&p, r);
            } else {
                const QImage image(path);
                p.drawImage(r, image, QRectF(image.rect()));
            }
        }
    }

    if (hasVisibleText()) {
        QFont font = p.font();
        font.setPixelSize(qMax(1, m_fontPixelSize));
        p.setFont(font);
        p.setPen(m_enabled ? m_currentTextColor : kDisabledText);
        const QSize t = textSize(p.font());
        const QRect r = getContextRect();
        // The text takes the side that getPixRect leaves free: the right edge when beside the
        // image, otherwise the bottom.
        const QRect textRect = m_toolButtonStyle == Qt::ToolButtonTextBesideIcon
            ? QRect(r.right() - t.width(), r.top() + (r.height() - t.height()) / 2, t.width(), t.height())
            : QRect(r.left() + (r.width() - t.width()) / 2, r.bottom() - t.height(), t.width(), t.height());
        p.drawText(textRect, Qt::AlignCenter, m_text);
    }

    if (m_drawBorder) {
        p.setPen(QPen(QBrush(kBorder), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Qt counts arc angles in sixteenths of a degree and wants a span, not an end: 30 to 90
        // degrees becomes a start of 480 and a span of 960.
        p.drawArc(
            QRect(toInt(-m_outerRadius), toInt(-m_outerRadius), toInt(m_outerRadius * 2), toInt(m_outerRadius * 2)),
            toInt(m_startAngle * 16), toInt((m_endAngle - m_startAngle) * 16));
    }
}
