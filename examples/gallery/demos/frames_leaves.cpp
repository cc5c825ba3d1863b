#include "GalleryRegistry.h"

#include "frames/leaves/AbstractItemViewTooltiper.h"
#include "frames/leaves/BackgroundColorBox.h"
#include "frames/leaves/GifPlayer.h"
#include "frames/leaves/KivPrettyMenu.h"
#include "frames/leaves/KivProfilePhotoWidget.h"
#include "frames/leaves/KivSlider.h"
#include "frames/leaves/KivTabButton.h"
#include "frames/leaves/ShowScaleWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

KIV_GALLERY_DEMO("frames", "KivPrettyMenu", [](QWidget *stage) -> QWidget * {
    // Shown as its picture: a real pop-up raises itself and grabs the keyboard.
    KivPrettyMenu menu;
    menu.addAction(QStringLiteral("Rename lesson"), nullptr, nullptr);
    menu.addAction(QStringLiteral("Copy invitation link"), nullptr, nullptr)->setChecked(true);
    menu.addAction(QStringLiteral("Delete lesson"), nullptr, nullptr)->setEnabled(false);
    menu.setArrow(Qt::AlignTop, -1);
    auto *picture = new QLabel(stage);
    picture->setStyleSheet(QStringLiteral("background: #dfe3e8;"));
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
    slider->setRange(0, 100);
    slider->setValue(40);
    slider->setFixedWidth(220);
    layout->addWidget(slider);
    auto *gif = new GifPlayer(QStringLiteral(":/images/gallery/loading.gif"), box);
    gif->setFixedSize(32, 32);
    layout->addWidget(gif);
    gif->playGif();
    QObject::connect(slider, &KivSlider::signalChangeValue, slider, &QSlider::setValue);
    return box;
});

KIV_GALLERY_DEMO("frames", "AbstractItemViewTooltiper", [](QWidget *stage) -> QWidget * {
    auto *list = new QListWidget(stage);
    list->addItems({ QStringLiteral("Maths, room 4"), QStringLiteral("Physics, room 2") });
    list->setFixedSize(220, 120);
    auto *tips = new AbstractItemViewTooltiper(list);
    list->viewport()->installEventFilter(tips);
    const QModelIndex first = list->model()->index(0, 0);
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
    painter.end();
    auto *photo = new KivProfilePhotoWidget(stage);
    photo->setCurrentImageSize(72, 72);
    photo->setCurrentPixmap(picture);
    return photo;
});
