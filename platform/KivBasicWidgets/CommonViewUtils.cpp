/*
 * Builds and configures widgets and layouts through static helpers that keep no state. The widget
 * factories allocate the object under its parent, pass it through one shared step for object name
 * and fixed size, and then apply what is particular to the type. Both layout factories go through
 * one template. The remaining helpers alter a widget the caller already has, and on null they log
 * a warning and return.
 */
#include "CommonViewUtils.h"

#include "CustomedEventFilter.h"
#include "KivListView.h"

#include <QBoxLayout>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>

namespace {

// Width and height are independent: 200 and 0 fixes the width at 200 and leaves the height free.
// The widget must not be null, so callers pass one they just created or have checked.
void applyNameAndSize(QWidget *w, const QString &objectName, int width, int height)
{
    w->setObjectName(objectName);
    if (width != 0)
        w->setFixedWidth(width);
    if (height != 0)
        w->setFixedHeight(height);
}

// Layout must be constructible from a QWidget pointer. A parent that is not null gets the layout
// installed at once, and Qt refuses a second one, so the parent should not have a layout yet.
template <typename Layout>
Layout *createBoxLayout(QWidget *parent, int spacing, int left, int top, int right, int bottom)
{
    auto *layout = new Layout(parent);
    layout->setSpacing(spacing);
    layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

} // namespace

QVBoxLayout *CommonViewUtils::createVLayoutFunc(QWidget *parent, int spacing, int left, int top, int right, int bottom)
{
    return createBoxLayout<QVBoxLayout>(parent, spacing, left, top, right, bottom);
}

QHBoxLayout *CommonViewUtils::createHLayoutFunc(QWidget *parent, int spacing, int left, int top, int right, int bottom)
{
    return createBoxLayout<QHBoxLayout>(parent, spacing, left, top, right, bottom);
}

QWidget *CommonViewUtils::createWidgetFunc(
    QWidget *parent, const QString &objectName, int width, int height, int left, int top, int right, int bottom)
{
    auto *w = new QWidget(parent);
    applyNameAndSize(w, objectName, width, height);
    w->setContentsMargins(left, top, right, bottom);
    return w;
}

QScrollArea *CommonViewUtils::createScrollArea(
    QWidget *parent, const QString &objectName, int width, int height, int left, int top, int right, int bottom)
{
    auto *area = new QScrollArea(parent);
    applyNameAndSize(area, objectName, width, height);
    area->setContentsMargins(left, top, right, bottom);
    area->setWidgetResizable(true);
    return area;
}

KivListView *CommonViewUtils::createListViewFunc(
    QWidget *parent, const QString &objectName, int width, int height, int left, int top, int right, int bottom)
{
    auto *list = new KivListView(parent);
    applyNameAndSize(list, objectName, width, height);
    list->setContentsMargins(left, top, right, bottom);
    return list;
}

void CommonViewUtils::setNameSizeFunc(QWidget *widget, const QString &objectName, int width, int height)
{
    if (!widget) {
        qWarning() << "[CommonViewUtils] setNameSizeFunc: null widget";
        return;
    }
    applyNameAndSize(widget, objectName, width, height);
}

QLabel *CommonViewUtils::createLabelFunc(
    QWidget *parent, const QString &objectName, int width, int height, bool wordWrap, const QString &text)
{
    auto *label = new QLabel(text, parent);
    applyNameAndSize(label, objectName, width, height);
    label->setWordWrap(wordWrap);
    return label;
}

QPushButton *CommonViewUtils::createButtonFunc(QWidget *parent, const QString &objectName, int width, int height,
    int iconWidth, int iconHeight, int minimumWidth, int maximumWidth, const QString &text, const QString &iconPath,
    bool checkable)
{
    auto *button = new QPushButton(text, parent);
    applyNameAndSize(button, objectName, width, height);
    if (!iconPath.isEmpty())
        button->setIcon(QIcon(iconPath));
    // Both sides must be positive: 16 by 0 keeps the style's icon size.
    if (iconWidth > 0 && iconHeight > 0)
        button->setIconSize(QSize(iconWidth, iconHeight));
    // A fixed width has already set minimum and maximum to the same value, so a positive bound
    // here replaces one end of it. Width 100 with maximumWidth 160 lets the button range from 100
    // to 160.
    if (minimumWidth > 0)
        button->setMinimumWidth(minimumWidth);
    if (maximumWidth > 0)
        button->setMaximumWidth(maximumWidth);
    button->setCheckable(checkable);
    return button;
}

QTextBrowser *CommonViewUtils::createTextBrowserFunc(QWidget *parent, const QString &objectName, int width, int height,
    int documentMargin, int left, int top, int right, int bottom)
{
    auto *browser = new QTextBrowser(parent);
    applyNameAndSize(browser, objectName, width, height);
    if (documentMargin >= 0)
        browser->document()->setDocumentMargin(documentMargin);
    // Each side is decided on its own: left 8 with the other three at -1 changes the left margin
    // and writes the others back unchanged.
    const QMargins m = browser->contentsMargins();
    browser->setContentsMargins(left >= 0 ? left : m.left(), top >= 0 ? top : m.top(), right >= 0 ? right : m.right(),
        bottom >= 0 ? bottom : m.bottom());
    return browser;
}

void CommonViewUtils::setTextAndAdjustWidth(QPushButton *button, const QString &text, int minimumWidth, int padding)
{
    if (!button) {
        qWarning() << "[CommonViewUtils] setTextAndAdjustWidth: null button";
        return;
    }
    button->setText(text);
    // Measured with the button's current font, so a font applied later needs another call. A text
    // 50 wide with padding 10 gives 70, or 90 if minimumWidth is 90. Negative padding counts as 0.
    const int textWidth = button->fontMetrics().horizontalAdvance(text);
    button->setFixedWidth(qMax(minimumWidth, textWidth + 2 * qMax(0, padding)));
}

void CommonViewUtils::setHoverInPointHandCursor(QWidget *widget)
{
    if (!widget) {
        qWarning() << "[CommonViewUtils] setHoverInPointHandCursor: null widget";
        return;
    }
    // Qt shows a widget's cursor only while the pointer is over it.
    widget->setCursor(Qt::PointingHandCursor);
}

void CommonViewUtils::setCursorWhenHover(QWidget *widget)
{
    setHoverInPointHandCursor(widget);
}

void CommonViewUtils::showScrollBarWhenEnter(QAbstractScrollArea *area)
{
    if (!area) {
        qWarning() << "[CommonViewUtils] showScrollBarWhenEnter: null area";
        return;
    }
    // The bar starts hidden. If the pointer is already inside the area, the bar waits for the next
    // Enter event.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new MoveInOutEventFilter(
        area,
        [area](QObject *, QEvent *event) {
            if (event->type() == QEvent::Enter)
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            else if (event->type() == QEvent::Leave)
                area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return false;
        },
        area);
}
