/*
 * Presents a message dialog with one confirm button, sized to its text, and checks afterwards that
 * it really appeared. showDialog works out the layout, creates the native window, ties it to an
 * owner and a screen, places and shows it, and then schedules a check that may retry once.
 * m_generation makes pending checks lapse after a newer show or a close, and m_closing blocks
 * further shows and clicks once closing has begun. The dialog deletes itself after closing or
 * failing, so a host learns the outcome from the closed and showFailed signals.
 */
#include "tips/notices/KivSingleBtnTipDialog.h"
#include "ui_KivSingleBtnTipDialog.h"

#include "KivLogging_p.h"
#include "basic/PictureCache_p.h"

#include "basic/TrId.h"

#include "FramelessManager.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <qdrawutil.h>

namespace {

constexpr int kChromeHeight = 12 + 40 + 12 + 36 + 48 + 24; // padding, header, gaps, button
constexpr int kShadowHeight = 48 + 72;
constexpr int kLeastWindowHeight = kChromeHeight + kShadowHeight;
constexpr int kBodyTextWidth = 375 - 2 * 14 - 2 * 10;
// Used as the screen height when there is no screen: less the 48 px of margins it leaves 316,
// which is the least window height of 292 plus a 24 px body.
constexpr int kNoScreenHeight = 364;
// Lines of the body a short screen still shows, beside its scroll bar.
constexpr int kLeastVisibleBodyLines = 3;
constexpr int kFirstCheckMs = 150;
constexpr int kRetryCheckMs = 500;

} // namespace

// Leaves 24 px free above and below but does not go under the least window height: 1080 gives
// 1032, and 300 gives 292. The qMax keeps the upper bound from falling below the lower one, as
// qBound requires.
int kivTipDialogHeightLimit(int availableHeight)
{
    return qBound(kLeastWindowHeight, availableHeight - 2 * 24, qMax(kLeastWindowHeight, availableHeight));
}

// With a limit of 600, a 500 px body gets a viewport of 600 - 292 = 308 and scrolls, while a 100
// px body is shown whole in a 392 px window. With a limit of 292 and a least viewport of 60, the
// 500 px body makes the window 352 px high, so the result can exceed the limit.
KivTipDialogLayout kivTipDialogLayout(int measuredBodyHeight, int heightLimit, int leastViewportHeight)
{
    KivTipDialogLayout layout;
    layout.naturalBodyHeight = qMax(measuredBodyHeight, 24);
    // On a short screen the window's transparent shadow gives way first: the
    // body never shrinks below its least height, so its text never vanishes.
    const int room = qMax(leastViewportHeight, heightLimit - kShadowHeight - kChromeHeight);
    layout.bodyViewportHeight = qMin(layout.naturalBodyHeight, room);
    layout.windowHeight = kShadowHeight + kChromeHeight + layout.bodyViewportHeight;
    layout.scrollRequired = layout.bodyViewportHeight < layout.naturalBodyHeight;
    return layout;
}

KivSingleBtnTipDialog::KivSingleBtnTipDialog(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::KivSingleBtnTipDialog>())
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    m_background = QPixmap(QStringLiteral(":/kiv_tip_dialog/images/kiv_tip_dialog/tip_dialog_bg.png"));
    m_ui->setupUi(this);
    m_ui->panel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_ui->scrollArea->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->scrollArea->viewport()->setAutoFillBackground(false);
    m_ui->confirmButton->setText(trId("ID_Iknow"));
    updateButtonSize();
    connect(m_ui->closeButton, &QPushButton::clicked, this, &KivSingleBtnTipDialog::onCloseClicked);
    connect(m_ui->confirmButton, &QPushButton::clicked, this, &KivSingleBtnTipDialog::onCloseClicked);
    setFixedWidth(kWindowWidth);
}

KivSingleBtnTipDialog::~KivSingleBtnTipDialog() = default;

void KivSingleBtnTipDialog::setTitle(const QString &title)
{
    m_ui->titleLabel->setText(title);
}

// Changes the text alone. The heights are worked out when showDialog presents a hidden dialog, so
// the content has to be set before that.
void KivSingleBtnTipDialog::setContent(const QString &content)
{
    if (m_ui->bodyLabel->text() != content)
        m_ui->bodyLabel->setText(content);
}

void KivSingleBtnTipDialog::updateButtonSize()
{
    // The style sheet's font decides the text's width.
    m_ui->confirmButton->ensurePolished();
    const QFontMetrics metrics(m_ui->confirmButton->font());
    m_ui->confirmButton->setFixedWidth(metrics.horizontalAdvance(m_ui->confirmButton->text()) + 2 * kBtnPadH);
}

// Measures in a rectangle of practically unlimited height, so no line is left out; an empty text
// still counts as one line.
int KivSingleBtnTipDialog::measureBodyHeight(int textWidth) const
{
    const QFontMetrics metrics(m_ui->bodyLabel->font());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, qMax(textWidth, 1), 16777215),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_ui->bodyLabel->text());
    return qMax(bounds.height(), metrics.height());
}

void KivSingleBtnTipDialog::updateDialogLayout(QScreen *screen)
{
    ensurePolished();
    m_ui->bodyLabel->ensurePolished();
    const int screenHeight = screen ? screen->availableGeometry().height() : kNoScreenHeight;
    const int limit = kivTipDialogHeightLimit(screenHeight);
    const int least = kLeastVisibleBodyLines * QFontMetrics(m_ui->bodyLabel->font()).lineSpacing();
    int textWidth = kBodyTextWidth;
    KivTipDialogLayout layout = kivTipDialogLayout(measureBodyHeight(textWidth), limit, least);
    // The first pass wraps at the full width. If the body must scroll, the bar takes part of that
    // width and the text is wrapped and measured again: with a 16 px bar, at 311 instead of 327
    // px.
    if (layout.scrollRequired) {
        textWidth = qMax(1, kBodyTextWidth - m_ui->scrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        layout = kivTipDialogLayout(measureBodyHeight(textWidth), limit, least);
    }
    m_ui->bodyLabel->setFixedSize(textWidth, layout.naturalBodyHeight);
    m_ui->scrollArea->setFixedHeight(layout.bodyViewportHeight);
    m_ui->scrollArea->setVerticalScrollBarPolicy(
        layout.scrollRequired ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_ui->scrollArea->verticalScrollBar()->setValue(0);
    setFixedSize(kWindowWidth, layout.windowHeight);
    qCInfo(lcKivTips) << "[KivSingleBtnTipDialog] layout"
                      << "text_length=" << m_ui->bodyLabel->text().length()
                      << "natural_body_height=" << layout.naturalBodyHeight
                      << "body_viewport_height=" << layout.bodyViewportHeight << "window_height=" << layout.windowHeight
                      << "scroll_required=" << layout.scrollRequired;
}

// The native window must exist before it can be registered or given a screen and a transient
// parent. The flag is set after registration, so a dialog shown again is not registered twice.
bool KivSingleBtnTipDialog::ensureNativeWindowInitialized()
{
    if (m_nativeWindowReady)
        return windowHandle() != nullptr;
    FramelessManager::createWindowHandle(this);
    if (!windowHandle()) {
        qCCritical(lcKivTips) << "[KivSingleBtnTipDialog] native_window_initialization_failed";
        return false;
    }
    FramelessManager::Options options;
    options.titleHeight = 0;
    options.first = true;
    options.second = false;
    options.firstPointTest = [](const QPoint &pos) {
        return QRect(kShadowLeft, kShadowTop, kContentWidth, kPadTop + kHeaderHeight).contains(pos);
    };
    FramelessManager::addWindow(windowHandle(), options);
    m_nativeWindowReady = true;
    return true;
}

QWidget *KivSingleBtnTipDialog::resolveOwnerWindow(QWidget *owner) const
{
    if (owner)
        return owner->window();
    if (QWidget *parent = parentWidget())
        return parent->window();
    return nullptr;
}

QScreen *KivSingleBtnTipDialog::resolveTargetScreen(QWidget *ownerWindow) const
{
    if (ownerWindow) {
        if (QScreen *screen = QGuiApplication::screenAt(ownerWindow->frameGeometry().center()))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

void KivSingleBtnTipDialog::applyOwnerAndScreen(QWidget *ownerWindow, QScreen *screen)
{
    m_ownerWindow = ownerWindow;
    QWindow *window = windowHandle();
    if (!window)
        return;
    if (screen)
        window->setScreen(screen);
    if (ownerWindow) {
        // winId forces the owner's native window into being; without it the handle would be null
        // and the dialog would get no transient parent.
        if (!ownerWindow->windowHandle())
            ownerWindow->winId();
        window->setTransientParent(ownerWindow->windowHandle());
    } else {
        window->setTransientParent(nullptr);
    }
}

void KivSingleBtnTipDialog::positionOnScreen(QWidget *ownerWindow, QScreen *screen)
{
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    m_targetAvailableGeometry = available;
    const QPoint centre = ownerWindow ? ownerWindow->frameGeometry().center() : available.center();
    int x = centre.x() - width() / 2;
    int y = centre.y() - height() / 2;
    // On a screen from x 0 to 1919, a 500 px wide window starts at 1420 at most. For a window
    // larger than the screen, the qMax keeps the bounds in order and the top-left corner in view.
    x = qBound(available.left(), x, qMax(available.left(), available.right() - width() + 1));
    y = qBound(available.top(), y, qMax(available.top(), available.bottom() - height() + 1));
    move(x, y);
}

void KivSingleBtnTipDialog::showDialog(QWidget *owner)
{
    if (m_closing) {
        qCInfo(lcKivTips) << "[KivSingleBtnTipDialog] show_ignored_while_closing";
        return;
    }
    const int generation = ++m_generation;
    if (!isVisible()) {
        QWidget *ownerWindow = resolveOwnerWindow(owner);
        QScreen *screen = resolveTargetScreen(ownerWindow);
        // The size comes first because positionOnScreen centres by width() and height(). The
        // modality is set before show, since changing it on a visible window has no effect.
        updateDialogLayout(screen);
        if (!ensureNativeWindowInitialized()) {
            m_closing = true;
            ++m_generation;
            deleteLater();
            emit showFailed();
            return;
        }
        applyOwnerAndScreen(ownerWindow, screen);
        positionOnScreen(ownerWindow, screen);
        setWindowModality(Qt::WindowModal);
        show();
    }
    raise();
    activateWindow();
    schedulePresentationCheck(generation, true);
}

// Looks after 150 ms whether the dialog is really on screen. A failure places and shows it once
// more and looks again 500 ms later; a second failure closes it and emits showFailed.
void KivSingleBtnTipDialog::schedulePresentationCheck(int generation, bool retryAllowed)
{
    QTimer::singleShot(retryAllowed ? kFirstCheckMs : kRetryCheckMs, this, [this, generation, retryAllowed] {
        if (generation != m_generation)
            return;
        const QWindow *window = windowHandle();
        qCInfo(lcKivTips) << "[KivSingleBtnTipDialog] presentation_check"
                          << "generation=" << generation << "retry_allowed=" << retryAllowed
                          << "visible=" << isVisible() << "exposed=" << (window && window->isExposed())
                          << "active=" << isActiveWindow() << "geometry=" << frameGeometry()
                          << "available_geometry=" << m_targetAvailableGeometry;
        if (hasValidPresentation())
            return;
        if (retryAllowed) {
            QScreen *screen = resolveTargetScreen(m_ownerWindow);
            applyOwnerAndScreen(m_ownerWindow, screen);
            positionOnScreen(m_ownerWindow, screen);
            show();
            raise();
            activateWindow();
            schedulePresentationCheck(generation, false);
            return;
        }
        qCCritical(lcKivTips) << "[KivSingleBtnTipDialog] presentation_failed"
                              << "generation=" << generation << "close_requested=true";
        // A refused close would leave the dialog alive, so it is then marked as closing and
        // deleted here. Either way the deletion waits for the event loop, so the signal below
        // still comes from a live object.
        if (!close()) {
            m_closing = true;
            ++m_generation;
            deleteLater();
        }
        emit showFailed();
    });
}

// Requires an exposed window that touches the screen area recorded by positionOnScreen. With an
// owner, that window must also be visible, not minimized and still the transient parent.
bool KivSingleBtnTipDialog::hasValidPresentation() const
{
    const QWindow *window = windowHandle();
    if (!window || !isVisible() || !window->isVisible() || !window->isExposed() || isMinimized())
        return false;
    const QRect frame = frameGeometry();
    if (frame.isEmpty() || !frame.intersects(m_targetAvailableGeometry))
        return false;
    if (!m_ownerWindow)
        return true;
    return m_ownerWindow->isVisible() && !m_ownerWindow->isMinimized() && m_ownerWindow->windowHandle()
        && window->transientParent() == m_ownerWindow->windowHandle();
}

// Emits closed only if the close was accepted, and once even when both buttons are clicked in
// quick succession. A close from elsewhere, such as a failed presentation check, ends without this
// signal.
void KivSingleBtnTipDialog::onCloseClicked()
{
    if (!m_closing && close())
        emit closed();
}

// The state is set before the base handler runs and m_closing is taken back if the event ends up
// ignored. The generation stays raised even then, so a check that was pending does not act on the
// dialog.
void KivSingleBtnTipDialog::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    ++m_generation;
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        m_closing = false;
}

void KivSingleBtnTipDialog::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    const QPixmap background = PictureCache::painted(QStringLiteral("tipdialog|%1").arg(m_background.cacheKey()),
        size(), PictureCache::ratioOf(painter), [this](QPainter &out, const QRect &area) {
            out.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // Nine-patch drawing keeps the corners' shape while the middle stretches to the
            // window's height. The borders are cut four times as wide from the image as they are
            // drawn: a 10 px border takes 40 image pixels.
            const QMargins target(kSliceLeft, kSliceTop, kSliceRight, kSliceBottom);
            const QMargins source = target * 4;
            // Borders that do not fit the image would make the nine-patch read past it.
            if (m_background.width() <= source.left() + source.right()
                || m_background.height() <= source.top() + source.bottom())
                out.drawPixmap(area, m_background);
            else
                qDrawBorderPixmap(&out, area, target, m_background, m_background.rect(), source);
            return true;
        });
    painter.drawPixmap(0, 0, background);
}
