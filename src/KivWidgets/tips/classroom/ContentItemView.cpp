#include "painterClearPopWidght_p.h"

#include "basic/PictureCache_p.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

const QString kEllipsis = QStringLiteral("...");
const QString kCheckedImage = QStringLiteral(":/images/classroom/clearboarditemchecked.svg");
constexpr int kThumbWidth = 100;
constexpr int kThumbHeight = 58;
// The thumbnail is cut at four times the label's size so it stays sharp on
// high-density screens.
constexpr int kThumbScale = 4;
constexpr qreal kThumbRadius = 6;

} // namespace

QString wrapContentName(const QString &name, const QFontMetrics &metrics, int maxWidth)
{
    if (name.isEmpty())
        return name;
    QString finished;
    QString line;
    bool firstLineDone = false;
    for (const QChar c : name) {
        if (metrics.horizontalAdvance(line + c) <= maxWidth) {
            line += c;
            continue;
        }
        if (!firstLineDone) {
            finished = line + QLatin1Char('\n');
            line = QString(c);
            firstLineDone = true;
            continue;
        }
        while (!line.isEmpty() && metrics.horizontalAdvance(line + kEllipsis) > maxWidth)
            line.chop(1);
        return finished + line + kEllipsis;
    }
    return finished + line;
}

ContentItemView::ContentItemView(QWidget *parent, const QPixmap &pixmap, const QString &name, const QString &key)
    : QWidget(parent), m_key(key), m_thumbnail(pixmap)
{
    grabGesture(Qt::CustomGesture);
    setFixedHeight(kHeight);

    auto *rowLayout = new QVBoxLayout(this);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addSpacing(8);
    auto *line = new QHBoxLayout;
    rowLayout->addLayout(line);
    rowLayout->addSpacing(8);

    line->setContentsMargins(28, 0, 28, 0);
    line->setSpacing(0);
    auto *holder = new QWidget(this);
    holder->setFixedWidth(kThumbWidth);
    holder->setStyleSheet(QStringLiteral("QWidget{background:transparent;}"));
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_thumbnailLabel = new QLabel(holder);
    m_thumbnailLabel->setFixedSize(kThumbWidth, kThumbHeight);
    m_thumbnailLabel->installEventFilter(this);
    holderLayout->addWidget(m_thumbnailLabel);
    line->addWidget(holder);
    line->addSpacing(14);

    auto *nameLabel = new QLabel(this);
    nameLabel->setFixedWidth(kNameWidth);
    nameLabel->setStyleSheet(
        QStringLiteral("QLabel{background:transparent; font-size: 14px;color:rgba(255, 255, 255, 1);}"));
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font;
    font.setFamily(nameLabel->font().family());
    font.setPixelSize(14);
    nameLabel->setFont(font);
    nameLabel->setText(wrapContentName(name, QFontMetrics(font), kNameWrapWidth));
    line->addWidget(nameLabel);
    line->addStretch();
}

void ContentItemView::setChecked(bool checked)
{
    if (!m_checkable || m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
    update();
}

QRect ContentItemView::checkBoxRect() const
{
    return QRect(width() - kCheckBoxRightInset, height() / 2 - kCheckBoxSize / 2, kCheckBoxSize, kCheckBoxSize);
}

bool ContentItemView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_thumbnailLabel && event->type() == QEvent::Paint) {
        paintThumbnail();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ContentItemView::paintThumbnail()
{
    if (m_thumbnail.isNull())
        return;
    QPainter painter(m_thumbnailLabel);
    const QPixmap picture = PictureCache::painted(QStringLiteral("thumbnail|%1").arg(m_thumbnail.cacheKey()),
        m_thumbnailLabel->size(), PictureCache::ratioOf(painter), [this](QPainter &target, const QRect &area) {
            const QSize box(kThumbWidth * kThumbScale, kThumbHeight * kThumbScale);
            const qreal wr = qreal(m_thumbnail.width()) / box.width();
            const qreal hr = qreal(m_thumbnail.height()) / box.height();
            // Scaled to cover the box, its middle kept.
            const qreal r = qMin(wr, hr);
            const QPixmap scaled = m_thumbnail.scaled(qRound(m_thumbnail.width() / r), qRound(m_thumbnail.height() / r),
                Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QPixmap cut = scaled.copy(
                (scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2, box.width(), box.height());
            target.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            QPainterPath clip;
            clip.addRoundedRect(area, kThumbRadius, kThumbRadius);
            target.setClipPath(clip);
            target.drawPixmap(area, cut);
            return true;
        });
    painter.drawPixmap(0, 0, picture);
}

void ContentItemView::mouseReleaseEvent(QMouseEvent *event)
{
    const QRect globalRect(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
    if (globalRect.contains(event->globalPos()) && m_checkable) {
        m_checked = !m_checked;
        emit checkedChanged();
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

void ContentItemView::enterEvent(QEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ContentItemView::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ContentItemView::paintEvent(QPaintEvent *event)
{
    if (m_checkable) {
        QPainter painter(this);
        if (m_hovered)
            painter.fillRect(rect(), QColor(255, 255, 255, 25));
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QRect box = checkBoxRect();
        if (m_checked) {
            renderSvgFile(painter, kCheckedImage, box);
        } else {
            painter.setPen(QColor(255, 255, 255, 50));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box, 4, 4);
        }
    }
    QWidget::paintEvent(event);
}
