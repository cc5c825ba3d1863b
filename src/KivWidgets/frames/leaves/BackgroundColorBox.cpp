/*
 * Builds a grid of checkable colour buttons and paints a nine-patch bubble behind it. The button
 * id ties everything together: it is the id in the exclusive group, the index into the colour list
 * and the base of the icon's file name. Clicks and setColor both end in onColorButtonClicked,
 * which hides the box and reports the colour. setArrow sets size, margins and background together
 * for one pointer direction.
 */
#include "frames/leaves/BackgroundColorBox.h"
#include "frames/leaves/NinePatch_p.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {
constexpr int kColumns = 5;
const QMargins kBackgroundMargins(15, 12, 10, 12);
} // namespace

BackgroundColorBox::BackgroundColorBox(Qt::ArrowType direction, QWidget *parent, ThemeStyle style)
    : QWidget(parent),
      m_imageFolder(style == Dark ? QStringLiteral(":/images/fontbox/dark") : QStringLiteral(":/images/fontbox/light")),
      m_buttonGroup(this), m_colors { 0x202020, 0x2E3037, 0x606060, 0xFFFFFF, 0xD5ABAD, 0xCBC36C, 0x95B491, 0x9BC4C3,
          0x769EB6, 0x9E8FB8 }
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    setArrow(direction, QString());
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setSpacing(12);
    layout->addLayout(grid);
    layout->addSpacing(10);

    m_buttonGroup.setExclusive(true);
    connect(&m_buttonGroup, &QButtonGroup::idClicked, this, &BackgroundColorBox::onColorButtonClicked);
    // The id later indexes m_colors, so the list needs kColorCount entries in button order.
    for (int id = 0; id < kColorCount; ++id) {
        auto *button = new QToolButton(this);
        button->setIconSize(QSize(20, 20));
        button->setCheckable(true);
        m_buttonGroup.addButton(button, id);
        // Ids start at 0 but the image files at 1, so id 9 uses color_off_10.svg and
        // color_on_10.svg.
        button->setStyleSheet(
            QStringLiteral("QToolButton{image: url(:/images/ColorCombox/color_off_%1.svg) no-repeat center; "
                           "border:none;}QToolButton:checked{image: url(:/images/ColorCombox/color_on_%1.svg);}")
                .arg(id + 1));
        // Id 7 lands in row 1, column 2.
        grid->addWidget(button, id / kColumns, id % kColumns);
    }
}

void BackgroundColorBox::setColor(int id)
{
    QAbstractButton *button = m_buttonGroup.button(id);
    if (!button)
        return;
    // Checking a button from code does not emit idClicked, so the slot has to be called by hand.
    button->setChecked(true);
    onColorButtonClicked(id);
}

int BackgroundColorBox::getSelectedColor() const
{
    const int id = m_buttonGroup.checkedId();
    return id >= 0 && id < m_colors.size() ? m_colors.at(id) : -1;
}

void BackgroundColorBox::setArrow(Qt::ArrowType direction, QString imagePath)
{
    if (imagePath.isEmpty())
        imagePath = QStringLiteral("%1/right_arrow_bkg.png").arg(m_imageFolder);
    QImage image(imagePath);
    // The picture is taken as pointing right and turned clockwise from there: 90 degrees points
    // down, -90 up and 180 left.
    int rotation = 0;
    switch (direction) {
    case Qt::NoArrow:
        setFixedSize(230, 94);
        setContentsMargins(15, 12, 10, 12);
        // Without a pointer the given path is not used; a separate picture of the theme folder
        // replaces it.
        image = QImage(QStringLiteral("%1/leftbottom_arrow.svg").arg(m_imageFolder));
        break;
    case Qt::UpArrow:
        setFixedSize(137, 170);
        setContentsMargins(12, 17, 10, 14);
        rotation = -90;
        break;
    case Qt::DownArrow:
        setFixedSize(240, 170);
        setContentsMargins(15, 15, 10, 15);
        rotation = 90;
        break;
    case Qt::LeftArrow:
        setFixedSize(240, 170);
        setContentsMargins(16, 13, 15, 10);
        rotation = 180;
        break;
    case Qt::RightArrow:
        setFixedSize(240, 170);
        setContentsMargins(15, 13, 16, 10);
        break;
    }
    m_background = QPixmap::fromImage(image.transformed(QTransform().rotate(rotation), Qt::FastTransformation));
    update();
}

void BackgroundColorBox::leaveEvent(QEvent *event)
{
    hide();
    QWidget::leaveEvent(event);
}

void BackgroundColorBox::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawNinePatch(painter, rect(), kBackgroundMargins, m_background);
}

void BackgroundColorBox::onColorButtonClicked(int id)
{
    hide();
    emit colorChanged(m_colors.at(id));
}
