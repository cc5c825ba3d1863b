/*
 * Lays out a title, up to two content rows and a cancel/clear button pair on a frameless panel
 * whose background and shadow are painted from a picture. Adding rows, changing the subtitle and
 * resetting all end in adjustWindowSize(), which computes the fixed window size from the parts
 * instead of leaving it to the layouts. Voice commands from the AISignals hub and pointer clicks
 * meet in the same two button handlers. The clear handler collects the keys of the chosen rows,
 * emits them, shows a confirmation tip and closes the pop-up.
 */
#include "painterClearPopWidght.h"

#include "painterClearPopWidght_p.h"

#include "basic/PictureCache_p.h"
#include "basic/TrId.h"

#include "AISignals.h"
#include "BalloonTipInRoom.h"
#include "FramelessManager.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <qdrawutil.h>

namespace {

constexpr int kPanelWidth = 480;
constexpr int kButtonHeight = 32;
constexpr int kTipHeight = 32;
constexpr int kTipShowMs = 3000;
// Height reserved for each item in the content layout, so two rows take 148.
constexpr int kRowHeight = 74;
// Inner margins of the panel (24 + 20) and the two spacings with the button row (20 + 20 + 32).
constexpr int kInnerMargins = 44;
constexpr int kButtonBand = 72;
// The title label's fixed 20 plus the layout spacing of 12 below it, both set in
// initTitleWidget().
constexpr int kTitleBaseHeight = 32;
// Distance kept from the screen's right and bottom edges in cursor placement.
constexpr int kScreenInsetX = 40;
constexpr int kScreenInsetY = 80;
constexpr int kBackgroundScale = 4;

// The radius of 16 is half of kButtonHeight and gives the button fully round ends, so the two have
// to change together.
const QString kActiveClearStyle = QStringLiteral(
    "QPushButton{background:rgba(242, 48, 49, 1);border-radius: 16px;color:rgba(255, 255, 255, 1)}"
    "QPushButton:hover{background:rgba(255, 97, 92, 1);border-radius: 16px; color:rgba(255, 255, 255, 1)}");
// The hover colours equal the normal ones, so the dimmed button does not react to the pointer
// although it stays enabled.
const QString kDimmedClearStyle = QStringLiteral(
    "QPushButton{background:rgba(129, 34, 35, 1);border-radius: 16px;color:rgba(159, 87, 88, 1)}"
    "QPushButton:hover{background:rgba(129, 34, 35, 1);border-radius: 16px; color:rgba(159, 87, 88, 1)}");

} // namespace

painterClearPopWidght::painterClearPopWidght(bool showAtCursor, QWidget *parent)
    : QWidget(parent), m_parent(parent), m_showAtCursor(showAtCursor)
{
    setWindowModality(Qt::ApplicationModal);
    // Qt::Dialog makes this a window of its own even when it has a parent.
    setWindowFlags((windowFlags() | Qt::Dialog | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    initUI();
    adjustWindowSize();

    // The native window has to exist before addWindow(), because windowHandle() is null until
    // then.
    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = 0;
    options.first = true;
    options.second = false;
    // The rectangle starts at the panel's corner inside the shadow: 12 is the shadow width and 10
    // that width less the vertical offset of 2. It has to follow the margins set in initUI().
    options.firstPointTest = [](const QPoint &pos) { return QRect(12, 10, kPanelWidth, 56).contains(pos); };
    FramelessManager::addWindow(windowHandle(), options);

    AISignals *hub = &AISignals::instance();
    // The result goes back through the reference handled, which needs direct delivery in the
    // emitter's thread. Commands for "mine" act on the first row and those for "others" on the
    // second, so the order of the addContend() calls decides what a command selects.
    connect(hub, &AISignals::controlClearWriting, this, [this](ClearWritingOP op, bool &handled, QString &) {
        if (!isVisible()) {
            handled = false;
            return;
        }
        // With fewer than two rows there is nothing to choose between, so no row is touched and
        // only the answer is set.
        if (!hasTwoRows()) {
            handled = op == ClearWriting_OnlyMine || op == ClearWriting_OnlyOthers;
            return;
        }
        handled = true;
        switch (op) {
        case ClearWriting_SelectMine:
        case ClearWriting_OnlyMine:
            setRowChecked(m_firstRow, true);
            break;
        case ClearWriting_SelectOthers:
        case ClearWriting_OnlyOthers:
            setRowChecked(m_secondRow, true);
            break;
        case ClearWriting_SelectBoth:
            setRowChecked(m_firstRow, true);
            setRowChecked(m_secondRow, true);
            break;
        case ClearWriting_UnselectMine:
            setRowChecked(m_firstRow, false);
            break;
        case ClearWriting_UnselectOthers:
            setRowChecked(m_secondRow, false);
            break;
        default:
            break;
        }
    });
    connect(hub, &AISignals::tryToExecuteSequenceCommand, this,
        [this](QWidget *target, SequenceOP op, bool &handled, QString &) {
            // The signal names its target window; for another target handled is left as it was.
            if (target != this)
                return;
            switch (op) {
            case Sequence_Confirm:
                // Set even when nothing is checked and onClickBtnOk() merely shows its prompt.
                handled = true;
                onClickBtnOk();
                break;
            case Sequence_Cancel:
            case Sequence_Close:
                handled = true;
                onClickBtnCancel();
                break;
            case Sequence_CheckFirst:
                setRowChecked(m_firstRow, true);
                handled = true;
                break;
            case Sequence_CheckSecond:
                setRowChecked(m_secondRow, true);
                handled = true;
                break;
            case Sequence_CheckAll:
            case Sequence_UncheckAll:
                setRowChecked(m_firstRow, op == Sequence_CheckAll);
                setRowChecked(m_secondRow, op == Sequence_CheckAll);
                handled = true;
                break;
            default:
                break;
            }
        });
    connect(hub, &AISignals::controlConfirm, this, [this](QWidget *target, const QString &buttonText, bool &handled) {
        if (target != this)
            return;
        const auto buttons = findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            // Matches the visible, translated caption regardless of case, so the text passed in
            // must be in the interface language. The first match is clicked and ends the search.
            if (button->text().compare(buttonText, Qt::CaseInsensitive) == 0) {
                button->click();
                handled = true;
                return;
            }
        }
    });
}

void painterClearPopWidght::initUI()
{
    auto *layout = new QVBoxLayout(this);
    // With the current values the margins are 12, 10, 12 and 14: the shadow lies 2 pixels lower,
    // so the panel sits 2 pixels higher. Each opposite pair still adds up to twice m_shadowWidth,
    // which adjustWindowSize() relies on.
    layout->setContentsMargins(m_shadowWidth - m_shadowOffsetX, m_shadowWidth - m_shadowOffsetY,
        m_shadowWidth + m_shadowOffsetX, m_shadowWidth + m_shadowOffsetY);
    layout->setSpacing(0);

    auto *outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("outerWidget"));
    outer->setStyleSheet(QStringLiteral("QWidget#%1{background:transparent;}").arg(outer->objectName()));
    layout->addWidget(outer);

    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(0, 24, 0, 20);
    outerLayout->setSpacing(0);
    m_titleArea = new QWidget(outer);
    m_contentArea = new QWidget(outer);
    m_buttonArea = new QWidget(outer);
    m_buttonArea->setFixedHeight(kButtonHeight);
    outerLayout->addStretch();
    outerLayout->addWidget(m_titleArea);
    outerLayout->addSpacing(20);
    outerLayout->addWidget(m_contentArea);
    outerLayout->addSpacing(20);
    outerLayout->addWidget(m_buttonArea);
    outerLayout->addStretch();

    // The three areas must exist by now, since each of these calls installs a layout in one of
    // them.
    initTitleWidget();
    initContentWidget();
    initOperationWidget();
}

void painterClearPopWidght::initTitleWidget()
{
    auto *layout = new QVBoxLayout(m_titleArea);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(12);

    auto *title = new QLabel(trId("ID_ClearBoard_Title"), m_titleArea);
    title->setFixedHeight(20);
    title->setStyleSheet(QStringLiteral("QLabel{background:transparent;text-align: left;vertical-align: middle;"
                                        "font-size: 20px; color:rgba(255, 255, 255, 1);}"));
    layout->addWidget(title);

    m_subtitleLabel = new QLabel(m_titleArea);
    m_subtitleLabel->setWordWrap(true);
    m_subtitleLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent;text-align: left;vertical-align: "
                                                  "top;font-size: 14px;color:rgba(255, 255, 255, 153);}"));
    layout->addWidget(m_subtitleLabel);
}

void painterClearPopWidght::initContentWidget()
{
    // Starts empty. addRow() fills this layout, and its item count determines the panel's height.
    auto *layout = new QVBoxLayout(m_contentArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void painterClearPopWidght::initOperationWidget()
{
    auto *layout = new QHBoxLayout(m_buttonArea);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(16);
    layout->addStretch();

    auto *cancel = new QPushButton(trId("ID_ClearBoard_BtnNotClear"), m_buttonArea);
    cancel->setFixedSize(72, kButtonHeight);
    cancel->setStyleSheet(
        QStringLiteral("QPushButton{background:rgba(68, 68, 68, 1); color:#FFFFFF; border-radius: 16px;}"
                       "QPushButton:hover{background:rgba(85,85,85, 1); color:#FFFFFF; border-radius: 16px;}"));
    connect(cancel, &QPushButton::clicked, this, &painterClearPopWidght::onClickBtnCancel);
    layout->addWidget(cancel);

    m_clearButton = new QPushButton(trId("ID_ClearBoard_BtnClear"), m_buttonArea);
    m_clearButton->setFixedSize(72, kButtonHeight);
    m_clearButton->setStyleSheet(kActiveClearStyle);
    connect(m_clearButton, &QPushButton::clicked, this, &painterClearPopWidght::onClickBtnOk);
    layout->addWidget(m_clearButton);
}

void painterClearPopWidght::adjustWindowSize()
{
    QFont font = m_titleArea->font();
    // Repeats the 14px of the subtitle's style sheet, which does not apply to the title area's
    // font; the two have to stay equal for the measurement to fit.
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    // The title area is always the panel's width once laid out; measuring
    // against it before the first layout would use a made-up width.
    const int lines = qCeil(qreal(metrics.horizontalAdvance(m_subtitleLabel->text())) / kPanelWidth);
    const int lineHeight = qMax(16, metrics.ascent() + metrics.descent());
    // An empty subtitle measures 0 and gives 0 lines, so the label collapses to no height.
    m_subtitleLabel->setFixedHeight(lineHeight * lines);

    const int titleHeight = m_subtitleLabel->height() + kTitleBaseHeight;
    m_titleArea->setFixedHeight(titleHeight);
    const int contentHeight = m_contentArea->layout() ? kRowHeight * m_contentArea->layout()->count() : 0;
    m_contentArea->setFixedHeight(contentHeight);

    // With a 16-pixel subtitle and two rows, the title area is 48 and the window height 48 + 24 +
    // 44 + 148 + 72 = 336; the width is 480 + 24 = 504.
    setFixedSize(
        kPanelWidth + 2 * m_shadowWidth, titleHeight + 2 * m_shadowWidth + kInnerMargins + contentHeight + kButtonBand);
}

// row refers to m_firstRow or m_secondRow itself, so the assignment fills that slot.
void painterClearPopWidght::addRow(
    QPointer<ContentItemView> &row, const QPixmap &pixmap, const QString &name, const QString &key)
{
    row = new ContentItemView(this, pixmap, name, key);
    connect(row, &ContentItemView::checkedChanged, this, &painterClearPopWidght::onItemViewStatusChanged);
    m_contentArea->layout()->addWidget(row);
}

void painterClearPopWidght::addContend(const QPixmap &pixmap, const QString &name, const QString &key)
{
    if (!m_contentArea->layout())
        return;
    // Fills the first free slot; once both are taken, further contents are ignored. Rows are made
    // checkable only when the second one arrives, because a lone row offers no choice.
    if (!m_firstRow) {
        addRow(m_firstRow, pixmap, name, key);
    } else if (!m_secondRow) {
        addRow(m_secondRow, pixmap, name, key);
        m_firstRow->setCheckable(true);
        m_secondRow->setCheckable(true);
    }
    onItemViewStatusChanged();
    adjustWindowSize();
}

void painterClearPopWidght::setSubtitle(const QString &text)
{
    m_subtitleLabel->setText(text);
    adjustWindowSize();
}

void painterClearPopWidght::reset()
{
    if (!m_contentArea)
        return;
    // Iterates over the addresses of the members so that the slots themselves are cleared. The
    // rows are deleted at once, not later, and addContend() can be called again straight away.
    for (QPointer<ContentItemView> *row : { &m_firstRow, &m_secondRow }) {
        if (!*row)
            continue;
        if (m_contentArea->layout())
            m_contentArea->layout()->removeWidget(*row);
        delete row->data();
        *row = nullptr;
    }
    adjustWindowSize();
}

bool painterClearPopWidght::hasTwoRows() const
{
    return m_firstRow && m_secondRow;
}

void painterClearPopWidght::setRowChecked(ContentItemView *row, bool checked)
{
    if (row)
        row->setChecked(checked);
}

void painterClearPopWidght::onItemViewStatusChanged()
{
    // With no row or a single one this is false and the button keeps its active look. Only the
    // style changes: a dimmed button can still be clicked, and onClickBtnOk() deals with that
    // case.
    const bool noneChecked = hasTwoRows() && !m_firstRow->isChecked() && !m_secondRow->isChecked();
    m_clearButton->setStyleSheet(noneChecked ? kDimmedClearStyle : kActiveClearStyle);
}

void painterClearPopWidght::onClickBtnCancel()
{
    // Closes first, so slots of clickCancel find the pop-up already hidden.
    close();
    emit clickCancel();
}

void painterClearPopWidght::onClickBtnOk()
{
    const QPoint buttonCentre = m_clearButton->mapToGlobal(m_clearButton->rect().center());
    // A lone row is cleared without looking at its check state; with no row at all the pop-up
    // closes and emits nothing.
    if (!m_secondRow) {
        if (m_firstRow) {
            emit clearButtonClick({ m_firstRow->contentKey() });
            showFinishWidget(buttonCentre);
        }
        close();
        return;
    }
    QList<QString> keys;
    // Both pointers are set here, because addContend() fills the second slot only after the first
    // and reset() empties both. The keys keep the row order.
    for (ContentItemView *row : { m_firstRow.data(), m_secondRow.data() }) {
        if (row->isChecked())
            keys.append(row->contentKey());
    }
    // The pop-up stays open so that the user can still check a row.
    if (keys.isEmpty()) {
        auto *tip = new BalloonTipInRoom(this);
        tip->setFixedHeight(kTipHeight);
        tip->setText(trId("ID_ClearBoard_PromptEmpty"), Qt::PlainText, false);
        tip->setShowTime(kTipShowMs);
        tip->show();
        tip->raise();
        return;
    }
    // No row is used after this signal, so a slot may call reset(). It must not delete the pop-up,
    // which still has to show the tip and close.
    emit clearButtonClick(keys);
    showFinishWidget(buttonCentre);
    close();
}

void painterClearPopWidght::showFinishWidget(const QPoint &globalPos)
{
    auto *tip = new BalloonTipInRoom(this);
    // The pop-up hides right after a clear: as a child widget the tip would
    // vanish with it, so it is a window of its own placed on the screen.
    tip->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    tip->setTopmost();
    tip->setFixedHeight(kTipHeight);
    tip->setText(trId("ID_ClearBoard_PromptClearFinish"), Qt::PlainText, false);
    tip->setShowTime(kTipShowMs);
    tip->show();

    if (m_showAtCursor) {
        QPoint pos = globalPos;
        if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
            const QRect avail = screen->availableGeometry();
            // Keeps the tip inside the usable area. If that area's right edge is 1919, the limit
            // is 1879; a 200-wide tip wanted at x = 1800 would reach 2000 and is moved to 1679.
            if (pos.x() + tip->width() > avail.right() - kScreenInsetX)
                pos.setX(avail.right() - kScreenInsetX - tip->width());
            if (pos.y() + tip->height() > avail.bottom() - kScreenInsetY)
                pos.setY(avail.bottom() - kScreenInsetY - tip->height());
        }
        tip->move(pos);
    } else if (!m_parent) {
        tip->move(0, 0);
    } else {
        // Centres the tip on the parent, not on the pop-up.
        const QPoint centre = m_parent->mapToGlobal(m_parent->rect().center());
        tip->move(centre - QPoint(tip->width() / 2, tip->height() / 2));
    }
    tip->raise();
}

void painterClearPopWidght::showWidget()
{
    const QPoint cursor = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(cursor);
    if (m_showAtCursor) {
        move(cursor);
        if (screen) {
            if (windowHandle())
                windowHandle()->setScreen(screen);
            // Measured on the whole screen, not the available area used for the tip. On a 1920 by
            // 1080 screen at the origin the limit is (1879, 999), so a 504-wide pop-up opened at x
            // = 1600 moves back to 1375.
            const QPoint limit = screen->geometry().bottomRight() - QPoint(kScreenInsetX, kScreenInsetY);
            if (geometry().right() > limit.x())
                move(limit.x() - width(), y());
            if (geometry().bottom() > limit.y())
                move(x(), limit.y() - height());
        }
    } else if (screen) {
        if (windowHandle())
            windowHandle()->setScreen(screen);
        // Centres on the screen that holds the cursor. If no screen contains it, the window is not
        // moved.
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void painterClearPopWidght::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The key carries the shadow values because they shape the slices below; size and pixel ratio
    // are passed separately.
    const QString key = QStringLiteral("painterclear|%1,%2,%3,%4")
                            .arg(m_shadowWidth)
                            .arg(m_shadowRadius)
                            .arg(m_shadowOffsetX)
                            .arg(m_shadowOffsetY);
    const QPixmap background = PictureCache::painted(
        key, size(), PictureCache::ratioOf(painter), [this](QPainter &target, const QRect &area) {
            const QPixmap source(QStringLiteral(":/images/painterclear_bg.png"));
            if (source.isNull())
                return false;
            // The panel's slices are cut from the picture smoothly enlarged four
            // times, so its soft shadow stays soft when drawn down to the widget.
            const QPixmap scaled
                = source.scaled(source.size() * kBackgroundScale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Each inset covers the shadow, its offset on that side, the corner radius and 2
            // pixels more. The current values give 22 left, 20 top, 22 right and 24 bottom.
            const auto inset = [this](int side) { return m_shadowWidth + side + m_shadowRadius + 2; };
            const QMargins slices(
                inset(-m_shadowOffsetX), inset(-m_shadowOffsetY), inset(m_shadowOffsetX), inset(m_shadowOffsetY));
            // Opposite slices must not overlap in the picture, so it has to be at least 44 by 44
            // with the current values. The unscaled size is compared because the slices are in
            // unscaled pixels.
            if (slices.left() + slices.right() > source.width() || slices.top() + slices.bottom() > source.height())
                return false;
            target.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // The source margins are enlarged by the same factor as the picture, so the 88 by 80
            // top-left corner is drawn into 22 by 20. Corners keep their size while edges and
            // centre stretch with the window.
            qDrawBorderPixmap(&target, area, slices, scaled, scaled.rect(), slices * kBackgroundScale);
            return true;
        });
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
}
