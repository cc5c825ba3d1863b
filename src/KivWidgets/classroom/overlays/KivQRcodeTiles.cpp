/*
 * Paints three QR code tiles, for making, failure and success, over one shared card picture. Each
 * paint asks the picture cache for the card at the tile's current size and pixel ratio, then
 * paintCard puts it down, with a white area on top for two of the tiles. The tiles hold no link to
 * each other: the host picks which one to show and reacts to their signals.
 */
#include "KivQRcodeTiles.h"
#include "ui_KivQRcodeGeneratError.h"
#include "ui_KivQRcodeGenerating.h"
#include "ui_KivQRcodeSucessWidget.h"

#include "basic/PictureCache_p.h"
#include "basic/TrId.h"

#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

const char kCardBackground[] = ":/classroom/images/classroom/qrcodebackground.svg";

// The card picture over the whole tile; the white card 8 px inside it when asked.
void paintCard(QWidget *tile, const QPixmap &background, bool whiteCard)
{
    // The order matters, as the white card would vanish under the background. A 200 x 200 tile
    // gets a 184 x 184 white area; a null background is skipped and the white card still drawn.
    QPainter painter(tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    if (!background.isNull())
        painter.drawPixmap(tile->rect(), background);
    if (whiteCard)
        painter.drawRect(tile->rect().adjusted(8, 8, -8, -8));
}

QPixmap cardPicture(QWidget *tile)
{
    return PictureCache::svg(QString::fromLatin1(kCardBackground), tile->size(), tile->devicePixelRatioF());
}

} // namespace

// KivQRcodeGeneratError

KivQRcodeGeneratError::KivQRcodeGeneratError(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::KivQRcodeGeneratError>())
{
    m_form->setupUi(this);
    // The tile only passes the click on; starting another attempt is up to the receiver.
    connect(m_form->pushButton, &QPushButton::clicked, this, &KivQRcodeGeneratError::refreshBtnClicked);
    m_form->label_2->setText(trId("ID_QRRGenerate_GenerateFail"));
    m_form->pushButton->setText(trId("ID_Refresh"));
}

KivQRcodeGeneratError::~KivQRcodeGeneratError() = default;

void KivQRcodeGeneratError::setIsShowBackgroundImage(bool show)
{
    m_showBackground = show;
}

// With the background off nothing is painted, not even the white card, unlike the generating tile.
void KivQRcodeGeneratError::paintEvent(QPaintEvent *)
{
    if (m_showBackground)
        paintCard(this, cardPicture(this), true);
}

// KivQRcodeGenerating

KivQRcodeGenerating::KivQRcodeGenerating(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::KivQRcodeGenerating>())
{
    m_form->setupUi(this);
    m_movie = new QMovie(this);
    // Connected before start() so that the first frame is not missed. Each frame is fitted to the
    // label's size at that moment, so the spinner follows a resized label.
    connect(m_movie, &QMovie::frameChanged, this, [this] {
        m_form->label->setPixmap(m_movie->currentPixmap().scaled(
            m_form->label->width(), m_form->label->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
    m_movie->setFileName(QStringLiteral(":/homework/images/homework/kivloading.gif"));
    m_movie->start();
    m_backgroundRenderer = new QSvgRenderer(this);
    m_backgroundPath = QString::fromLatin1(kCardBackground);
    m_backgroundRenderer->load(m_backgroundPath);
    m_form->label_2->setText(trId("ID_kivqrcodegenerating_Generating"));
}

KivQRcodeGenerating::~KivQRcodeGenerating() = default;

void KivQRcodeGenerating::start()
{
    m_movie->start();
}

// The last frame stays in the label, and a later start() begins again from the first one.
void KivQRcodeGenerating::stop()
{
    m_movie->stop();
}

// Renderer and path must change together: the path is part of the cache key, so a stale one would
// bring back the former card's picture.
void KivQRcodeGenerating::setBorderPic(const QString &path)
{
    m_backgroundRenderer->load(path);
    m_backgroundPath = path;
}

void KivQRcodeGenerating::setIsShowBackgroundImage(bool show)
{
    m_showBackground = show;
}

void KivQRcodeGenerating::paintEvent(QPaintEvent *)
{
    if (!m_showBackground) {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(8, 8, -8, -8), Qt::white);
        return;
    }
    // The kept renderer draws into a picture once per source, size and ratio.
    QSvgRenderer *renderer = m_backgroundRenderer;
    const QPixmap background = PictureCache::painted(QStringLiteral("qrcode-generating|") + m_backgroundPath, size(),
        devicePixelRatioF(), [renderer](QPainter &painter, const QRect &target) {
            // An SVG that failed to load draws nothing, and false reports that to the cache.
            if (!renderer->isValid())
                return false;
            renderer->render(&painter, target);
            return true;
        });
    paintCard(this, background, true);
}

// KivQRcodeSucessWidget

KivQRcodeSucessWidget::KivQRcodeSucessWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::KivQRcodeSucessWidget>())
{
    m_form->setupUi(this);
}

KivQRcodeSucessWidget::~KivQRcodeSucessWidget() = default;

// The margin is the total per direction, not per side: a 200 px tile with margin 16 gives a 184 px
// code. The fast transformation keeps the code's edges hard where smoothing would blur them. A
// null picture or no room left clears the label. Nothing rescales the code later, so call this
// again after a resize.
void KivQRcodeSucessWidget::setQrCodeixmap(const QPixmap &pixmap, int margin)
{
    m_form->label->setAlignment(Qt::AlignCenter);
    const int w = width() - margin;
    const int h = height() - margin;
    m_form->label->setPixmap(pixmap.isNull() || w <= 0 || h <= 0
            ? QPixmap()
            : pixmap.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void KivQRcodeSucessWidget::setIsShowBackgroundImage(bool show)
{
    m_showBackground = show;
}

// The base handler is not called, so the event stays accepted and presses of any button end at
// this tile.
void KivQRcodeSucessWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit enlargeQRCodeClicked();
}

void KivQRcodeSucessWidget::paintEvent(QPaintEvent *)
{
    if (m_showBackground)
        paintCard(this, cardPicture(this), false);
}
