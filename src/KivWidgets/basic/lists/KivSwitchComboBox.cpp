#include "KivSwitchComboBox.h"

#include "KivLogging_p.h"
#include "KivSwitchComboBox_p.h"

#include "KivGesture.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kPanelColour(0x3F, 0x3F, 0x3F);
const char kPopupProperty[] = "popup";

} // namespace

ShadowWidget::ShadowWidget(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(kShadowMargin, 0, kShadowMargin, kShadowMargin);
    setStyleSheet(QStringLiteral("QWidget{background:#3F3F3F;}"));
}

void ShadowWidget::addWidget(QWidget *widget)
{
    layout()->addWidget(widget);
}

void ShadowWidget::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect().adjusted(kShadowMargin, 0, -kShadowMargin, -kShadowMargin), kPanelColour);
    }
    QWidget::paintEvent(event);
}

InnerComboBox::InnerComboBox(QWidget *parent) : QComboBox(parent)
{
    m_reopenGuard = new QTimer(this);
    m_reopenGuard->setSingleShot(true);
    m_reopenGuard->setInterval(kReopenGuardMs);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    m_panel = new ShadowWidget(this, Qt::FramelessWindowHint | Qt::Popup | Qt::NoDropShadowWindowHint);
    m_panel->setAttribute(Qt::WA_TranslucentBackground);
    m_panel->installEventFilter(this);
    auto *shadow = new QGraphicsDropShadowEffect(m_panel);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 76));
    shadow->setBlurRadius(10);
    m_panel->setGraphicsEffect(shadow);
    KivGesture::grabComboBoxScroller(this);
}

QWidget *InnerComboBox::anchor()
{
    return parentWidget() ? parentWidget() : this;
}

void InnerComboBox::setAnchorPopupProperty(bool shown)
{
    QWidget *target = anchor();
    target->setProperty(kPopupProperty, shown);
    target->style()->unpolish(target);
    target->style()->polish(target);
}

void InnerComboBox::showPopup()
{
    if (m_shown || m_reopenGuard->isActive()) {
        hidePopup();
        return;
    }
    setAnchorPopupProperty(true);
    m_shown = true;

    // Qt's own pop-up frame holds the item view and its selection handling;
    // it moves into the shadowed panel.
    if (auto *container = findChild<QFrame *>()) {
        if (container->parentWidget() != m_panel) {
            // The view's own scroll bar replaces the scroll arrows that
            // pop-up styles add around it.
            const auto parts = container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            for (QWidget *part : parts) {
                if (part != view())
                    part->setFixedHeight(0);
            }
            m_panel->addWidget(container);
        }
        // The panel is the frame; Qt puts its own back on every style change.
        container->setFrameShape(QFrame::NoFrame);
    }

    const QModelIndex root = rootModelIndex();
    const int rows = qMin(model()->rowCount(root), maxVisibleItems());
    int height = 0;
    for (int row = 0; row < rows; ++row) {
        const QVariant hint = model()->index(row, modelColumn(), root).data(Qt::SizeHintRole);
        // Rows without a size hint of their own take the view's measure.
        height += hint.isValid() ? hint.toSize().height() : view()->sizeHintForRow(row);
    }
    view()->setFixedHeight(height + 1);
    view()->viewport()->setFixedHeight(height + 1);
    QWidget *target = anchor();
    m_panel->resize(target->width() + 2 * ShadowWidget::kShadowMargin, height + 1 + ShadowWidget::kShadowMargin);
    m_panel->move(target->mapToGlobal(QPoint(-ShadowWidget::kShadowMargin, this->height())));

    const QModelIndex current = model()->index(currentIndex(), modelColumn(), root);
    view()->setCurrentIndex(current);
    view()->scrollTo(current);
    m_panel->show();
}

void InnerComboBox::hidePopup()
{
    m_panel->hide();
}

bool InnerComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Hide) {
        setAnchorPopupProperty(false);
        m_shown = false;
        m_reopenGuard->start();
    }
    return QComboBox::eventFilter(watched, event);
}

KivSwitchComboBox::KivSwitchComboBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto *prev = new QPushButton(this);
    prev->setObjectName(QStringLiteral("btnPrev"));
    connect(prev, &QPushButton::clicked, this, &KivSwitchComboBox::onPrev);
    auto *next = new QPushButton(this);
    next->setObjectName(QStringLiteral("btnNext"));
    connect(next, &QPushButton::clicked, this, &KivSwitchComboBox::onNext);
    m_comboBox = new InnerComboBox(this);

    auto *layout = new QHBoxLayout;
    layout->addWidget(prev);
    layout->addWidget(m_comboBox);
    layout->addWidget(next);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}

QComboBox *KivSwitchComboBox::comboBox() const
{
    return m_comboBox;
}

void KivSwitchComboBox::resizeEvent(QResizeEvent *event)
{
    m_comboBox->setFixedHeight(height());
    QWidget::resizeEvent(event);
}

void KivSwitchComboBox::onPrev()
{
    step(-1);
}

void KivSwitchComboBox::onNext()
{
    step(1);
}

void KivSwitchComboBox::step(int delta)
{
    const int index = m_comboBox->currentIndex();
    const int count = m_comboBox->count();
    if (index < 0 || index >= count) {
        qCDebug(lcKivBasic) << "invalid index";
        return;
    }
    m_comboBox->setCurrentIndex((index + delta + count) % count);
}
