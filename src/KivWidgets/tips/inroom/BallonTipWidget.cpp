/*
 * Nests box layouts into a balloon: a column of top strip, centre row and bottom strip, with the
 * content between a left and a right strip in the centre row. Construction builds all four strips
 * with their triangles and hides them. setDirection then reveals a strip, while setArrowPosition
 * moves a triangle by rebuilding its strip's layout; neither does the other's work, so a host
 * passes the same side to both. A click on the button is passed on as closeTipWidget, and the
 * balloon stays up until a receiver acts on it.
 */
#include "tips/inroom/BallonTipWidget.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize kEndTriangleSize(12, 9);
const QSize kSideTriangleSize(9, 13);

// The two stretches share the free length in the ratio leading to trailing. With 1 and 3 and 100
// px to spare, 25 px fall before the triangle and 75 px after it. Equal factors, two zeros
// included, centre it.
void fillStrip(QBoxLayout *layout, QLabel *triangle, int leading, int trailing)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(leading);
    layout->addWidget(triangle);
    layout->addStretch(trailing);
}

} // namespace

BallonTipWidget::BallonTipWidget(QWidget *parent, int textToButtonSpacing)
    : QWidget(parent), m_textToButtonSpacing(textToButtonSpacing)
{
    // The parts do not exist yet, but a style sheet on the parent also reaches children added
    // later. If the resource cannot be opened, the balloon is still built, just without this look.
    QFile file(QStringLiteral(":/qss/BallonTipWidget.qss"));
    if (file.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(file.readAll()));
    initWidget();
    // As a window of its own, the balloon then shows what lies behind it wherever no child paints,
    // such as beside a triangle.
    setAttribute(Qt::WA_TranslucentBackground);
}

// The create calls fill the member pointers as a side effect, so this must run before any setter
// and before the hide calls at its end.
void BallonTipWidget::initWidget()
{
    auto *containWidget = new QWidget(this);
    containWidget->setObjectName(QStringLiteral("containWidget"));
    auto *column = new QVBoxLayout(containWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(createTopWidget());
    column->addWidget(createCenterWidget());
    column->addWidget(createBottomWidget());

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(containWidget);

    // A box layout gives hidden widgets no space, so a side takes up room only once setDirection
    // has shown it.
    m_leftWidget->hide();
    m_topWidget->hide();
    m_rightWidget->hide();
    m_bottomWidget->hide();
}

// Returns the strip and also hands out strip, triangle and layout through the reference
// parameters, so one body serves top and bottom. The strip starts without a parent; adding it to
// the column in initWidget gives it one.
QWidget *BallonTipWidget::createEndStrip(
    const QString &name, const QString &triangleName, QWidget *&strip, QLabel *&triangle, QBoxLayout *&layout)
{
    strip = new QWidget;
    strip->setObjectName(name);
    triangle = new QLabel(strip);
    triangle->setObjectName(triangleName);
    triangle->setFixedSize(kEndTriangleSize);
    layout = new QHBoxLayout(strip);
    fillStrip(layout, triangle, 0, 0);
    return strip;
}

QWidget *BallonTipWidget::createSideStrip(
    const QString &name, const QString &triangleName, QWidget *&strip, QLabel *&triangle, QBoxLayout *&layout)
{
    strip = new QWidget;
    strip->setObjectName(name);
    // Must stay the width that setContentWidgetWidth counts for each side.
    strip->setFixedWidth(kSideStripWidth);
    triangle = new QLabel(strip);
    triangle->setObjectName(triangleName);
    triangle->setFixedSize(kSideTriangleSize);
    layout = new QVBoxLayout(strip);
    fillStrip(layout, triangle, 0, 0);
    return strip;
}

QWidget *BallonTipWidget::createTopWidget()
{
    return createEndStrip(
        QStringLiteral("topWidget"), QStringLiteral("topTriangle"), m_topWidget, m_topTriangle, m_topLayout);
}

QWidget *BallonTipWidget::createBottomWidget()
{
    return createEndStrip(QStringLiteral("bottomWidget"), QStringLiteral("bottomTriangle"), m_bottomWidget,
        m_bottomTriangle, m_bottomLayout);
}

QWidget *BallonTipWidget::createCenterWidget()
{
    auto *centerWidget = new QWidget;
    centerWidget->setObjectName(QStringLiteral("centerWidget"));
    auto *row = new QHBoxLayout(centerWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    row->addWidget(createSideStrip(
        QStringLiteral("leftWidget"), QStringLiteral("leftTriangle"), m_leftWidget, m_leftTriangle, m_leftLayout));

    m_contentWidget = new QWidget(centerWidget);
    m_contentWidget->setObjectName(QStringLiteral("contentWidget"));
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    m_contentLayout->setContentsMargins(m_marginLeft, m_marginTop, m_marginRight, m_marginBottom);
    m_contentLayout->setSpacing(0);
    m_textLabel = new QLabel(m_contentWidget);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    // Wrapping makes the label's height depend on its width, so set the content width before the
    // final sizing in setDirection.
    m_textLabel->setWordWrap(true);
    m_contentLayout->addWidget(m_textLabel);
    m_contentLayout->addSpacing(m_textToButtonSpacing);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    m_okButton = new QPushButton(m_contentWidget);
    m_okButton->setObjectName(QStringLiteral("okBtn"));
    m_okButton->setCursor(Qt::PointingHandCursor);
    m_okButton->setMinimumSize(72, 24);
    connect(m_okButton, &QPushButton::clicked, this, &BallonTipWidget::closeTipWidget);
    buttonRow->addWidget(m_okButton);
    m_contentLayout->addLayout(buttonRow);
    row->addWidget(m_contentWidget);

    row->addWidget(createSideStrip(
        QStringLiteral("rightWidget"), QStringLiteral("rightTriangle"), m_rightWidget, m_rightTriangle, m_rightLayout));
    return centerWidget;
}

void BallonTipWidget::setTipText(const QString &text)
{
    m_textLabel->setText(text);
}

void BallonTipWidget::setButtonText(const QString &text)
{
    m_okButton->setText(text);
}

// Call it after the texts, margins and width are set: it resizes the balloon to its present
// contents, which those setters do not do themselves.
void BallonTipWidget::setDirection(BallonTipDirection direction)
{
    switch (direction) {
    case Bottom:
        m_bottomWidget->show();
        break;
    case Left:
        m_leftWidget->show();
        break;
    case Right:
        m_rightWidget->show();
        break;
    case Top:
        m_topWidget->show();
        break;
    }
    m_textLabel->adjustSize();
    m_okButton->adjustSize();
    adjustSize();
}

void BallonTipWidget::setArrowPosition(BallonTipDirection direction, int leadingStretch, int trailingStretch)
{
    // The layout parameter refers to the member pointer itself, so the member follows to the new
    // layout and the next call deletes the right one.
    auto relayout = [&](QWidget *strip, QLabel *triangle, QBoxLayout *&layout, QBoxLayout::Direction along) {
        // Deleting a layout leaves its widgets with their parent: the triangle stays a child of the strip.
        delete layout;
        // A widget accepts just one layout, so the old one has to be gone before this one is
        // installed on the strip.
        layout = new QBoxLayout(along, strip);
        fillStrip(layout, triangle, leadingStretch, trailingStretch);
    };
    switch (direction) {
    case Bottom:
        relayout(m_bottomWidget, m_bottomTriangle, m_bottomLayout, QBoxLayout::LeftToRight);
        break;
    case Left:
        relayout(m_leftWidget, m_leftTriangle, m_leftLayout, QBoxLayout::TopToBottom);
        break;
    case Right:
        relayout(m_rightWidget, m_rightTriangle, m_rightLayout, QBoxLayout::TopToBottom);
        break;
    case Top:
        relayout(m_topWidget, m_topTriangle, m_topLayout, QBoxLayout::LeftToRight);
        break;
    }
}

void BallonTipWidget::setContentWidgetWidth(int width)
{
    m_contentWidget->setFixedWidth(width);
    // Both side strips are counted whichever side shows, so the total does not depend on the
    // direction: a content width of 200 gives 218.
    setFixedWidth(width + 2 * kSideStripWidth);
}

void BallonTipWidget::setContentMargins(int left, int top, int right, int bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
    m_contentLayout->setContentsMargins(left, top, right, bottom);
}
