/*
 * Shows small controls, each set up the way a host would use it. The sector buttons need the most
 * support: SectorCircle lays them out, paints them in its own paintEvent and forwards mouse
 * presses and releases to them, all in coordinates measured from its centre. The menu is drawn
 * into a pixmap and only that picture is returned, while the other samples return live widgets.
 * Where a control needs its host to answer, as the slider and the tooltip helper do, the sample
 * makes that connection itself.
 */
#include "GalleryRegistry.h"

#include "frames/leaves/AbstractItemViewTooltiper.h"
#include "frames/leaves/BackgroundColorBox.h"
#include "frames/leaves/GifPlayer.h"
#include "frames/leaves/KivPrettyMenu.h"
#include "frames/leaves/KivProfilePhotoWidget.h"
#include "frames/leaves/KivSectorToolButton.h"
#include "frames/leaves/KivSlider.h"
#include "frames/leaves/KivTabButton.h"
#include "frames/leaves/ShowScaleWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The owner a host writes: a circle of sectors painted around the centre.
class SectorCircle : public QWidget
{
public:
    // Splits the circle into four sectors of 90 degrees. Angles follow QPainterPath: 0 points
    // right and they grow counter-clockwise, so "Pen" (0 to 90) is at the upper right and "Text"
    // (270 to 360) at the lower right.
    explicit SectorCircle(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(220, 220);
        const QStringList names { QStringLiteral("Pen"), QStringLiteral("Eraser"), QStringLiteral("Screenshot"),
            QStringLiteral("Text") };
        for (int i = 0; i < names.size(); ++i) {
            const double start = 90.0 * i;
            auto *sector = new KivSectorToolButton(
                names.at(i).toLower(), start, start + 90.0, ring(start, start + 90.0), 1.5, names.at(i), this);
            // These must be the radii that ring() uses, so that the sector's own numbers agree
            // with the path it was given.
            sector->setRadio(kInner, kOuter);
            sector->setPenColor(QColor(0xDD, 0xDD, 0xDD), QColor(0x00, 0x92, 0x65));
            sector->setBrushColor(Qt::white, QColor(0x00, 0x92, 0x65));
            sector->setImage(QStringList { QStringLiteral(":/images/sector/pen.svg") });
            sector->setDrawBorder(i == 0);
            m_sectors.append(sector);
        }
        // Starts with "Eraser" checked, so both colour sets are visible at once. The index relies
        // on the order of names.
        m_sectors.at(1)->changeChecked(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The ring paths are built around (0, 0), so the origin moves to the centre. The mouse
        // handlers subtract the same point; if one side changes, clicks no longer match the
        // picture.
        painter.translate(rect().center());
        for (KivSectorToolButton *sector : qAsConst(m_sectors))
            sector->painter(painter);
    }
    // Each sector hears of each press and does its own hit test. In the 220 pixel square the
    // centre is (109, 109), so a press at (179, 79) arrives as (70, -30), which lies in the upper
    // right sector.
    void mousePressEvent(QMouseEvent *event) override
    {
        for (KivSectorToolButton *sector : qAsConst(m_sectors))
            sector->mousePress(event->pos() - rect().center());
        // The sectors appear only through this widget's paintEvent, so a changed state stays
        // invisible until a repaint is requested here.
        update();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        for (KivSectorToolButton *sector : qAsConst(m_sectors))
            sector->mouseRelease(event->pos() - rect().center());
        update();
    }

private:
    static constexpr double kInner = 30;
    static constexpr double kOuter = 100;

    // Outlines one ring segment around the origin. For 0 to 90 it runs along the outer arc from
    // (100, 0) to (0, -100), straight in to (0, -30), back along the inner arc to (30, 0), and
    // closes with the second straight side.
    static QPainterPath ring(double start, double end)
    {
        const QRectF outer(-kOuter, -kOuter, 2 * kOuter, 2 * kOuter);
        const QRectF inner(-kInner, -kInner, 2 * kInner, 2 * kInner);
        QPainterPath path;
        // Moves to the start of the arc without drawing; otherwise arcTo would first draw a line
        // from the path's origin.
        path.arcMoveTo(outer, start);
        path.arcTo(outer, start, end - start);
        // The negative sweep runs the inner arc backwards. With a forward sweep the outline would
        // cross itself.
        path.arcTo(inner, end, start - end);
        path.closeSubpath();
        return path;
    }

    QList<KivSectorToolButton *> m_sectors;
};

} // namespace

KIV_GALLERY_DEMO("frames", "KivSectorToolButton", [](QWidget *stage) -> QWidget * { return new SectorCircle(stage); });

KIV_GALLERY_DEMO("frames", "KivPrettyMenu", [](QWidget *stage) -> QWidget * {
    // Shown as its picture: a real pop-up raises itself and grabs the keyboard.
    KivPrettyMenu menu;
    menu.addAction(QStringLiteral("Rename lesson"), nullptr, nullptr);
    menu.addAction(QStringLiteral("Copy invitation link"), nullptr, nullptr)->setChecked(true);
    menu.addAction(QStringLiteral("Delete lesson"), nullptr, nullptr)->setEnabled(false);
    menu.setArrow(Qt::AlignTop, -1);
    auto *picture = new QLabel(stage);
    picture->setStyleSheet(QStringLiteral("background: #dfe3e8;"));
    // grab() renders the menu without showing it. The label keeps its own pixmap, so the menu, a
    // local object, may go away at return.
    picture->setPixmap(menu.grab());
    return picture;
});

KIV_GALLERY_DEMO("frames", "BackgroundColorBox", [](QWidget *stage) -> QWidget * {
    auto *box = new BackgroundColorBox(Qt::DownArrow, stage);
    return box;
});

KIV_GALLERY_DEMO("frames", "ShowScaleWidget", [](QWidget *stage) -> QWidget * {
    // Floats over a picture the host zooms.
    auto *picture = new QWidget(stage);
    picture->setFixedSize(240, 140);
    picture->setStyleSheet(QStringLiteral("background: #8fb3d9;"));
    auto *scale = new ShowScaleWidget(picture);
    scale->move(90, 55);
    scale->updateScale(1.5);
    return picture;
});

KIV_GALLERY_DEMO("frames", "KivSlider and GifPlayer", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QVBoxLayout(box);
    auto *slider = new KivSlider(box);
    slider->setOrientation(Qt::Horizontal);
    // The range comes first because setValue clamps to the range in force.
    slider->setRange(0, 100);
    slider->setValue(40);
    slider->setFixedWidth(220);
    layout->addWidget(slider);
    auto *gif = new GifPlayer(QStringLiteral(":/images/gallery/loading.gif"), box);
    gif->setFixedSize(32, 32);
    layout->addWidget(gif);
    gif->playGif();
    // The sample plays the host here: the value the slider reports is fed back to it as its new
    // value.
    QObject::connect(slider, &KivSlider::signalChangeValue, slider, &QSlider::setValue);
    return box;
});

KIV_GALLERY_DEMO("frames", "AbstractItemViewTooltiper", [](QWidget *stage) -> QWidget * {
    auto *list = new QListWidget(stage);
    list->addItems({ QStringLiteral("Maths, room 4"), QStringLiteral("Physics, room 2") });
    list->setFixedSize(220, 120);
    auto *tips = new AbstractItemViewTooltiper(list);
    // An item view gets its mouse and tooltip events on the viewport, so a filter on the list
    // itself would not see them.
    list->viewport()->installEventFilter(tips);
    const QModelIndex first = list->model()->index(0, 0);
    // Two areas are registered for the same index. They meet at x = 60 without overlapping and
    // together span the list's 220 pixels.
    tips->addTooltip(first, { QRect(0, 0, 60, 20), QStringLiteral("Subject") });
    tips->addTooltip(first, { QRect(60, 0, 160, 20), QStringLiteral("Where the lesson is held") });
    return list;
});

KIV_GALLERY_DEMO("frames", "KivTabButton", [](QWidget *stage) -> QWidget * {
    auto *bar = new QWidget(stage);
    auto *layout = new QHBoxLayout(bar);
    const QStringList names { QStringLiteral("Courses"), QStringLiteral("Homework"), QStringLiteral("Recordings") };
    for (int i = 0; i < names.size(); ++i) {
        auto *tab = new KivTabButton(names.at(i), bar);
        // Must precede setChecked, which a button ignores while it is not checkable.
        tab->setCheckable(true);
        tab->setChecked(i == 1);
        tab->setUnderLineSize(QSize(28, 2), i != 2);
        tab->setFixedHeight(32);
        tab->setStyleSheet(QStringLiteral("QPushButton { border: none; background: white; }"));
        layout->addWidget(tab);
    }
    return bar;
});

KIV_GALLERY_DEMO("frames", "KivProfilePhotoWidget", [](QWidget *stage) -> QWidget * {
    QPixmap picture(120, 120);
    picture.fill(QColor(0x9b, 0xc4, 0xc3));
    QPainter painter(&picture);
    painter.setBrush(QColor(0x3e, 0x6f, 0x8e));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(30, 20, 60, 60));
    // The painter would otherwise stay active on the pixmap until the lambda ends, after the
    // picture has been handed on.
    painter.end();
    auto *photo = new KivProfilePhotoWidget(stage);
    photo->setCurrentImageSize(72, 72);
    photo->setCurrentPixmap(picture);
    return photo;
});
