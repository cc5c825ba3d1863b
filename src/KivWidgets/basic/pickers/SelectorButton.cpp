#include "basic/pickers/SelectorButton.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextOption>

namespace {

constexpr int kMargin = 12;
constexpr int kIconSide = 44;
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
    if (!m_svgRenderer)
        m_svgRenderer = new QSvgRenderer(this);
    // Other pictures and missing files are not offered to the SVG parser, which would only complain.
    if (!isSvgFile(icon) || !m_svgRenderer->load(icon)) {
        delete m_svgRenderer;
        m_svgRenderer = nullptr;
    }
    m_icon = icon;
    m_title = title;
    m_description = description;
}

void SelectorButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const QRect iconRect(kMargin, kMargin, kIconSide, kIconSide);
    if (m_svgRenderer) {
        m_svgRenderer->render(&painter, iconRect);
    } else if (!m_icon.isEmpty()) {
        const QPixmap pixmap(m_icon);
        if (!pixmap.isNull())
            painter.drawPixmap(iconRect, pixmap);
    }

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
    painter.drawText(
        QRectF(kMargin, kDescriptionTop, textWidth, height() - kDescriptionTop - kMargin), m_description, option);
}
