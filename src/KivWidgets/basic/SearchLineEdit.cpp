#include "SearchLineEdit.h"

#include "PictureCache_p.h"

#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace {
constexpr int kDefaultIconLeft = 8;
}

SearchLineEdit::SearchLineEdit(QWidget *parent)
    : KivBaseLineEdit(parent), m_placeholderIconPath(QStringLiteral(":/common/images/common/search.svg")),
      m_placeholderIconSize(16, 16)
{
    initClearButton();
}

SearchLineEdit::~SearchLineEdit() = default;

void SearchLineEdit::initClearButton()
{
    m_clearButton = new QToolButton(this);
    m_clearButton->setCursor(Qt::PointingHandCursor);
    m_clearButton->setStyleSheet(QStringLiteral(
        "QToolButton{ border: none; background: transparent; image: url(:/Images/clear_serach_btn_normal.svg);}"));
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, &SearchLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &SearchLineEdit::updateClearButtonStatus);
    m_placeholderIcon = QIcon(m_placeholderIconPath);
    if (!m_placeholderIcon.isNull())
        adjustTextMargins();
}

void SearchLineEdit::setText(const QString &text)
{
    QLineEdit::setText(text);
}

void SearchLineEdit::setPlaceholderIcon(const QString &path, const QSize &size)
{
    m_placeholderIconSize = size;
    m_placeholderIconPath = path;
    m_placeholderIcon = QIcon(path);
    if (!m_placeholderIcon.isNull())
        adjustTextMargins();
}

void SearchLineEdit::setPlaceholderIcon(bool computeMargins, const QString &path, const QSize &size)
{
    m_placeholderIconSize = size;
    m_placeholderIconPath = path;
    m_placeholderIcon = QIcon(path);
    if (computeMargins && !m_placeholderIcon.isNull()) {
        const int left = iconLeft() + phIconSize().width() + m_iconSpace;
        const int right = calcMargin() + m_clearButton->width();
        setTextMargins(left, 0, right, 0);
    }
}

void SearchLineEdit::setPermanentShowClearButton(bool show)
{
    m_permanentShowClearButton = show;
    updateClearButtonStatus();
}

void SearchLineEdit::setMarginLeft(int margin)
{
    m_marginLeft = margin;
}

void SearchLineEdit::setIconSpace(int space)
{
    m_iconSpace = space;
}

void SearchLineEdit::setIconSize(int w, int h)
{
    m_clearButton->setFixedSize(w, h);
}

void SearchLineEdit::setPlaceholderText(const QString &text)
{
    m_placeholderText = text;
    QLineEdit::setPlaceholderText(text);
}

void SearchLineEdit::clear()
{
    if (!m_placeholderIcon.isNull()) {
        if (!hasFocus()) {
            adjustTextMargins();
            QLineEdit::setPlaceholderText(m_placeholderText);
        }
        emit forceClear();
    }
    QLineEdit::clear();
}

void SearchLineEdit::updateClearButtonStatus()
{
    m_clearButton->setVisible(m_permanentShowClearButton || !text().isEmpty());
}

void SearchLineEdit::adjustTextMargins()
{
    setTextMargins(25, 0, 20, 0);
}

int SearchLineEdit::calcMargin() const
{
    return int(std::ceil((height() - m_placeholderIconSize.height()) / 2.0));
}

QSize SearchLineEdit::phIconSize() const
{
    const int side = height() - 2 * calcMargin();
    return QSize(side, side);
}

int SearchLineEdit::iconLeft() const
{
    return m_marginLeft >= 1 ? m_marginLeft : kDefaultIconLeft;
}

void SearchLineEdit::focusInEvent(QFocusEvent *event)
{
    emit focusIn();
    setFocus();
    QLineEdit::focusInEvent(event);
}

void SearchLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}

void SearchLineEdit::paintEvent(QPaintEvent *event)
{
    KivBaseLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int top = (height() - m_placeholderIconSize.height()) / 2;
    const QRect target(iconLeft(), top, m_placeholderIconSize.width(), height() - 2 * top);
    renderSvgFile(painter, m_placeholderIconPath, target);
}

void SearchLineEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int m = calcMargin();
    const int side = height() - 2 * m;
    m_clearButton->resize(side, side);
    m_clearButton->move(rect().right() - m_clearButton->width() - m, (rect().height() - m_clearButton->height()) / 2);
    if (!m_placeholderIcon.isNull())
        adjustTextMargins();
}
