#include "KivGestureGuideWidget.h"

#include "basic/PictureCache_p.h"
#include "basic/TrId.h"

#include "CoreEngine.h"
#include "KivSettings.h"
#include "Model.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QOperatingSystemVersion>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kNeverShownType = 14;

const char kPlainSheet[]
    = "\n"
      "QLabel, QCheckBox { font: %1px; }\n"
      "QCheckBox::indicator { width: %1px; height: %1px; }\n"
      "KivGestureLabel { min-width: %2px; max-width: %2px; min-height: %3px; max-height: %3px; }\n";
const char kRoundedRule[] = "QWidget#KivGestureGuideWidget { border-radius: 10px;}\n";

struct Tile {
    const char *picture;
    QSize pictureSize;
    const char *caption;
};

const Tile kTurnPage
    = { ":/images/horizontalswipegesture.png", QSize(94, 99), "ID_Gestureguide_DoublefingerSlidingTurnPage" };
const Tile kProgress
    = { ":/images/horizontalswipegesture.png", QSize(94, 99), "ID_Gestureguide_DoublefingerAdjustmentProgress" };
const Tile kZoom = { ":/images/scalegesture.png", QSize(90, 90), "ID_Gestureguide_DoublefingerZooming" };
const Tile kVolume
    = { ":/images/verticalswipegesture.png", QSize(99, 94), "ID_Gestureguide_DoublefingerAdjustmentVolume" };

quint64 currentUserId()
{
    return KivEngine::CoreEngine::instance()->currentUserId();
}

void paintStyledBackground(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

} // namespace

// NoGrayLabel

NoGrayLabel::NoGrayLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags) { }

void NoGrayLabel::setPixmapPath(const QString &path)
{
    m_path = path;
    m_sourceSize = QImageReader(path).size();
    if (!isEnabled())
        update();
}

void NoGrayLabel::paintEvent(QPaintEvent *event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    if (m_sourceSize.isEmpty())
        return;
    // Scaled once per size and ratio, kept by the picture cache.
    const QSize target = m_sourceSize.scaled(size(), Qt::KeepAspectRatio);
    QRect area(QPoint(0, 0), target);
    area.moveCenter(rect().center());
    QPainter painter(this);
    painter.drawPixmap(
        area.topLeft(), PictureCache::stretched(m_path, target, devicePixelRatioF(), Qt::SmoothTransformation));
}

// KivGestureLabel

struct KivGestureLabel::Form {
    NoGrayLabel *labelIcon = nullptr;
    QLabel *label = nullptr;
};

KivGestureLabel::KivGestureLabel(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("KivGestureLabel"));
    setMinimumSize(140, 140);
    setMaximumSize(140, 140);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    const int defaultRight = style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    column->setContentsMargins(0, 0, defaultRight, 0);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_form->labelIcon = new NoGrayLabel(this);
    m_form->labelIcon->setObjectName(QStringLiteral("labelIcon"));
    m_form->labelIcon->setScaledContents(true);
    m_form->labelIcon->setAlignment(Qt::AlignCenter);
    column->addWidget(m_form->labelIcon);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addLayout(column);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout, 106);
    m_form->label = new QLabel(this);
    m_form->label->setObjectName(QStringLiteral("label"));
    m_form->label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_form->label->setMinimumSize(0, 34);
    m_form->label->setMaximumSize(16777215, 34);
    m_form->label->setAlignment(Qt::AlignCenter);
    m_form->label->setWordWrap(true);
    verticalLayout->addWidget(m_form->label, 34);
}

KivGestureLabel::~KivGestureLabel() = default;

void KivGestureLabel::setGestureInfo(const QString &iconPath, const QString &text, const QSize &iconSize)
{
    m_form->labelIcon->setPixmapPath(iconPath);
    m_form->labelIcon->setPixmap(QPixmap(iconPath));
    m_form->labelIcon->setFixedSize(iconSize);
    m_form->label->setText(text);
}

void KivGestureLabel::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
}

// KivGestureGuideWidget

struct KivGestureGuideWidget::Form {
    QHBoxLayout *layoutGestrueLabel = nullptr;
    QCheckBox *checkBox = nullptr;
    QSpacerItem *bottomSpacer = nullptr;
};

KivGestureGuideWidget::KivGestureGuideWidget(Type type, QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Form>()), m_watched(parent), m_type(type)
{
    setObjectName(QStringLiteral("KivGestureGuideWidget"));
    resize(500, 283);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addItem(new QSpacerItem(20, 108, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *tilesRow = new QHBoxLayout;
    tilesRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    tilesRow->setSpacing(0);
    const QMargins defaults = tilesRow->contentsMargins();
    tilesRow->setContentsMargins(defaults.left(), 0, defaults.right(), defaults.bottom());
    tilesRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form->layoutGestrueLabel = new QHBoxLayout;
    m_form->layoutGestrueLabel->setObjectName(QStringLiteral("layoutGestrueLabel"));
    m_form->layoutGestrueLabel->setSpacing(0);
    tilesRow->addLayout(m_form->layoutGestrueLabel);
    tilesRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(tilesRow);
    verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));

    auto *checkRow = new QHBoxLayout;
    checkRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    checkRow->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form->checkBox = new QCheckBox(this);
    m_form->checkBox->setObjectName(QStringLiteral("checkBox"));
    m_form->checkBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_form->checkBox->setLayoutDirection(Qt::LeftToRight);
    checkRow->addWidget(m_form->checkBox);
    checkRow->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(checkRow);
    m_form->bottomSpacer = new QSpacerItem(20, 48, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(m_form->bottomSpacer);
    verticalLayout->setStretch(0, 64);

    connect(m_form->checkBox, &QCheckBox::clicked, this, [this] {
        KivSettings::instance(QString())->setGuestureReminderStatus(currentUserId(), int(m_type), 1);
        closeGuide();
    });
    m_form->checkBox->hide();
    if (parent)
        parent->installEventFilter(this);
    initType(type);
    m_form->checkBox->setText(trId("ID_kivgestureguidewidget_DonotRemindMeToday"));
}

KivGestureGuideWidget::~KivGestureGuideWidget()
{
    KivSettings::instance(QString())->setGuestureReminderStatus(0, -1, -1);
}

bool KivGestureGuideWidget::needShow(Type type)
{
    if (int(type) == kNeverShownType)
        return false;
    const quint64 uid = currentUserId();
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return false;
    if (uid != 0 ? !(model->isTeacher(0) && model->isTabletClass()) : !model->isTabletClass())
        return false;
    return KivSettings::instance(QString())->needGuestureReminder(uid, int(type));
}

KivGestureGuideWidget *KivGestureGuideWidget::createIfNeedShow(Type type, QWidget *parent)
{
    if (!needShow(type))
        return nullptr;
    return new KivGestureGuideWidget(type, parent);
}

void KivGestureGuideWidget::initType(Type type)
{
    QVector<const Tile *> tiles;
    bool stretchBetween = false;
    switch (int(type)) {
    case 1:
    case 2:
    case 6:
        tiles = { &kTurnPage, &kZoom };
        stretchBetween = true;
        break;
    case 3:
    case 4:
        tiles = { &kProgress, &kZoom, &kVolume };
        break;
    case kNeverShownType:
        break;
    default:
        tiles = { &kZoom };
        break;
    }
    for (int i = 0; i < tiles.size(); ++i) {
        if (i == 1 && stretchBetween)
            m_form->layoutGestrueLabel->addStretch(50);
        auto *tile = new KivGestureLabel(this);
        tile->setGestureInfo(QString::fromLatin1(tiles[i]->picture), trId(tiles[i]->caption), tiles[i]->pictureSize);
        m_form->layoutGestrueLabel->addWidget(tile);
    }
}

bool KivGestureGuideWidget::isOSUsed() const
{
    return !(QOperatingSystemVersion::current() <= QOperatingSystemVersion::Windows10);
}

void KivGestureGuideWidget::updateGeometry(const QSize &size)
{
    const int type = int(m_type);
    const bool rounded = isOSUsed() && (type == 1 || type == 2 || type == 3 || type == 4 || type == 10);
    if (!m_watched)
        return;
    if (m_scaleFactor != 1.0) {
        m_scaleFactor = 1.0;
        QString sheet = QString::fromLatin1(kPlainSheet);
        if (rounded)
            sheet += QLatin1String(kRoundedRule);
        setStyleSheet(
            sheet.arg(qRound(13 * m_scaleFactor)).arg(qRound(140 * m_scaleFactor)).arg(qRound(132 * m_scaleFactor)));
    }
    QPoint origin(0, 0);
    if (parentWidget() && parentWidget() != m_watched)
        origin = m_watched->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(origin, size)
                    .adjusted(m_shrinkedMargins.left(), m_shrinkedMargins.top(), -m_shrinkedMargins.right(),
                        -m_shrinkedMargins.bottom()));
}

void KivGestureGuideWidget::setShrinkedMargin(const QMargins &margins)
{
    if (margins == m_shrinkedMargins)
        return;
    m_shrinkedMargins = margins;
    if (m_watched)
        updateGeometry(m_watched->size());
}

void KivGestureGuideWidget::setBottomHeight(int height)
{
    m_form->bottomSpacer->changeSize(20, height, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool KivGestureGuideWidget::eventFilter(QObject *object, QEvent *event)
{
    if (m_watched && object == m_watched && event->type() == QEvent::Resize)
        updateGeometry(static_cast<QResizeEvent *>(event)->size());
    return QWidget::eventFilter(object, event);
}

void KivGestureGuideWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    KivSettings::instance(QString())->setGuestureReminderStatus(currentUserId(), int(m_type), 2);
    QTimer::singleShot(5000, this, [this] { closeGuide(); });
}

void KivGestureGuideWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    closeGuide();
}

void KivGestureGuideWidget::closeGuide()
{
    hide();
    deleteLater();
}

void KivGestureGuideWidget::paintEvent(QPaintEvent *)
{
    paintStyledBackground(this);
    QPainter painter(this);
    painter.drawPixmap(
        rect(), PictureCache::svg(QStringLiteral(":/images/guestureguedebg.svg"), size(), devicePixelRatioF()));
}
