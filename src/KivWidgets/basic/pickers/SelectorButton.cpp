/*
 * Paints a card on top of an ordinary push button, at fixed positions from the top left corner.
 * setContent stores the texts and decides once how the icon is loaded, and paintEvent relies on
 * that decision.
 */
#include "basic/pickers/SelectorButton.h"

#include "basic/PictureCache_p.h"

#include <QFile>
#include <QPainter>
#include <QTextOption>

namespace {

constexpr int kMargin = 12;
constexpr int kIconSide = 44;
// The icon ends at 12 + 44 = 56, so 9 pixels stay free above the title; the title ends at 82, 5
// above the description.
constexpr int kTitleTop = 65;
constexpr int kTitleHeight = 17;
constexpr int kDescriptionTop = 87;

bool isSvgFile(const QString &path)
{
    const bool svgSuffix = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive);
    return svgSuffix && QFile::exists(path);
}

} // namespace

SelectorButton::SelectorButton(QWidget *parent) : QPushButton(parent) { }

void SelectorButton::setContent(QString icon, QString title, QString description)
{
    m_icon = icon;
    // Checked here to spare each paint a file lookup; an SVG file created later is noticed at the
    // next setContent.
    m_svgIcon = isSvgFile(icon);
    m_title = title;
    m_description = description;
}

void SelectorButton::paintEvent(QPaintEvent *event)
{
    // The button's own look goes first, or it would cover the card.
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const QRect iconRect(kMargin, kMargin, kIconSide, kIconSide);
    const qreal ratio = PictureCache::ratioOf(painter);
    painter.drawPixmap(iconRect.topLeft(),
        m_svgIcon ? PictureCache::svg(m_icon, iconRect.size(), ratio)
                  : PictureCache::stretched(m_icon, iconRect.size(), ratio, Qt::SmoothTransformation));

    QFont font = this->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#FFE2E2E2")));
    const int textWidth = width() - 2 * kMargin;
    painter.drawText(QRect(kMargin, kTitleTop, textWidth, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, m_title);

    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#FF808080")));
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    // The description gets what height is left: a button 150 high gives it 150 - 87 - 12 = 51
    // pixels.
    painter.drawText(
        QRectF(kMargin, kDescriptionTop, textWidth, height() - kDescriptionTop - kMargin), m_description, option);
}
