#include "KivQRcodeTiles.h"

#include "basic/PictureCache_p.h"
#include "basic/TrId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

const char kCardBackground[] = ":/classroom/images/classroom/qrcodebackground.svg";

QSpacerItem *stretchSpacer(int w, int h, bool horizontal)
{
    return horizontal ? new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum)
                      : new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A row with the widget centred between two expanding spacers of the given width.
QHBoxLayout *centredRow(const char *name, QWidget *widget, int spacerWidth)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(name));
    row->addItem(stretchSpacer(spacerWidth, 20, true));
    row->addWidget(widget);
    row->addItem(stretchSpacer(spacerWidth, 20, true));
    return row;
}

QVBoxLayout *tileLayout(QWidget *tile, int spacing)
{
    auto *layout = new QVBoxLayout(tile);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The card picture over the whole tile; the white card 8 px inside it when asked.
void paintCard(QWidget *tile, const QPixmap &background, bool whiteCard)
{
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

struct KivQRcodeGeneratError::Form {
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *pushButton = nullptr;
};

KivQRcodeGeneratError::KivQRcodeGeneratError(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("KivQRcodeGeneratError"));
    resize(140, 140);
    setMinimumSize(140, 140);
    QVBoxLayout *layout = tileLayout(this, 10);
    layout->addItem(stretchSpacer(20, 10, false));
    m_form->label = new QLabel(this);
    m_form->label->setObjectName(QStringLiteral("label"));
    m_form->label->setMinimumSize(50, 19);
    m_form->label->setMaximumSize(50, 19);
    m_form->label->setStyleSheet(QStringLiteral("image:url(:/classroom/images/classroom/logo.svg)"));
    layout->addLayout(centredRow("horizontalLayout", m_form->label, 40));
    m_form->label_2 = new QLabel(this);
    m_form->label_2->setObjectName(QStringLiteral("label_2"));
    m_form->label_2->setStyleSheet(QStringLiteral("color:#6D6D6D;font-size:12px;font-weight:400;border:0px;"));
    m_form->label_2->setAlignment(Qt::AlignCenter);
    m_form->label_2->setWordWrap(true);
    layout->addLayout(centredRow("horizontalLayout_2", m_form->label_2, 5));
    m_form->pushButton = new QPushButton(this);
    m_form->pushButton->setObjectName(QStringLiteral("pushButton"));
    m_form->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border:0px;color:#009265;font-size:12px;font-weight:400;}"
                       "QPushButton:hover{border:0px;color:#0C8962;font-size:12px;font-weight:400;}"
                       "QPushButton:pressed{border:0px;color:#00835A;font-size:12px;font-weight:400;}"));
    layout->addLayout(centredRow("horizontalLayout_3", m_form->pushButton, 40));
    layout->addItem(stretchSpacer(20, 10, false));

    connect(m_form->pushButton, &QPushButton::clicked, this, &KivQRcodeGeneratError::refreshBtnClicked);
    m_form->label_2->setText(trId("ID_QRRGenerate_GenerateFail"));
    m_form->pushButton->setText(trId("ID_Refresh"));
}

KivQRcodeGeneratError::~KivQRcodeGeneratError() = default;

void KivQRcodeGeneratError::setIsShowBackgroundImage(bool show)
{
    m_showBackground = show;
}

void KivQRcodeGeneratError::paintEvent(QPaintEvent *)
{
    if (m_showBackground)
        paintCard(this, cardPicture(this), true);
}

// KivQRcodeGenerating

struct KivQRcodeGenerating::Form {
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
};

KivQRcodeGenerating::KivQRcodeGenerating(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("KivQRcodeGenerating"));
    resize(236, 154);
    QVBoxLayout *layout = tileLayout(this, 0);
    layout->addItem(stretchSpacer(20, 38, false));
    auto *spinnerRow = new QHBoxLayout;
    spinnerRow->setObjectName(QStringLiteral("horizontalLayout"));
    spinnerRow->setSpacing(0);
    spinnerRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    m_form->label = new QLabel(this);
    m_form->label->setObjectName(QStringLiteral("label"));
    m_form->label->setMinimumSize(50, 50);
    m_form->label->setMaximumSize(50, 50);
    m_form->label->setStyleSheet(QStringLiteral("border:0px;"));
    m_form->label->setScaledContents(false);
    spinnerRow->addWidget(m_form->label);
    spinnerRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    layout->addLayout(spinnerRow);
    auto *textRow = new QHBoxLayout;
    textRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    textRow->setSpacing(0);
    m_form->label_2 = new QLabel(this);
    m_form->label_2->setObjectName(QStringLiteral("label_2"));
    m_form->label_2->setMinimumSize(0, 17);
    m_form->label_2->setMaximumSize(16777215, 17);
    m_form->label_2->setStyleSheet(QStringLiteral("color:#009265;font-size:12px;font-weight:400;border:0px"));
    m_form->label_2->setAlignment(Qt::AlignCenter);
    textRow->addWidget(m_form->label_2);
    layout->addLayout(textRow);
    layout->addItem(stretchSpacer(20, 39, false));

    m_movie = new QMovie(this);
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

void KivQRcodeGenerating::stop()
{
    m_movie->stop();
}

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
            if (!renderer->isValid())
                return false;
            renderer->render(&painter, target);
            return true;
        });
    paintCard(this, background, true);
}

// KivQRcodeSucessWidget

struct KivQRcodeSucessWidget::Form {
    QLabel *label = nullptr;
};

KivQRcodeSucessWidget::KivQRcodeSucessWidget(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("KivQRcodeSucessWidget"));
    resize(140, 140);
    setMinimumSize(140, 140);
    QVBoxLayout *layout = tileLayout(this, 0);
    layout->addItem(stretchSpacer(20, 0, false));
    m_form->label = new QLabel(this);
    m_form->label->setObjectName(QStringLiteral("label"));
    m_form->label->setStyleSheet(QStringLiteral("border-radius:5px;"));
    layout->addLayout(centredRow("horizontalLayout", m_form->label, 40));
    layout->addItem(stretchSpacer(20, 0, false));
}

KivQRcodeSucessWidget::~KivQRcodeSucessWidget() = default;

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
