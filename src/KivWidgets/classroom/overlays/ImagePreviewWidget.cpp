#include "ImagePreviewWidget.h"

#include "basic/TrId.h"

#include "FramelessManager.h"
#include "KivGesture.h"
#include "KivTwoFingerScaleGesture.h"

#include <QGestureEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <qdrawutil.h>

namespace {

const char kMaxButtonSheet[] = "QPushButton#m_maxBtn {\n"
                               "    background: transparent;\n"
                               "    border: none;\n"
                               "    image: url(':/im/images/MainWindow/max1_normal.svg');\n"
                               "}\n"
                               "\n"
                               "QPushButton#m_maxBtn:hover {\n"
                               "    image: url(':/im/images/MainWindow/max1_hover.svg');\n"
                               "}\n"
                               "\n"
                               "QPushButton#m_maxBtn:pressed {\n"
                               "    image: url(':/im/images/MainWindow/max1_pressed.svg');\n"
                               "}\n"
                               "\n"
                               "QPushButton#m_maxBtn[isMaximized=true] {\n"
                               "    image: url(':/im/images/MainWindow/max2_normal.svg');\n"
                               "}\n"
                               "\n"
                               "QPushButton#m_maxBtn[isMaximized=true]:hover {\n"
                               "    image: url(':/im/images/MainWindow/max2_hover.svg');\n"
                               "}\n"
                               "\n"
                               "QPushButton#m_maxBtn[isMaximized=true]:pressed {\n"
                               "    image: url(':/im/images/MainWindow/max2_hover.svg');\n"
                               "}";

const char kCloseButtonSheet[]
    = "QPushButton{border:none;image:url(:/im/images/MainWindow/close_normal.svg)}\n"
      "QPushButton:hover{border:none;image:url(:/im/images/MainWindow/close_hover.svg)}\n"
      "QPushButton:pressed{border:none;image:url(:/im/images/MainWindow/close_pressed.svg)}\n";

const char kBottomButtonSheet[]
    = "QPushButton{background-color: #009265;border-radius: 4px;font-size: 12px;color: #FFFFFF;}"
      "QPushButton:hover{background-color: #0C8962;border-radius: 4px;}"
      "QPushButton:pressed{background-color: #00835A;border-radius: 4px;}";

constexpr int kTitleHeight = 50;

} // namespace

// ImageViewWidget

ImageViewWidget::ImageViewWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageViewWidget"));
    resize(400, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageViewWidget::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
}

void ImageViewWidget::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    const int side = width() <= height() ? width() : height();
    const QPoint c = rect().center();
    QPainter painter(this);
    painter.drawPixmap(QRect(c.x() - side / 2, c.y() - side / 2, side, side), m_pixmap, m_pixmap.rect());
}

// Pinch geometry

QRect pinchedGeometry(const QRect &start, const QPointF &startCentre, const QPointF &centre, qreal factor,
    const QSize &minimum, const QRect &screen)
{
    factor = qMax(factor, 0.01);
    int width = int(start.width() * factor);
    if (width < minimum.width())
        width = minimum.width();
    else if (width > screen.width())
        width = screen.width();
    int height = int(start.height() * factor);
    if (height < minimum.height())
        height = minimum.height();
    else if (height > screen.height())
        height = screen.height();
    const QPoint movement = (centre - startCentre).toPoint();
    const qreal rx = start.width() >= 1 ? (startCentre.x() - start.left()) / start.width() : 0.5;
    const qreal ry = start.height() >= 1 ? (startCentre.y() - start.top()) / start.height() : 0.5;
    QRect rect(int(startCentre.x() - width * rx + movement.x()), int(startCentre.y() - height * ry + movement.y()),
        width, height);
    if (rect.left() < screen.left())
        rect.moveLeft(screen.left());
    if (rect.top() < screen.top())
        rect.moveTop(screen.top());
    if (rect.right() > screen.right())
        rect.moveRight(screen.right());
    if (rect.bottom() > screen.bottom())
        rect.moveBottom(screen.bottom());
    return rect;
}

// ImagePreviewWidget

struct ImagePreviewWidget::Form {
    QWidget *card = nullptr;
    QWidget *titleRow = nullptr;
    QLabel *title = nullptr;
    QPushButton *maxButton = nullptr;
    QPushButton *closeButton = nullptr;
    ImageViewWidget *picture = nullptr;
    QPushButton *bottomButton = nullptr;
};

ImagePreviewWidget::ImagePreviewWidget(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("ImagePreviewWidget"));
    resize(521, 329);
    setStyleSheet(QStringLiteral("QWidget#ImagePreviewWidget{background:white;}"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_form->card = new QWidget(this);
    m_form->card->setObjectName(QStringLiteral("widget_3"));
    m_form->card->setStyleSheet(QStringLiteral("background:white;border-radius:4px;"));
    outer->addWidget(m_form->card);
    auto *cardLayout = new QVBoxLayout(m_form->card);
    cardLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    cardLayout->setSpacing(0);
    cardLayout->setContentsMargins(0, 0, 0, 20);

    m_form->titleRow = new QWidget(m_form->card);
    m_form->titleRow->setObjectName(QStringLiteral("widget_2"));
    m_form->titleRow->setMinimumSize(0, kTitleHeight);
    m_form->titleRow->setMaximumSize(16777215, kTitleHeight);
    auto *titleLayout = new QHBoxLayout(m_form->titleRow);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    titleLayout->setSpacing(2);
    const QMargins defaults = titleLayout->contentsMargins();
    titleLayout->setContentsMargins(defaults.left(), defaults.top(), 13, defaults.bottom());
    m_form->title = new QLabel(m_form->titleRow);
    m_form->title->setObjectName(QStringLiteral("label"));
    m_form->title->setStyleSheet(QStringLiteral("color:#1D1D1D;font-size:16px;font-weight:400;"));
    m_form->maxButton = new QPushButton(m_form->titleRow);
    m_form->maxButton->setObjectName(QStringLiteral("m_maxBtn"));
    m_form->maxButton->setFixedSize(30, 24);
    m_form->maxButton->setStyleSheet(QString::fromLatin1(kMaxButtonSheet));
    m_form->closeButton = new QPushButton(m_form->titleRow);
    m_form->closeButton->setObjectName(QStringLiteral("pushButton"));
    m_form->closeButton->setFixedSize(30, 24);
    m_form->closeButton->setStyleSheet(QString::fromLatin1(kCloseButtonSheet));
    titleLayout->addWidget(m_form->title);
    titleLayout->addWidget(m_form->maxButton);
    titleLayout->addWidget(m_form->closeButton);
    cardLayout->addWidget(m_form->titleRow);

    auto *middle = new QVBoxLayout;
    middle->setObjectName(QStringLiteral("verticalLayout"));
    middle->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *pictureRow = new QHBoxLayout;
    pictureRow->setObjectName(QStringLiteral("horizontalLayout"));
    pictureRow->addItem(new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form->picture = new ImageViewWidget(m_form->card);
    m_form->picture->setObjectName(QStringLiteral("widget"));
    pictureRow->addWidget(m_form->picture, 8);
    pictureRow->addItem(new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    middle->addLayout(pictureRow, 6);
    middle->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    cardLayout->addLayout(middle);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    bottomRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form->bottomButton = new QPushButton(m_form->card);
    m_form->bottomButton->setObjectName(QStringLiteral("pushButton_2"));
    m_form->bottomButton->setFixedSize(200, 30);
    m_form->bottomButton->setStyleSheet(QString::fromLatin1(kBottomButtonSheet));
    bottomRow->addWidget(m_form->bottomButton);
    bottomRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cardLayout->addLayout(bottomRow);

    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, true);
    connect(m_form->bottomButton, &QPushButton::clicked, this, &ImagePreviewWidget::closeBtnClicked);
    connect(m_form->closeButton, &QPushButton::clicked, this, &ImagePreviewWidget::closeBtnClicked);
    connect(m_form->maxButton, &QPushButton::clicked, this, &ImagePreviewWidget::onMaxBtnSlot);
    m_form->picture->setPixmap(picture);
    m_form->bottomButton->setText(trId("ID_Close"));
    m_form->title->setText(trId("ID_ClusterInfo_ClassQRC"));
    setMinimumSize(360, 442);
    resize(360, 442);
    // Decoded once; each paint only draws its nine parts.
    m_shadow = QPixmap(QStringLiteral(":/im/images/common/shadow.png"));

    KivGesture::grab(m_form->card, KivGesture::TwoFingerScale, nullptr);
    m_form->card->installEventFilter(this);

    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = m_form->titleRow->minimumHeight();
    options.first = false;
    options.second = true;
    FramelessManager::addWindow(windowHandle(), options);
}

ImagePreviewWidget::~ImagePreviewWidget() = default;

void ImagePreviewWidget::setTitleText(const QString &text)
{
    m_form->title->setText(text);
}

void ImagePreviewWidget::onMaxBtnSlot()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

bool ImagePreviewWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_form->card || event->type() != QEvent::Gesture)
        return QWidget::eventFilter(watched, event);
    auto *gesture = static_cast<KivTwoFingerScaleGesture *>(
        static_cast<QGestureEvent *>(event)->gesture(KivGesture::type(KivGesture::TwoFingerScale)));
    if (!gesture)
        return QWidget::eventFilter(watched, event);
    if (gesture->state() == Qt::GestureFinished || gesture->state() == Qt::GestureCanceled) {
        m_gestureStartGeometry = QRect();
        return true;
    }
    if (gesture->state() == Qt::GestureStarted) {
        m_gestureStartGeometry = geometry();
        m_gestureStartCentre = gesture->center();
    }
    if (m_gestureStartGeometry.isNull())
        return true;
    QScreen *screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen() : this->screen();
    const QRect target = pinchedGeometry(m_gestureStartGeometry, m_gestureStartCentre, gesture->center(),
        gesture->totalFactor(), minimumSize(), screen ? screen->geometry() : QRect());
    if (target != geometry())
        setGeometry(target);
    return true;
}

void ImagePreviewWidget::paintEvent(QPaintEvent *event)
{
    if (!m_shadow.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        qDrawBorderPixmap(&painter, rect(), QMargins(20, 20, 20, 20), m_shadow);
    }
    QWidget::paintEvent(event);
}

void ImagePreviewWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        m_form->maxButton->setProperty("isMaximized", isMaximized());
        style()->unpolish(m_form->maxButton);
        style()->polish(m_form->maxButton);
        m_form->maxButton->setAttribute(Qt::WA_UnderMouse, false);
        m_form->maxButton->update();
    }
    QWidget::changeEvent(event);
}
