/*
 * Lays a short-lived guide over a parent widget, built from picture-and-caption tiles chosen by a
 * numeric type. createIfNeedShow asks needShow first; the constructor then fills the row of tiles
 * and starts watching the parent. It sets no geometry itself, so the guide gets its place when
 * updateGeometry runs: from the host, on a margin change or at the parent's next resize. Showing
 * it records status 2 and starts a timer; a press, the timer or the check box then leads to
 * closeGuide, which deletes the widget.
 */
#include "KivGestureGuideWidget.h"
#include "ui_KivGestureGuideWidget.h"
#include "ui_KivGestureLabel.h"

#include "basic/PictureCache_p.h"
#include "basic/TrId.h"

#include "CoreEngine.h"
#include "KivSettings.h"
#include "Model.h"

#include <QCheckBox>
#include <QImageReader>
#include <QOperatingSystemVersion>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QTimer>

namespace {

constexpr int kNeverShownType = 14;

// updateGeometry fills %1 (font and indicator size), %2 (tile width) and %3 (tile height) in this
// order, so a further placeholder needs a further arg() there.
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

// A QWidget subclass with its own paintEvent gets no style sheet background unless it draws
// PE_Widget itself. The painter ends when this returns, so a caller may then open its own on the
// same widget.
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

// A file that cannot be read gives an invalid size, and the disabled label then paints nothing. An
// enabled label needs no repaint here, because it draws the QLabel pixmap and not this path.
void NoGrayLabel::setPixmapPath(const QString &path)
{
    m_path = path;
    m_sourceSize = QImageReader(path).size();
    if (!isEnabled())
        update();
}

// QLabel would grey its pixmap while disabled, so that case draws from the path instead. The
// picture is fitted and centred: a 200 x 100 source in a 90 x 90 label becomes 90 x 45.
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

KivGestureLabel::KivGestureLabel(QWidget *parent) : QWidget(parent), m_form(std::make_unique<Ui::KivGestureLabel>())
{
    m_form->setupUi(this);
    // The picture column keeps the style's right margin, which a nested layout of a form cannot name.
    m_form->verticalLayout_2->setContentsMargins(0, 0, style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
}

KivGestureLabel::~KivGestureLabel() = default;

void KivGestureLabel::setGestureInfo(const QString &iconPath, const QString &text, const QSize &iconSize)
{
    // The path serves the disabled label and the pixmap the enabled one; leave one out and the
    // tile is blank in that state.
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

KivGestureGuideWidget::KivGestureGuideWidget(Type type, QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::KivGestureGuideWidget>()), m_watched(parent), m_type(type)
{
    m_form->setupUi(this);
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

// A signed-in id (not 0) is refused only when isTeacher(0) and isTabletClass() are not both true;
// id 0 needs just the tablet class. The settings have the last word, per user and type.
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

// Returns null when no guide is due. The guide deletes itself on closing, so a caller that keeps
// the pointer must guard it, for example with QPointer.
KivGestureGuideWidget *KivGestureGuideWidget::createIfNeedShow(Type type, QWidget *parent)
{
    if (!needShow(type))
        return nullptr;
    return new KivGestureGuideWidget(type, parent);
}

// Tiles appear in list order. Type 2 gives page turning, a stretch, then zooming; type 3 gives
// progress, zooming and volume with no stretch; a number without a case gets zooming alone.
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

// Versions of different systems compare false, so the negated test is true on platforms other than
// Windows as well as on a newer Windows.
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
    // The factor starts at 0.0, so the style sheet is built on the first call only; later calls
    // just move the guide and avoid restyling it on each resize.
    if (m_scaleFactor != 1.0) {
        m_scaleFactor = 1.0;
        QString sheet = QString::fromLatin1(kPlainSheet);
        if (rounded)
            sheet += QLatin1String(kRoundedRule);
        setStyleSheet(
            sheet.arg(qRound(13 * m_scaleFactor)).arg(qRound(140 * m_scaleFactor)).arg(qRound(132 * m_scaleFactor)));
    }
    // If the guide was given another parent, the watched widget's corner is mapped into that
    // parent, which must be an ancestor of the watched widget.
    QPoint origin(0, 0);
    if (parentWidget() && parentWidget() != m_watched)
        origin = m_watched->mapTo(parentWidget(), QPoint(0, 0));
    // A size of 800 x 600 with margins 10, 10, 10 and 50 (left, top, right, bottom) gives 780 x
    // 540 at (10, 10) from the origin.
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
    // The new size comes from the event, and the base result lets the parent handle its resize as
    // usual.
    if (m_watched && object == m_watched && event->type() == QEvent::Resize)
        updateGeometry(static_cast<QResizeEvent *>(event)->size());
    return QWidget::eventFilter(object, event);
}

void KivGestureGuideWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    KivSettings::instance(QString())->setGuestureReminderStatus(currentUserId(), int(m_type), 2);
    // With this as context, the timer is dropped if a press has already destroyed the guide.
    QTimer::singleShot(5000, this, [this] { closeGuide(); });
}

void KivGestureGuideWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    closeGuide();
}

// Runs inside the guide's own mouse handler or its check box's signal, so deletion has to wait for
// the event loop.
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
