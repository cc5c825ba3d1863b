/*
 * Keeps a full name in m_name while the line edit itself holds either the shown, possibly elided
 * form or the text being edited. setText stores a name and display fits it to the maximum width;
 * focusInEvent swaps in the editable text at full width, and focusOutEvent turns the result back
 * into a name and displays it again. Subclasses steer this through the virtual hooks: the file
 * variant splits off and restores the suffix, the text variant reserves room for an icon and
 * paints it. Code here must choose deliberately between QLineEdit's functions and the hiding ones
 * of the same name.
 */
#include "basic/labels/KivLabelLikeLineEdit.h"

#include "KivLogging_p.h"
#include "basic/PictureCache_p.h"
#include "basic/labels/KivFileLineEdit.h"
#include "basic/labels/KivTextLineEdit.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int kIconGap = 8; // icon width + this is the icon's room
constexpr int kTextIconPadding = 14;
constexpr int kFilePadding = 6;
constexpr int kIconRightInset = 2;

} // namespace

KivLabelLikeLineEdit::KivLabelLikeLineEdit(const QString &contents, QWidget *parent) : QLineEdit(contents, parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setTextMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::ClickFocus);
    QLineEdit::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

KivLabelLikeLineEdit::~KivLabelLikeLineEdit() = default;

void KivLabelLikeLineEdit::setText(const QString &text)
{
    m_name = text;
    // Runs before display so that a subclass has updated what it derives from the name, such as
    // the file suffix.
    nameChanged(m_name);
    display();
}

void KivLabelLikeLineEdit::display()
{
    if (!isReadOnly() && hasFocus())
        return; // the edit under way replaces the name when it ends

    // A font from a style sheet is applied on polishing; measuring earlier could use another font
    // than the one painted.
    ensurePolished();
    const QFontMetrics fm = fontMetrics();
    const QString measured = m_name.isEmpty() ? placeholderText() : m_name;
    const int textWidth = fm.horizontalAdvance(measured);
    // With a maximum of 200 and a 13 pixel icon the text variant has 200 - 21 = 179 for text. A
    // name 100 wide is shown whole in a widget of 100 + 27 = 127; one 190 wide is elided to 179
    // and the widget stops at 200.
    const int room = m_maxWidth - iconRoom();
    const QString shown = textWidth > room ? fm.elidedText(measured, Qt::ElideRight, room) : measured;
    reportWidths(m_maxWidth, textWidth);
    // An empty name must reach QLineEdit as empty text, or the placeholder would become real
    // content; it only serves for measuring here.
    QLineEdit::setText(m_name.isEmpty() ? QString() : shown);

    int width = textWidth + widthPadding();
    if (!m_name.isEmpty())
        width = qMin(width, m_maxWidth);
    setFixedWidth(width);
}

QString KivLabelLikeLineEdit::text() const
{
    return m_name;
}

void KivLabelLikeLineEdit::setPlaceholderText(const QString &text)
{
    // Elided once, against the maximum width at the time of the call; the full text is not kept.
    QLineEdit::setPlaceholderText(fontMetrics().elidedText(text, Qt::ElideRight, m_maxWidth - iconRoom()));
}

void KivLabelLikeLineEdit::setReadOnly(bool readOnly)
{
    QLineEdit::setReadOnly(readOnly);
    setDisabled(readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Must follow QLineEdit::setReadOnly, because the margins depend on isReadOnly.
    applyDisplayMargins();
}

void KivLabelLikeLineEdit::setMaximumWidth(int width)
{
    m_maxWidth = width;
    // Shown text and width follow the new room at once.
    display();
    // Comes after display, whose setFixedWidth also sets QWidget's maximum; in the other order the
    // hugged width would stay the limit.
    QWidget::setMaximumWidth(width);
}

void KivLabelLikeLineEdit::setFixedWidth(int width)
{
    // Without a maximum the first fixed width becomes it: after setFixedWidth(120) later texts are
    // elided to 120.
    if (m_maxWidth == 0)
        m_maxWidth = width;
    QWidget::setFixedWidth(width);
}

void KivLabelLikeLineEdit::setIsEditable(bool editable)
{
    m_editable = editable;
    setFocusPolicy(editable ? Qt::ClickFocus : Qt::NoFocus);
}

void KivLabelLikeLineEdit::setEnableEmpty(bool enable)
{
    m_enableEmpty = enable;
}

void KivLabelLikeLineEdit::setAlignMode(Qt::Alignment alignment)
{
    m_alignMode = alignment;
}

int KivLabelLikeLineEdit::iconRoom() const
{
    return 0;
}

void KivLabelLikeLineEdit::nameChanged(const QString &) { }

QString KivLabelLikeLineEdit::editableText() const
{
    return m_name;
}

QString KivLabelLikeLineEdit::committedName(const QString &edited) const
{
    return edited;
}

void KivLabelLikeLineEdit::reportWidths(int, int) { }

QString KivLabelLikeLineEdit::storedName() const
{
    return m_name;
}

void KivLabelLikeLineEdit::applyDisplayMargins()
{
    setTextMargins(0, 0, isReadOnly() ? 0 : iconRoom(), 0);
}

bool KivLabelLikeLineEdit::event(QEvent *event)
{
    // The owner's tool tip is for an elided name only.
    if (event->type() == QEvent::ToolTip && (hasFocus() || QLineEdit::text() == m_name))
        return true;
    return QLineEdit::event(event);
}

// Works once per focus gain: the first mouse event after focusInEvent gets false and clears the
// flag, so that press is dropped while its release and later clicks pass.
bool KivLabelLikeLineEdit::passMouseEvent()
{
    const bool pass = !m_focusJustGained;
    m_focusJustGained = false;
    return pass;
}

void KivLabelLikeLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (isReadOnly())
        return;
    if (!m_editable) {
        event->accept();
        return;
    }
    // The press that gave the focus is swallowed, so the caret stays at the end.
    if (passMouseEvent())
        QLineEdit::mousePressEvent(event);
}

void KivLabelLikeLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (isReadOnly())
        return;
    if (!m_editable) {
        event->accept();
        emit clicked();
        return;
    }
    if (passMouseEvent())
        QLineEdit::mouseReleaseEvent(event);
}

void KivLabelLikeLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Losing the focus runs focusOutEvent, which commits the edit. The key does not reach
        // QLineEdit, so returnPressed is not emitted.
        clearFocus();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KivLabelLikeLineEdit::focusInEvent(QFocusEvent *event)
{
    if (!m_editable)
        return;
    setFixedWidth(m_maxWidth);
    // Uses the base setText, since this class's own would store the editable part as the name and
    // lose a file's suffix.
    QLineEdit::setText(editableText());
    // The icon is not painted during editing, so the text may use its room.
    setTextMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    m_focusJustGained = true;
    emit focusIn();
    QLineEdit::focusInEvent(event);
}

void KivLabelLikeLineEdit::focusOutEvent(QFocusEvent *event)
{
    if (!m_editable)
        return;
    // Has to be read before setText below replaces the field's content with the shown form.
    const QString edited = QLineEdit::text();
    if (!edited.isEmpty() || m_enableEmpty) {
        m_name = edited;
        // The focus is already gone when Qt delivers this event, so display does not take its
        // early return for an edit under way.
        setText(committedName(edited));
    } else {
        // An empty edit is rejected by showing the old name again.
        setText(m_name);
    }
    applyDisplayMargins();
    setCursor(Qt::PointingHandCursor);
    // Scrolls the field back to the start of the text after an edit that ended further right.
    setCursorPosition(0);
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}

void KivLabelLikeLineEdit::enterEvent(QEvent *)
{
    // KivTextLineEdit chooses its icon by underMouse while painting, so hovering needs a repaint.
    update();
}

void KivLabelLikeLineEdit::leaveEvent(QEvent *)
{
    update();
}

KivFileLineEdit::KivFileLineEdit(QWidget *parent) : KivFileLineEdit(QString(), parent) { }

KivFileLineEdit::KivFileLineEdit(const QString &contents, QWidget *parent) : KivLabelLikeLineEdit(contents, parent) { }

KivFileLineEdit::~KivFileLineEdit() = default;

int KivFileLineEdit::widthPadding() const
{
    return kFilePadding;
}

void KivFileLineEdit::nameChanged(const QString &name)
{
    // suffix is the part after the last dot: "a.tar.gz" gives ".gz", and "README" gives an empty
    // suffix.
    const QString extension = QFileInfo(name).suffix();
    m_suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
}

QString KivFileLineEdit::editableText() const
{
    // Only a suffix at the end is the file's: "a.zpk.old.zpk" edits as "a.zpk.old".
    const QString name = storedName();
    return !m_suffix.isEmpty() && name.endsWith(m_suffix) ? name.chopped(m_suffix.size()) : name;
}

QString KivFileLineEdit::committedName(const QString &edited) const
{
    // Appended whatever was typed: for "report.zpk", an edit to "notes.txt" becomes
    // "notes.txt.zpk". setText then derives the suffix from that name again.
    return edited + m_suffix;
}

void KivFileLineEdit::reportWidths(int maxWidth, int textWidth)
{
    qCInfo(lcKivBasic) << "maxWidth:textWidth" << maxWidth << textWidth;
}

KivTextLineEdit::KivTextLineEdit(QWidget *parent) : KivTextLineEdit(QString(), parent) { }

KivTextLineEdit::KivTextLineEdit(const QString &contents, QWidget *parent) : KivLabelLikeLineEdit(contents, parent)
{
    // Called here because in the base constructor the virtual iconRoom would still be the base
    // version, which returns 0.
    applyDisplayMargins();
}

KivTextLineEdit::~KivTextLineEdit() = default;

void KivTextLineEdit::setIcon(const QString &normal, const QString &hover)
{
    m_normalIcon = normal;
    m_hoverIcon = hover;
}

void KivTextLineEdit::setIconSize(const QSize &size)
{
    m_iconSize = size;
    // During an edit the margins stay at zero; focusOutEvent applies the new size later.
    if (!hasFocus())
        applyDisplayMargins();
}

void KivTextLineEdit::setIconOffset(int offset)
{
    m_iconOffset = offset;
}

int KivTextLineEdit::iconRoom() const
{
    return m_iconSize.width() + kIconGap;
}

int KivTextLineEdit::widthPadding() const
{
    return m_iconSize.width() + kTextIconPadding;
}

void KivTextLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (isReadOnly() || hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In a 200 x 20 widget the default 13 x 13 icon lands at x = 200 - 15 = 185 and y = 3 + 2 = 5.
    const QRect iconRect(width() - (m_iconSize.width() + kIconRightInset),
        (height() - m_iconSize.height()) / 2 + m_iconOffset, m_iconSize.width(), m_iconSize.height());
    renderSvgFile(painter, underMouse() ? m_hoverIcon : m_normalIcon, iconRect);
}
