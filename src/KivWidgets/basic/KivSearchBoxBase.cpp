#include "KivSearchBoxBase.h"

#include "PictureCache_p.h"

#include <QPainter>
#include <QToolButton>

#include <cmath>

KivSearchBoxBase::KivSearchBoxBase(const QString &iconPath, const QSize &iconSize, QWidget *parent)
    : KivBaseLineEdit(parent)
{
    storeIcon(iconPath, iconSize);
    m_clearButton = new QToolButton(this);
    m_clearButton->setCursor(Qt::PointingHandCursor);
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, &KivSearchBoxBase::clear);
    connect(this, &QLineEdit::textChanged, this, &KivSearchBoxBase::updateClearButtonStatus);
}

KivSearchBoxBase::~KivSearchBoxBase() = default;

void KivSearchBoxBase::storeIcon(const QString &path, const QSize &size)
{
    m_placeholderIconSize = size;
    m_placeholderIconPath = path;
    m_placeholderIcon = path.isEmpty() ? QIcon() : QIcon(path);
}

void KivSearchBoxBase::setText(const QString &text)
{
    QLineEdit::setText(text);
}

void KivSearchBoxBase::setPlaceholderIcon(const QString &path, const QSize &size)
{
    storeIcon(path, size);
    if (hasPlaceholderIcon())
        adjustTextMargins();
}

void KivSearchBoxBase::setPlaceholderIcon(bool apply, const QString &path, const QSize &size)
{
    storeIcon(path, size);
    if (apply && hasPlaceholderIcon()) {
        const int left = int(iconLeft() + phIconSize().width() + m_iconSpace);
        setTextMargins(left, 0, m_clearButton->width() + calcMargin(), 0);
    }
}

void KivSearchBoxBase::setPermanentShowClearButton(bool show)
{
    m_permanentShowClearButton = show;
    updateClearButtonStatus();
}

void KivSearchBoxBase::setMarginLeft(int margin)
{
    m_marginLeft = margin;
}

void KivSearchBoxBase::setIconSpace(int space)
{
    m_iconSpace = space;
}

void KivSearchBoxBase::setIconSize(int w, int h)
{
    m_clearButton->setFixedSize(w, h);
}

void KivSearchBoxBase::setPlaceholderText(const QString &text)
{
    m_placeholderText = text;
    QLineEdit::setPlaceholderText(text);
}

void KivSearchBoxBase::restorePlaceholderText()
{
    QLineEdit::setPlaceholderText(m_placeholderText);
}

void KivSearchBoxBase::clear()
{
    if (hasPlaceholderIcon()) {
        if (!hasFocus()) {
            adjustTextMargins();
            restorePlaceholderText();
        }
        emit forceClear();
    }
    QLineEdit::clear();
}

void KivSearchBoxBase::updateClearButtonStatus()
{
    m_clearButton->setVisible(m_permanentShowClearButton || !text().isEmpty());
}

int KivSearchBoxBase::calcMargin() const
{
    return int(std::ceil((height() - m_placeholderIconSize.height()) / 2.0));
}

QSize KivSearchBoxBase::phIconSize() const
{
    const int side = height() - 2 * calcMargin();
    return QSize(side, side);
}

double KivSearchBoxBase::iconLeft() const
{
    return m_marginLeft >= 1 ? m_marginLeft : defaultIconLeft();
}

void KivSearchBoxBase::paintEvent(QPaintEvent *event)
{
    KivBaseLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int top = (height() - m_placeholderIconSize.height()) / 2;
    const QRect target(int(iconLeft()), top, m_placeholderIconSize.width(), height() - 2 * top);
    renderSvgFile(painter, m_placeholderIconPath, target);
}

void KivSearchBoxBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int m = calcMargin();
    const int side = height() - 2 * m;
    m_clearButton->resize(side, side);
    m_clearButton->move(
        rect().right() - m_clearButton->width() - m - clearButtonGap(), (height() - m_clearButton->height()) / 2);
    if (hasPlaceholderIcon())
        adjustTextMargins();
}
