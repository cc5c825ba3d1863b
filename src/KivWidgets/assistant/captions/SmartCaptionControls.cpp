/*
 * Draws the controls the caption settings panels are made of and turns mouse input on them into
 * callbacks. Lengths are scaled by captionLength(), and pictures are rendered from SVG at the
 * screen's pixel ratio so they stay sharp. Setters change state and repaint without calling back,
 * except setChecked() on request; user input updates the control's state first and then runs the
 * callback, if one was given. The switch and the SVG label render while painting and keep the
 * result until the state it was made for changes, while the font size strip renders its pictures
 * once, in its constructor.
 */
#include "SmartCaptionControls_p.h"

#include "basic/TrId.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QVariant>
#include <QWindow>

#include <cmath>

namespace {

const char kTitleSheet[] = "color:white; background:transparent; font-size:%1px; font-weight:500;";
const char kValueSheet[] = "color:#bbb; background:transparent; font-size:%1px; font-weight:500;";
const char kTransparentSheet[] = "background: transparent;";
const char kSizeIdxProperty[] = "sizeIdx";

// At least one pixel, since a pixmap with a zero side is null and cannot be painted on. A length
// of 15 at ratio 1.25 gives 18.75, so 19.
int devicePixels(int logical, double dpr)
{
    return qMax(qRound(logical * dpr), 1);
}

// Renders an SVG into a transparent device-pixel pixmap; a null pixmap when it is no valid SVG
// and nullIfInvalid is set, else the transparent picture.
QPixmap renderSvg(const QString &path, int width, int height, double dpr, bool keepAspect, bool nullIfInvalid)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() && nullIfInvalid)
        return QPixmap();
    QPixmap pixmap(devicePixels(width, dpr), devicePixels(height, dpr));
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (keepAspect) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        }
        renderer.render(&painter, QRectF(0, 0, pixmap.width(), pixmap.height()));
    }
    // Set after painting: a painter on a pixmap that already has a ratio works in logical units,
    // so the device-pixel rectangle above would come out dpr times too large.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QSize svgDefaultSize(const QString &path)
{
    return QSvgRenderer(path).defaultSize();
}

const QString kTierPaths[3] = {
    QStringLiteral(":/smart_caption/images/sc_fontsize_tier1.svg"),
    QStringLiteral(":/smart_caption/images/sc_fontsize_tier2.svg"),
    QStringLiteral(":/smart_caption/images/sc_fontsize_tier3.svg"),
};

} // namespace

// Rounds down, so a short length can become 0: 1 at scale 0.9 gives 0, while 24 at 1.25 gives 30.
// Lengths scaled one by one can add up to less than their sum scaled at once.
int captionLength(double n, double scale)
{
    return int(std::floor(n * scale));
}

double devicePixelRatioOf(QWidget *widget)
{
    if (widget) {
        if (QWidget *top = widget->window()) {
            if (QWindow *handle = top->windowHandle()) {
                if (QScreen *screen = handle->screen())
                    return screen->devicePixelRatio();
            }
        }
    }
    if (QGuiApplication::instance()) {
        if (QScreen *primary = QGuiApplication::primaryScreen())
            return primary->devicePixelRatio();
    }
    return 1.0;
}

QPixmap renderSvgPixmap(const QString &path, int width, int height, double dpr)
{
    return renderSvg(path, width, height, dpr, true, true);
}

// RowWidget

RowWidget::RowWidget(std::function<void()> onClick, double scale, QWidget *parent)
    : QWidget(parent), m_iconSize(captionLength(24, scale), captionLength(24, scale)), m_onClick(std::move(onClick)),
      m_scale(scale)
{
    setFixedHeight(captionLength(44, m_scale));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(
        captionLength(12, m_scale), captionLength(6, m_scale), captionLength(12, m_scale), captionLength(6, m_scale));
    layout->setSpacing(0);

    const QString fontPx = QString::number(captionLength(16, m_scale));
    m_title = new QLabel(this);
    m_title->setStyleSheet(QString::fromLatin1(kTitleSheet).arg(fontPx));
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The labels let the mouse through, so press, release and hover arrive at the row itself as
    // one target.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_title);
    layout->addStretch(1);

    m_trailing = new QWidget(this);
    m_trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *trailingLayout = new QHBoxLayout(m_trailing);
    trailingLayout->setContentsMargins(0, 0, 0, 0);
    trailingLayout->setSpacing(captionLength(4, m_scale));

    m_value = new QLabel(m_trailing);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value->setStyleSheet(QString::fromLatin1(kValueSheet).arg(fontPx));
    m_value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_value->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_value->hide();

    m_icon = new DprAwareSvgLabel(m_trailing);
    m_icon->setFixedSize(m_iconSize);
    m_icon->setScaledContents(false);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->hide();

    trailingLayout->addWidget(m_value);
    trailingLayout->addWidget(m_icon);
    layout->addWidget(m_trailing);
}

RowWidget::~RowWidget() = default;

void RowWidget::setTitle(const QString &title)
{
    m_title->setText(title);
}

void RowWidget::setValueText(const QString &text)
{
    m_value->setText(text);
    m_value->setVisible(!text.isEmpty());
}

void RowWidget::setIconSvg(const QString &path)
{
    m_icon->setSvgPath(path);
    m_icon->show();
}

void RowWidget::setIconSize(const QSize &size)
{
    m_iconSize = size;
    m_icon->setFixedSize(size);
}

void RowWidget::setIconVisible(bool visible)
{
    m_icon->setVisible(visible);
}

// Hover, press and active state are dropped on each change, since a row that no longer takes
// clicks must not keep its highlight. The selected state stays, as it marks a choice and not a
// mouse reaction.
void RowWidget::setClickable(bool clickable)
{
    if (clickable == m_clickable)
        return;
    m_clickable = clickable;
    m_hovered = false;
    m_pressed = false;
    m_active = false;
    setMouseTracking(clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void RowWidget::setActive(bool on)
{
    const bool active = on && m_clickable;
    if (active == m_active)
        return;
    m_active = active;
    update();
}

void RowWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

// The widget takes the place of the value and icon, which stay alive but hidden with their
// container; addWidget() makes the row its parent. The cast holds because the constructor installs
// a QHBoxLayout.
void RowWidget::setTrailingWidget(QWidget *widget)
{
    m_trailing->hide();
    static_cast<QHBoxLayout *>(layout())->addWidget(widget, 0, Qt::AlignVCenter);
}

QString RowWidget::title() const
{
    return m_title->text();
}

QString RowWidget::valueText() const
{
    return m_value->text();
}

void RowWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_clickable)
        return;
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void RowWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_clickable)
        return;
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        update();
        // A press that is dragged out of the row and released there is no click. The row is still
        // used after the callback returns, so the callback must not delete it directly;
        // LangPanel::setOptions() uses deleteLater() for that.
        if (rect().contains(event->pos()) && m_onClick)
            m_onClick();
    }
    QWidget::mouseReleaseEvent(event);
}

void RowWidget::enterEvent(QEvent *event)
{
    if (m_clickable) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void RowWidget::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_pressed = false;
    update();
    QWidget::leaveEvent(event);
}

void RowWidget::paintEvent(QPaintEvent *)
{
    // The highlight wins over the slightly fainter selected fill, and a selected row is filled
    // even when it takes no clicks. At scale 1 the 44 pixel row gets a shape 42 high with corners
    // of radius 20, almost a pill.
    const bool highlighted = m_active || m_hovered || m_pressed;
    if (!m_selected && (!m_clickable || !highlighted))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, highlighted ? 15 : 13));
    const int inset = captionLength(1, m_scale);
    const int radius = captionLength(20, m_scale);
    painter.drawRoundedRect(rect().adjusted(inset, inset, -inset, -inset), radius, radius, Qt::AbsoluteSize);
}

// FontSizeRow

FontSizeRow::FontSizeRow(double scale, std::function<void(int)> onChanged, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_onChanged(std::move(onChanged))
{
    setFixedHeight(captionLength(72, m_scale));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(captionLength(12, m_scale), captionLength(6, m_scale), captionLength(12, m_scale), 0);
    layout->setSpacing(captionLength(6, m_scale));

    auto *title = new QLabel(trId("ID_SmartCaption_FontSize"), this);
    title->setStyleSheet(QString::fromLatin1(kTitleSheet).arg(captionLength(16, m_scale)));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(title);

    // The strip is as wide as the panel less the panel's margin of 8 and this row's own margin of
    // 12 on both sides: 276 - 2 * 20 = 236 at scale 1.
    const int trackW
        = qMax(captionLength(276, m_scale) - 2 * (captionLength(8, m_scale) + captionLength(12, m_scale)), 0);
    const int trackH = captionLength(36, m_scale);
    m_track = new QWidget(this);
    m_track->setFixedSize(trackW, trackH);
    m_track->setCursor(Qt::PointingHandCursor);
    m_track->installEventFilter(this);
    const double dpr = devicePixelRatioOf(this);

    m_base = new QLabel(m_track);
    m_base->setFixedSize(trackW, trackH);
    m_base->setStyleSheet(QLatin1String(kTransparentSheet));
    m_base->setPixmap(
        renderSvg(QStringLiteral(":/smart_caption/images/sc_fontsize_base.svg"), trackW, trackH, dpr, false, false));

    // All three tier pictures share the left edge that centres the third one; each is centred
    // vertically by its own height. If the third were 200 wide on a strip of 236, x would be 18.
    const int x = int(std::floor((trackW - std::floor(svgDefaultSize(kTierPaths[2]).width() * m_scale)) / 2.0));
    for (int i = 0; i < 3; ++i) {
        const QSize defaultSize = svgDefaultSize(kTierPaths[i]);
        const int w = int(std::floor(defaultSize.width() * m_scale));
        const int h = int(std::floor(defaultSize.height() * m_scale));
        const int y = int(std::floor((trackH - h) / 2.0));
        m_tiers[i] = new QLabel(m_base);
        m_tiers[i]->setFixedSize(w, h);
        m_tiers[i]->setStyleSheet(QLatin1String(kTransparentSheet));
        m_tiers[i]->setPixmap(renderSvg(kTierPaths[i], w, h, dpr, false, false));
        m_tiers[i]->setScaledContents(false);
        m_tiers[i]->move(x, y);
        m_tiers[i]->setVisible(i == m_sizeIdx);
        m_tiers[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Created after the base, so they lie above it and get the presses. The tier number travels as
    // a dynamic property, which eventFilter() reads back.
    for (int i = 0; i < 3; ++i) {
        m_hitAreas[i] = new QLabel(m_track);
        m_hitAreas[i]->setCursor(Qt::PointingHandCursor);
        m_hitAreas[i]->setStyleSheet(QLatin1String(kTransparentSheet));
        m_hitAreas[i]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_hitAreas[i]->installEventFilter(this);
        m_hitAreas[i]->setProperty(kSizeIdxProperty, i);
    }
    layoutHitAreas();
    layout->addWidget(m_track);
    layout->addStretch(0);
    updateTiers();
}

FontSizeRow::~FontSizeRow() = default;

void FontSizeRow::setSizeIdx(int index)
{
    // Values out of range are ignored, not clamped, so the current tier stays.
    if (index < 0 || index >= 3 || index == m_sizeIdx)
        return;
    m_sizeIdx = index;
    updateTiers();
}

void FontSizeRow::updateTiers()
{
    for (int i = 0; i < 3; ++i)
        m_tiers[i]->setVisible(i == m_sizeIdx);
}

void FontSizeRow::layoutHitAreas()
{
    const int w = m_track->width();
    const int h = m_track->height();
    if (w < 1 || h < 1)
        return;
    // Integer division: a strip of 236 gives zones of 78 starting at 0, 78 and 156, and the last
    // two pixels belong to none.
    const int segment = w / 3;
    for (int i = 0; i < 3; ++i)
        m_hitAreas[i]->setGeometry(i * segment, 0, segment, h);
}

bool FontSizeRow::eventFilter(QObject *watched, QEvent *event)
{
    // The strip has this filter too, but it is no QLabel, so its presses go on as usual. Any mouse
    // button selects.
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QLabel *>(watched)) {
        const QVariant index = watched->property(kSizeIdxProperty);
        if (index.isValid()) {
            m_sizeIdx = index.toInt();
            updateTiers();
            // Runs also when the current tier is pressed again; state and pictures are already
            // updated, so the callback can read sizeIdx().
            if (m_onChanged)
                m_onChanged(m_sizeIdx);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FontSizeRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHitAreas();
}

// SmartCaptionToggleSwitch

SmartCaptionToggleSwitch::SmartCaptionToggleSwitch(double scale, QWidget *parent) : QWidget(parent), m_scale(scale)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(captionLength(40, m_scale), captionLength(20, m_scale));
}

SmartCaptionToggleSwitch::~SmartCaptionToggleSwitch() = default;

void SmartCaptionToggleSwitch::setChecked(bool checked, bool notify)
{
    // No change means no repaint and no callback, so a callback that sets the same value again
    // ends here. Pass notify as false for state that does not come from the user.
    if (checked == m_checked)
        return;
    m_checked = checked;
    update();
    if (notify && m_onToggled)
        m_onToggled(m_checked);
}

void SmartCaptionToggleSwitch::setOnToggled(std::function<void(bool)> onToggled)
{
    m_onToggled = std::move(onToggled);
}

// Does not call the base, so the event stays accepted and the row around the switch does not take
// it for its own click.
void SmartCaptionToggleSwitch::mouseReleaseEvent(QMouseEvent *)
{
    setChecked(!m_checked, true);
}

void SmartCaptionToggleSwitch::paintEvent(QPaintEvent *)
{
    const double dpr = devicePixelRatioOf(this);
    // The size is fixed in the constructor, so only ratio and state can outdate the picture. If
    // the SVG is invalid the cache stays null: nothing is drawn and the next paint tries again.
    if (m_cache.isNull() || !qFuzzyCompare(m_cachedDpr, dpr) || m_cachedChecked != m_checked) {
        m_cache = renderSvgPixmap(m_checked ? QStringLiteral(":/smart_caption/images/sc_switch_on.svg")
                                            : QStringLiteral(":/smart_caption/images/sc_switch_off.svg"),
            width(), height(), dpr);
        m_cachedDpr = dpr;
        m_cachedChecked = m_checked;
    }
    if (m_cache.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
}

// DprAwareSvgLabel

DprAwareSvgLabel::DprAwareSvgLabel(QWidget *parent) : QLabel(parent) { }

DprAwareSvgLabel::~DprAwareSvgLabel() = default;

void DprAwareSvgLabel::setSvgPath(const QString &path)
{
    if (path == m_svgPath)
        return;
    m_svgPath = path;
    // Empties the base label as well, since it does the painting while the path is empty.
    QLabel::setPixmap(QPixmap());
    m_cache = QPixmap();
    update();
}

void DprAwareSvgLabel::paintEvent(QPaintEvent *event)
{
    if (m_svgPath.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    const double dpr = devicePixelRatioOf(this);
    // Unlike the switch, the label can be resized, for example by RowWidget::setIconSize(), so the
    // size is part of the key. With a path set, the base label's own text and pixmap are not
    // painted.
    if (m_cache.isNull() || !qFuzzyCompare(m_cachedDpr, dpr) || m_cachedSize != size() || m_cachedPath != m_svgPath) {
        m_cache = renderSvgPixmap(m_svgPath, width(), height(), dpr);
        m_cachedDpr = dpr;
        m_cachedSize = size();
        m_cachedPath = m_svgPath;
    }
    if (m_cache.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
}
