/*
 * Builds the tip bubble from a painted background and two child widgets laid out in a row, the
 * listening animation and the tip text. Each of the three has its own timer, which advances a
 * frame or an offset and requests a repaint. The bubble's timer runs while it is shown, and the
 * text's while a tip is too wide. Whether those two timers are active also selects what their
 * paint events draw, so starting or stopping one changes the picture and not just its motion.
 */
#include "FeedBackWidget.h"
#include "FeedBackWidget_p.h"

#include "RenderedPictures_p.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kBackgroundMs = 55;
constexpr int kBackgroundFrames = 72;
constexpr int kListeningMs = 40;
constexpr int kListeningFrames = 36;
constexpr int kScrollMs = 100;
// The strip is rendered this many times larger than the text is shown.
constexpr int kStripScale = 4;
constexpr int kTipWeight = 63;
const QColor kTipColor(0x39, 0x39, 0x39);
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// Rounds down to whole pixels: 307 at a scale of 1.25 is 383.75, so 383.
int floored(int base, double scale)
{
    return int(std::floor(base * scale));
}

// Converts widget units to device pixels, so that pictures stay sharp on a scaled screen.
QSize deviceSize(const QSize &logical, qreal ratio)
{
    return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

} // namespace

FeedBackWidget::FeedBackWidget(double scale, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_pictures(std::make_unique<RenderedPictures>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(floored(m_baseSize.width(), m_scale), floored(m_baseSize.height(), m_scale));
    initUI();
    m_backgroundTimer = new QTimer(this);
    m_backgroundTimer->setInterval(kBackgroundMs);
    connect(m_backgroundTimer, &QTimer::timeout, this, &FeedBackWidget::onBackgroundTick);
}

// Defined where RenderedPictures is complete, as its unique_ptr requires.
FeedBackWidget::~FeedBackWidget() = default;

void FeedBackWidget::initUI()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_contentWidget = new QWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    // The selector names this one object, so the rule does not spread to the widgets inside it.
    m_contentWidget->setStyleSheet(
        QStringLiteral("QWidget#%1{background:transparent;}").arg(m_contentWidget->objectName()));
    initContentWidget();
    layout->addWidget(m_contentWidget, 0, Qt::AlignHCenter);
}

void FeedBackWidget::initContentWidget()
{
    auto *row = new QHBoxLayout(m_contentWidget);
    // The parts add up to the base size of 455 x 136: 40 + 56 + 12 + 307 + 40 across and 40 + 56 +
    // 40 down. Changing one of them means changing m_baseSize too.
    const int margin = int(40 * m_scale);
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(floored(12, m_scale));
    m_listening = new ListeningWidget(m_scale, m_contentWidget);
    row->addWidget(m_listening, 0, Qt::AlignVCenter);
    m_tipText = new TipTextWidget(m_scale, m_contentWidget);
    row->addWidget(m_tipText, 0, Qt::AlignVCenter);
}

void FeedBackWidget::setFeedbackTip(const QString &tip)
{
    if (m_tipText)
        m_tipText->setText(tip);
}

void FeedBackWidget::onBackgroundTick()
{
    m_backgroundFrame = (m_backgroundFrame + 1) % kBackgroundFrames;
    update();
}

void FeedBackWidget::showEvent(QShowEvent *event)
{
    // Showing the bubble must not leave it covering an open modal dialog, so the dialog is brought
    // back to the front.
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->raise();
    m_backgroundTimer->start();
    QWidget::showEvent(event);
}

void FeedBackWidget::hideEvent(QHideEvent *event)
{
    // The frame number is kept, so the next show goes on from where the animation stopped.
    m_backgroundTimer->stop();
    QWidget::hideEvent(event);
}

void FeedBackWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_backgroundTimer && m_backgroundTimer->isActive()) {
        const int height = int(this->height() * painter.device()->devicePixelRatioF());
        // Only the height matters for these frames, so the width stays 0; a changed height still
        // drops the kept pictures.
        m_pictures->setTarget(QSize(0, height));
        const QString path = QStringLiteral(":/images/classroom/aivoice/backanimation/%1.png")
                                 .arg(RenderedPictures::frameName(m_backgroundFrame));
        // A file that cannot be read gives a null image, which is kept as well, so it is not read
        // again on each pass of the loop.
        const QImage &frame = m_pictures->picture(path, [&path, height] {
            const QImage source(path);
            return source.isNull() ? source : source.scaledToHeight(height, Qt::SmoothTransformation);
        });
        if (!frame.isNull())
            painter.drawImage(rect(), frame);
    } else {
        painter.fillRect(rect(), Qt::transparent);
    }
    painter.end();
    QWidget::paintEvent(event);
}

TipTextWidget::TipTextWidget(double scale, QWidget *parent) : QWidget(parent), m_scale(scale)
{
    setFixedSize(floored(307, m_scale), floored(40, m_scale));
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(kScrollMs);
    connect(m_scrollTimer, &QTimer::timeout, this, &TipTextWidget::scrollText);
}

TipTextWidget::~TipTextWidget() = default;

QFont TipTextWidget::tipFont(int pixelSize) const
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(kTipWeight);
    return font;
}

QRect TipTextWidget::textRow() const
{
    return QRect(rect().left(), 0, width(), int(m_textRowHeight * m_scale));
}

// Chooses between still and scrolling text. The timer is stopped first because paintEvent takes a
// running timer to mean that a strip is ready.
void TipTextWidget::setText(const QString &text)
{
    m_text = text;
    update();
    if (m_scrollTimer && m_scrollTimer->isActive())
        m_scrollTimer->stop();
    const int advance = QFontMetrics(tipFont(floored(m_fontPixelSize, m_scale))).horizontalAdvance(m_text);
    // Two spare pixels are counted in. At scale 1 the widget is 307 wide, so an advance of 305 is
    // drawn still and 306 scrolls.
    if (advance + 2 <= width()) {
        m_textStrip = QPixmap();
        update();
        return;
    }
    renderStrip(advance + 2, height());
    m_scrollOffset = 0;
    m_scrollTimer->start();
}

// Draws m_text, which must already be set, at four times its size; w and h are in widget units.
void TipTextWidget::renderStrip(int w, int h)
{
    QImage image(kStripScale * w, kStripScale * h, QImage::Format_ARGB32);
    // The pixels of a new QImage are uninitialised.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(kTipColor);
    // Floored first and multiplied afterwards, to match the font that setText measured: at scale
    // 1.3 that is 4 * 20 = 80, whereas flooring 4 * 20.8 would give 83 and a wider text.
    painter.setFont(tipFont(kStripScale * floored(m_fontPixelSize, m_scale)));
    painter.drawText(image.rect(), kTextFlags, m_text);
    painter.end();
    m_textStrip = QPixmap::fromImage(image);
}

// Moves on by the pixel ratio rounded up, so by 2 at a ratio of 1.25, and starts over once the
// strip's end has been shown. With a strip of 400 and a width of 307, offset 93 still fills the
// row and 94 goes back to 0.
void TipTextWidget::scrollText()
{
    m_scrollOffset += int(std::ceil(devicePixelRatioF()));
    if (m_textStrip.width() / kStripScale - m_scrollOffset < width())
        m_scrollOffset = 0;
    update();
}

void TipTextWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect row = textRow();
    if (m_scrollTimer && m_scrollTimer->isActive()) {
        // The whole strip is scaled to the row once; each step only copies.
        const qreal ratio = painter.device()->devicePixelRatioF();
        // The cache key changes with each new strip and the ratio when the window changes to a
        // screen with another one; either makes the scaled copy stale.
        if (m_deviceStripKey != m_textStrip.cacheKey() || m_deviceStripRatio != ratio) {
            // The strip is as tall as the widget and the row is a little lower, so width and
            // height are scaled by different factors.
            m_deviceStrip = m_textStrip.toImage().scaled(
                deviceSize(QSize(m_textStrip.width() / kStripScale, row.height()), ratio), Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation);
            m_deviceStripKey = m_textStrip.cacheKey();
            m_deviceStripRatio = ratio;
        }
        // The offset is in widget units and the strip in device pixels: 10 at a ratio of 1.5
        // starts at pixel 15.
        const QRect source(QPoint(qRound(m_scrollOffset * ratio), 0), deviceSize(row.size(), ratio));
        painter.drawImage(row, m_deviceStrip, source);
    } else {
        painter.setPen(kTipColor);
        painter.setFont(tipFont(floored(m_fontPixelSize, m_scale)));
        painter.drawText(row, kTextFlags, m_text);
    }
    painter.end();
    QWidget::paintEvent(event);
}

ListeningWidget::ListeningWidget(double scale, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_frameFolder(QStringLiteral(":/images/classroom/aivoice/listening")),
      m_pictures(std::make_unique<RenderedPictures>())
{
    const int side = int(56 * m_scale);
    setFixedSize(side, side);
    m_frameTimer = new QTimer(this);
    m_frameTimer->setInterval(kListeningMs);
    connect(m_frameTimer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % kListeningFrames;
        update();
    });
}

ListeningWidget::~ListeningWidget() = default;

void ListeningWidget::showEvent(QShowEvent *event)
{
    // Showing it again restarts the current interval but keeps the frame.
    m_frameTimer->start();
    QWidget::showEvent(event);
}

void ListeningWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Has to come before fitted(), which scales to this target.
    m_pictures->setTarget(deviceSize(size(), painter.device()->devicePixelRatioF()));
    const QImage &frame
        = m_pictures->fitted(QStringLiteral("%1/%2.png").arg(m_frameFolder, RenderedPictures::frameName(m_frame)));
    if (!frame.isNull())
        painter.drawImage(rect(), frame);
    painter.end();
    QWidget::paintEvent(event);
}
