#include "KivCompleteLineEdit.h"

#include "KivSearchLineEdit.h"
#include "KivZoneFilterProxyModel.h"
#include "basic/TrId.h"

#include "KivClustomNormalWidget.h"
#include "KivListView.h"
#include "KivLoginWidgetBase.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kHeaderHeight = 56;
constexpr int kHeaderMargin = 12;
constexpr int kFilterBoxHeight = 36;
constexpr int kPopupShadowMargin = 5;
constexpr int kTextExtraWidth = 5;
const QString kFallbackText = QStringLiteral("+86");

const char kButtonStyle[] = "QPushButton{background:transparent; border: none; image: url('%1');} "
                            "QPushButton:hover{image: url('%2');}";
const char kFilterBoxStyle[]
    = "QLineEdit{background-color:white;padding-left:5px;border: 1px solid rgba(230, 230, 230, 0.60);"
      "border-radius: 18px;font-size: 14px;color:#1A1A1A;}QLineEdit:hover{border: 1px solid #1A1A1A;}"
      "QLineEdit:pressed{border: 1px solid #1A1A1A;}QLineEdit QToolButton {background: transparent;border: "
      "none;image:url(:/common/images/common/btn_del_normal.svg);}";

double scale()
{
    return KivLoginWidgetBase::getScaleValue();
}

bool isHeader(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString().isEmpty();
}

} // namespace

KivCompleteLineEdit::KivCompleteLineEdit(QWidget *parent) : KivBaseLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    initTimer();
    initCompleter();
}

KivCompleteLineEdit::KivCompleteLineEdit(const QString &text, QWidget *parent) : KivBaseLineEdit(text, parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    initTimer();
    initCompleter();
}

KivCompleteLineEdit::~KivCompleteLineEdit() = default;

void KivCompleteLineEdit::initTimer()
{
    m_suppressTimer = new QTimer(this);
    m_suppressTimer->setSingleShot(true);
    m_suppressTimer->setInterval(kSuppressMs);
}

bool KivCompleteLineEdit::isSuppressing() const
{
    return m_suppressTimer->isActive();
}

void KivCompleteLineEdit::stopSuppressing()
{
    m_suppressTimer->stop();
}

void KivCompleteLineEdit::initCompleter()
{
    m_proxyModel = new KivZoneFilterProxyModel(this);

    m_popupWidget = new KivClustomNormalWidget(this);
    // A window before it is filled: turning it into one later moves it and
    // polishes everything in it again.
    m_popupWidget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_popupWidget->getShadowLayout()->setContentsMargins(
        kPopupShadowMargin, kPopupShadowMargin, kPopupShadowMargin, kPopupShadowMargin);
    m_popupWidget->setShadowVisible(false);

    auto *header = new QWidget;
    header->setFixedHeight(kHeaderHeight);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(kHeaderMargin, kHeaderMargin, kHeaderMargin, kHeaderMargin);
    m_searchLineEdit = new KivSearchLineEdit(header);
    m_searchLineEdit->setFixedHeight(kFilterBoxHeight);
    m_searchLineEdit->setPlaceholderText(trId("ID_Search"));
    m_searchLineEdit->setPlaceholderIcon(true, QStringLiteral(":/images/search.svg"), QSize(24, 24));
    m_searchLineEdit->setIconSize(12, 12);
    m_searchLineEdit->setStyleSheet(QLatin1String(kFilterBoxStyle));
    headerLayout->addWidget(m_searchLineEdit);

    m_popupList = new KivListView(nullptr, true);
    m_emptyWidget = createEmptyWidget();
    m_emptyWidget->hide();
    m_popupWidget->setCenterWidget(header, m_popupList, m_emptyWidget);

    m_popupList->setModel(m_proxyModel);
    m_popupList->setFocusPolicy(Qt::NoFocus);
    m_popupList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_popupList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_popupList->viewport()->setAttribute(Qt::WA_Hover);
    m_popupList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_popupList->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_popupWidget->hide();

    connect(m_searchLineEdit, &KivSearchLineEdit::focusOut, this, &KivCompleteLineEdit::hidePopup);
    connect(m_searchLineEdit, &QLineEdit::textChanged, this, &KivCompleteLineEdit::onSearchTextChanged);
    connect(m_popupList, &QAbstractItemView::clicked, this, &KivCompleteLineEdit::onListClicked);
    connect(this, &QLineEdit::textChanged, this, &KivCompleteLineEdit::onOwnTextChanged);
    // Every instance watches the whole application: presses outside close its pop-up.
    qApp->installEventFilter(this);
}

QWidget *KivCompleteLineEdit::createEmptyWidget()
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setSpacing(int(20 * scale()));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto *icon = new QLabel(widget);
    icon->setStyleSheet(QStringLiteral(
        "QLabel{background: transparent url(':/common/images/common/icon_blank.svg') center center no-repeat;}"));
    icon->setFixedHeight(int(38 * scale()));
    icon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *text = new QLabel(trId("ID_NoSearchResults"), widget);
    text->setObjectName(QStringLiteral("emptyLabel"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("QLabel{background: transparent; font-size: 12px; color: #999999;}"));
    layout->addWidget(icon);
    layout->addWidget(text);
    return widget;
}

void KivCompleteLineEdit::setModel(QAbstractItemModel *model)
{
    m_proxyModel->setSourceModel(model);
}

void KivCompleteLineEdit::setPrefix(const QString &prefix)
{
    m_prefix = prefix;
}

void KivCompleteLineEdit::setPopupOffset(const QPoint &offset)
{
    m_popupOffset = offset;
}

void KivCompleteLineEdit::setMaxVisibleItems(int count)
{
    m_maxVisibleItems = count;
}

void KivCompleteLineEdit::setMargins(const QMargins &margins)
{
    m_margins = margins;
    adjustMargins();
}

void KivCompleteLineEdit::setPopupSize(const QSize &size)
{
    m_popupSize = size;
    m_popupList->setFixedSize(size.width() - 12, size.height());
    m_emptyWidget->setFixedSize(size);
    m_popupWidget->setCurrentFixSize(size.width(), int(size.height() + m_searchLineEdit->height() + 8 * scale() * 2));
}

void KivCompleteLineEdit::applyButtonStyle(const QString &icon, const QString &hoverIcon)
{
    m_dropdownButton->setStyleSheet(QString::fromLatin1(kButtonStyle).arg(icon, hoverIcon));
}

void KivCompleteLineEdit::setDropdownEnable(bool enable)
{
    if (!enable) {
        if (m_dropdownButton)
            m_dropdownButton->hide();
        return;
    }
    if (m_dropdownButton) {
        m_dropdownButton->show();
        return;
    }
    m_dropdownButton = new QPushButton(this);
    m_dropdownButton->setCursor(Qt::PointingHandCursor);
    m_dropdownButton->setCheckable(true);
    m_dropdownButton->setIconSize(QSize(16, 16));
    applyButtonStyle(m_dropdownIcon, m_dropdownHoverIcon);
    connect(m_dropdownButton, &QPushButton::clicked, this, &KivCompleteLineEdit::onDropdownClicked);
}

void KivCompleteLineEdit::setDropdownIcon(const QString &icon, const QString &hoverIcon)
{
    m_dropdownIcon = icon;
    m_dropdownHoverIcon = hoverIcon;
    if (m_dropdownButton)
        applyButtonStyle(m_dropdownIcon, m_dropdownHoverIcon);
}

void KivCompleteLineEdit::setDropdownIconSize(const QSize &size)
{
    if (m_dropdownButton)
        m_dropdownButton->setIconSize(size);
}

int KivCompleteLineEdit::widthFor(const QString &text, int buttonWidth) const
{
    return fontMetrics().horizontalAdvance(text) + m_margins.left() + m_margins.right() + buttonWidth + kTextExtraWidth;
}

void KivCompleteLineEdit::setText(const QString &text)
{
    const QModelIndexList hits
        = m_proxyModel->match(m_proxyModel->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    QString shown = kFallbackText;
    if (!hits.isEmpty()) {
        shown = text;
        m_currentIndex = m_proxyModel->mapToSource(hits.first());
        m_popupList->setCurrentIndex(hits.first());
    }
    m_suppressTimer->start();
    setFixedWidth(widthFor(shown, m_dropdownButton ? m_dropdownButton->iconSize().width() : 0));
    QLineEdit::setText(shown);
    adjustSize();
}

void KivCompleteLineEdit::setDefaultCurrentRow(int row)
{
    const QAbstractItemModel *source = m_proxyModel->sourceModel();
    m_currentIndex = source ? source->index(row, 0) : QModelIndex();
    if (!m_currentIndex.isValid())
        return;
    const QString t = m_currentIndex.data(Qt::DisplayRole).toString();
    setFixedWidth(widthFor(t, m_dropdownButton ? m_dropdownButton->iconSize().width() : 0));
    setText(t);
    m_popupList->setCurrentIndex(m_proxyModel->mapFromSource(m_currentIndex));
}

QListView *KivCompleteLineEdit::popup() const
{
    return m_popupList;
}

QWidget *KivCompleteLineEdit::popupWidget() const
{
    return m_popupWidget;
}

void KivCompleteLineEdit::updateLineEidtStyleSheet(const QString &styleSheet)
{
    if (!m_searchLineEdit)
        return;
    m_searchLineEdit->setStyleSheet(styleSheet);
    m_searchLineEdit->style()->unpolish(m_searchLineEdit);
    m_searchLineEdit->style()->polish(m_searchLineEdit);
}

void KivCompleteLineEdit::adjustHeight() { }

void KivCompleteLineEdit::adjustMargins()
{
    if (!m_dropdownButton)
        return;
    m_dropdownButton->resize(m_dropdownButton->iconSize());
    const int bw = m_dropdownButton->width();
    const int bh = m_dropdownButton->height();
    m_dropdownButton->move(rect().right() - bw - m_margins.right(),
        (height() - bh - m_margins.top() - m_margins.bottom()) / 2 + m_margins.top());
    setTextMargins(m_margins.left(), m_margins.top(), m_margins.right() + bw, m_margins.bottom());
}

void KivCompleteLineEdit::showPopup(bool resetFilter, bool showEmpty)
{
    m_popupOpen = true;
    if (m_dropdownButton)
        applyButtonStyle(m_dropdownHoverIcon, m_dropdownHoverIcon);
    if (resetFilter)
        m_proxyModel->setFilterFixedString(QString());

    const QScreen *scr = screen();
    const QRect screenRect = scr ? scr->availableGeometry() : QRect(0, 0, 1920, 1080);
    int h = m_popupList->sizeHintForRow(0) * qMin(m_maxVisibleItems, m_proxyModel->rowCount()) + 6;
    if (m_popupList->horizontalScrollBar()->isVisible())
        h += m_popupList->horizontalScrollBar()->sizeHint().height();
    h = qMax(h, m_popupList->minimumHeight());

    QPoint pos = mapToGlobal(QPoint(0, height() - 2));
    const int w = qMin(width(), screenRect.width());
    if (pos.x() + w > screenRect.x() + screenRect.width())
        pos.setX(screenRect.x() + screenRect.width() - w);
    if (pos.x() < screenRect.x())
        pos.setX(screenRect.x());
    const int above = pos.y() - height() - screenRect.top() + 2;
    const int below = screenRect.bottom() - pos.y();
    if (h > below) {
        h = qMin(qMax(above, below), h);
        if (above > below)
            pos.setY(pos.y() - h - height() + 2);
    }
    if (m_popupWidget->isHidden()) {
        m_popupWidget->show();
        m_popupWidget->raise();
    }
    const int x = int(pos.x() + m_popupOffset.x() - 15 * scale());
    const int y = pos.y() + m_popupOffset.y();
    if (m_popupSize.isValid())
        m_popupWidget->move(x, y);
    else
        m_popupWidget->setGeometry(x, y, w, h);

    if (resetFilter) {
        const QModelIndex current
            = m_currentIndex.isValid() ? m_proxyModel->mapFromSource(m_currentIndex) : m_proxyModel->index(0, 0);
        m_popupList->setCurrentIndex(current);
        if (current.isValid())
            m_popupList->scrollTo(current, QAbstractItemView::PositionAtCenter);
        else
            m_popupList->scrollToTop();
    }
    m_popupList->setVisible(!showEmpty);
    m_emptyWidget->setVisible(showEmpty);
}

void KivCompleteLineEdit::hidePopup()
{
    if (!m_popupWidget->isVisible())
        return;
    m_searchLineEdit->clear();
    if (m_dropdownButton)
        applyButtonStyle(m_dropdownIcon, m_dropdownHoverIcon);
    m_popupWidget->hide();
    m_popupOpen = false;
    m_suppressTimer->start();
    const QModelIndex current = m_popupList->currentIndex();
    if (current.isValid() && current == m_proxyModel->mapFromSource(m_currentIndex))
        return;
    if (m_currentIndex.isValid())
        QLineEdit::setText(m_currentIndex.data(Qt::DisplayRole).toString());
}

void KivCompleteLineEdit::filterOn(const QString &text, bool byNumberOnly)
{
    QString t = text;
    if (!m_prefix.isEmpty() && t.startsWith(m_prefix))
        t.remove(0, m_prefix.size());
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{0,4}\\z"));
    int role = Qt::DisplayRole;
    if (!byNumberOnly && !digits.match(t).hasMatch()) {
        role = Qt::UserRole;
        m_proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    }
    m_proxyModel->setFilterRole(role);
    m_proxyModel->setFilterFixedString(t);

    QModelIndex current;
    const QModelIndexList hits = m_proxyModel->match(m_proxyModel->index(0, 0), role, text, 1, Qt::MatchExactly);
    if (!hits.isEmpty())
        current = hits.first();
    else if (m_proxyModel->rowCount() > 0)
        current = m_proxyModel->index(0, 0);
    m_popupList->setCurrentIndex(current);
    if (current.isValid())
        m_popupList->scrollTo(current, QAbstractItemView::EnsureVisible);
    else
        m_popupList->scrollToTop();
}

void KivCompleteLineEdit::onSearchTextChanged(const QString &text)
{
    if (isSuppressing())
        return;
    filterOn(text, false);
    showPopup(false, m_proxyModel->rowCount() == 0);
}

void KivCompleteLineEdit::onOwnTextChanged(const QString &text)
{
    if (isSuppressing())
        return;
    filterOn(text, true);
    showPopup(false, false);
}

void KivCompleteLineEdit::onListClicked()
{
    m_suppressTimer->start();
    const QModelIndex current = m_popupList->currentIndex();
    if (!current.isValid() || isHeader(current))
        return;
    const QString t = current.data(Qt::DisplayRole).toString();
    setFixedWidth(widthFor(t, m_dropdownButton ? m_dropdownButton->width() : 0));
    QLineEdit::setText(t);
    m_currentIndex = m_proxyModel->mapToSource(current);
    hidePopup();
}

void KivCompleteLineEdit::onDropdownClicked()
{
    if (m_popupOpen) {
        hidePopup();
        return;
    }
    if (isSuppressing())
        return;
    setFocus();
    showPopup(true, false);
}

void KivCompleteLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (isSuppressing())
        return;
    if (m_popupList->isVisible())
        hidePopup();
    else
        showPopup(true, false);
}

void KivCompleteLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (isSuppressing())
        return;
    QLineEdit::keyPressEvent(event);
    if (!m_popupList->isVisible() && event->key() == Qt::Key_Down) {
        showPopup(true, false);
        m_suppressTimer->start();
    }
    const QString t = text();
    if (!t.isEmpty() && !t.startsWith(m_prefix))
        setText(m_prefix + t);
}

void KivCompleteLineEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adjustMargins();
}

bool KivCompleteLineEdit::containsGlobal(const QWidget *widget, const QPoint &globalPos) const
{
    return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(globalPos));
}

bool KivCompleteLineEdit::handlePopupKey(QKeyEvent *event)
{
    const QModelIndex current = m_popupList->currentIndex();
    switch (event->key()) {
    case Qt::Key_Up: {
        QModelIndex candidate = current.sibling(current.row() - 1, 0);
        if (candidate.isValid() && isHeader(candidate) && candidate.row() != 0)
            candidate = candidate.sibling(candidate.row() - 1, 0);
        if (candidate.isValid()) {
            m_popupList->setCurrentIndex(candidate);
            m_popupList->scrollTo(candidate, QAbstractItemView::EnsureVisible);
        }
        return true;
    }
    case Qt::Key_Down: {
        if (isSuppressing())
            return false;
        QModelIndex candidate = m_proxyModel->index(current.isValid() ? current.row() + 1 : 0, 0);
        if (candidate.isValid() && isHeader(candidate))
            candidate = candidate.sibling(candidate.row() + 1, 0);
        if (candidate.isValid()) {
            m_popupList->setCurrentIndex(candidate);
            m_popupList->scrollTo(candidate, QAbstractItemView::EnsureVisible);
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid()) {
            const QString t = current.data(Qt::DisplayRole).toString();
            if (!t.isEmpty())
                setText(t);
            emit m_popupList->clicked(current);
        }
        return true;
    default:
        return false;
    }
}

bool KivCompleteLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_popupList->isVisible())
        return KivBaseLineEdit::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const QPoint globalPos = static_cast<QMouseEvent *>(event)->globalPos();
        if (!containsGlobal(m_searchLineEdit, globalPos) && !containsGlobal(this, globalPos)
            && !containsGlobal(m_popupList, globalPos))
            hidePopup();
        break;
    }
    case QEvent::KeyPress:
        if (handlePopupKey(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
        hidePopup();
        break;
    default:
        break;
    }
    return KivBaseLineEdit::eventFilter(watched, event);
}
