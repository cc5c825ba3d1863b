/*
 * Draws two kinds of text bubble whose labels come from generated UI forms. In the first, show
 * picks the text style, elides or sets the text, keeps the arrow's strip free and stores the arrow
 * position; paintEvent later turns that position into the body and arrow rectangles through
 * arrowLook. The second draws one SVG over its whole area and takes its width from the text. Both
 * are deleted on closing, so a host must not use a plain pointer to them after that.
 */
#include "tips/notices/BubbleTipsWidget.h"

#include "basic/PictureCache_p.h"

#include "ui_BubbleTipsWidget.h"
#include "ui_CustomBubbleTipsWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr int kArrowDepth = 9;
constexpr int kArrowBreadth = 12;
constexpr int kEmphasisedTextWidth = 310;
constexpr int kCustomTextWidth = 200;
constexpr int kCustomPadding = 6;
constexpr int kCustomHeight = 44;

// What paintEvent needs for one arrow position. A default value, with no image and zero insets,
// leaves the whole widget to the body.
struct ArrowLook {
    QString image;
    QMargins bodyInset; // taken off the body for the arrow strip
    QRect arrow;
};

ArrowLook arrowLook(int position, int w, int h)
{
    const QString up = QStringLiteral(":/images/triangle_up.svg");
    const QString down = QStringLiteral(":/images/triangle_down.svg");
    switch (position) {
    case 0:
        return { up, QMargins(0, kArrowDepth, 0, 0), QRect(w / 2 - 6, 0, kArrowBreadth, kArrowDepth) };
    case 1:
        return { down, QMargins(0, 0, 0, kArrowDepth), QRect(w / 2 - 6, h - kArrowDepth, kArrowBreadth, kArrowDepth) };
    case 2:
        // The left and right arrows overlap the body by 1 px. Here the arrow covers x 0 to 8 and
        // the body starts at 8; on the right, with a width of 200, the arrow covers 190 to 198 and
        // the body ends at 190.
        return { QStringLiteral(":/images/triangle_left.svg"), QMargins(8, 0, 0, 0),
            QRect(0, h / 2 - 6, kArrowDepth, kArrowBreadth) };
    case 3:
        return { QStringLiteral(":/images/triangle_right.svg"), QMargins(0, 0, kArrowDepth, 0),
            QRect(w - 1 - kArrowDepth, h / 2 - 6, kArrowDepth, kArrowBreadth) };
    case 4:
        return { down, QMargins(0, 0, 0, kArrowDepth), QRect(24, h - kArrowDepth, kArrowBreadth, kArrowDepth) };
    case 5:
        return { down, QMargins(0, 0, 0, kArrowDepth), QRect(w - 58, h - kArrowDepth, kArrowBreadth, kArrowDepth) };
    case 6:
        return { up, QMargins(0, kArrowDepth, 0, 0), QRect(w - 30, 0, kArrowBreadth, kArrowDepth) };
    default:
        return {};
    }
}

} // namespace

BubbleTipsWidget::BubbleTipsWidget(bool autoClose, QWidget *parent)
    : QWidget(parent), m_ui(new Ui::BubbleTipsWidget), m_autoClose(autoClose)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_autoClose) {
        setWindowFlags(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_ui->pushButton->hide();
    } else {
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_ui->pushButton->setStyleSheet(
            QStringLiteral("QPushButton{background:#009265;font-size:14px;border-radius:2px;color:#CEEAE2;border:1px;"
                           "border-style:solid;border-color:rgba(255,255,255,0.4);}QPushButton:hover "
                           "{color:rgb(255,255,255);border-color:rgb(255,255,255);}QPushButton:disabled {}"));
        m_ui->pushButton->show();
        m_ui->contentLabel->setWordWrap(true);
        // A press is only passed on; closing the bubble is up to the receiver of the signal.
        connect(m_ui->pushButton, &QPushButton::clicked, this, &BubbleTipsWidget::signalGotItClicked);
    }
    setAttribute(Qt::WA_TranslucentBackground);
}

BubbleTipsWidget::~BubbleTipsWidget()
{
    // Frees the struct of pointers; the widgets it names are children of this widget and go with
    // it.
    delete m_ui;
}

void BubbleTipsWidget::show(const QString &text, int arrowPosition)
{
    QLabel *label = m_ui->contentLabel;
    if (arrowPosition == 5 || arrowPosition == 6) {
        label->setStyleSheet(QStringLiteral("font-size:14px;font-weight:500; color:rgb(255, 255, 255);"));
        // The new style sheet's font takes effect on polishing; without this the text could be
        // elided by the widths of the old font.
        label->ensurePolished();
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, kEmphasisedTextWidth));
    } else {
        label->setStyleSheet(QStringLiteral("font-size:12px; color:rgba(255, 255, 255, 0.9);"));
        label->setText(text);
    }
    m_arrowPosition = arrowPosition;
    label->adjustSize();
    adjustSize();
    // Keeps the label out of the arrow's strip, so the side chosen here must match the bodyInset
    // that arrowLook gives for the same position.
    switch (arrowPosition) {
    case 0:
    case 6:
        setContentsMargins(0, kArrowDepth, 0, 0);
        break;
    case 1:
    case 4:
    case 5:
        setContentsMargins(0, 0, 0, kArrowDepth);
        break;
    case 2:
        setContentsMargins(kArrowDepth, 0, 0, 0);
        break;
    case 3:
        setContentsMargins(0, 0, kArrowDepth, 0);
        break;
    default:
        break;
    }
    // The show with a text and a position hides the inherited one, so the base class has to be
    // named.
    QWidget::show();
    // The timer is bound to this object, so it lapses if the bubble is deleted first.
    if (m_autoClose)
        QTimer::singleShot(kAutoCloseMs, this, &QWidget::close);
}

void BubbleTipsWidget::setButtonText(const QString &text)
{
    m_ui->pushButton->setText(text);
}

void BubbleTipsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ArrowLook look = arrowLook(m_arrowPosition, width(), height());
    const QRect body = rect().marginsRemoved(look.bodyInset);
    const QColor green(QStringLiteral("#009265"));
    QPainterPath path;
    path.addRoundedRect(body, 8, 8, Qt::AbsoluteSize);
    painter.setPen(QPen(green, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.fillPath(path, green);
    painter.drawPath(path);
    if (!look.image.isEmpty())
        renderSvgFile(painter, look.image, look.arrow);
}

CustomBubbleTipsWidget::CustomBubbleTipsWidget(QWidget *parent) : QWidget(parent), m_ui(new Ui::CustomBubbleTipsWidget)
{
    m_ui->setupUi(this);
    // A popup closes on a click outside it, and WA_DeleteOnClose then deletes it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    m_ui->label->setAlignment(Qt::AlignCenter);
    setFixedSize(kCustomTextWidth + kCustomPadding, kCustomHeight);
}

CustomBubbleTipsWidget::~CustomBubbleTipsWidget()
{
    delete m_ui;
}

// The width follows the text up to the limit: an advance of 120 px gives a 126 px bubble, while
// one of 250 px is elided to 200 and gives 206.
void CustomBubbleTipsWidget::setBubbleText(const QString &text)
{
    QLabel *label = m_ui->label;
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    if (width <= kCustomTextWidth) {
        // Eliding to the text's own advance can still cut it by rounding; it fits as it is.
        label->setText(text);
        setFixedSize(width + kCustomPadding, kCustomHeight);
    } else {
        label->setText(metrics.elidedText(text, Qt::ElideRight, kCustomTextWidth));
        setFixedSize(kCustomTextWidth + kCustomPadding, kCustomHeight);
    }
    label->setToolTip(text);
}

void CustomBubbleTipsWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderSvgFile(painter, QStringLiteral(":/images/bubble.svg"), rect());
    // Only one painter may be active on a widget, so this one ends before the base handler runs.
    painter.end();
    QWidget::paintEvent(event);
}
