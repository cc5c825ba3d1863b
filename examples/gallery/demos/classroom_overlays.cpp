/*
 * Shows classroom overlays and list rows on top of pictures painted on the spot. classCode draws
 * the sample join code and keeps it per size, while contentArea makes a label of fixed size that
 * stands for the lesson screen. The gesture guide and the restart cover are children of such a
 * label and are sized to it by hand, since no layout manages them. The member list ties its rows
 * to avatars through user ids, and the flying snapshot reads its positions at the moment of the
 * click.
 */
#include "GalleryRegistry.h"

#include "classroom/overlays/ImagePreviewWidget.h"
#include "classroom/overlays/KivGestureGuideWidget.h"
#include "classroom/overlays/KivQRcodeTiles.h"
#include "classroom/overlays/KivRestartObscurationWidget.h"
#include "classroom/overlays/NumItem.h"
#include "classroom/overlays/PixAnimateView.h"

#include "AvatarManager.h"
#include "KivUtilsQrCode.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QSvgRenderer>

namespace {

const QString kJoinUrl = QStringLiteral("https://class.example.com/join?code=4711");

// The sample code is the host's picture, not the widgets' work: drawn once a side.
QPixmap classCode(int side)
{
    // The cache is keyed by side length and lives as long as the process: sides 300 and 400 give
    // two entries. Returning a pixmap by value is cheap because copies share their data. QPixmap
    // and this unlocked hash both call for use on the GUI thread.
    static QHash<int, QPixmap> codes;
    const auto known = codes.constFind(side);
    if (known != codes.constEnd())
        return *known;
    QSvgRenderer renderer(
        KivUtils::genQrCode(kJoinUrl, 0, QColor(QStringLiteral("#232323")), QStringLiteral("#FFFFFF")));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, side, side));
    // Painting ends before the pixmap is copied into the cache; copying it while a painter is
    // active would force a deep copy.
    painter.end();
    codes.insert(side, pixmap);
    return pixmap;
}

QPixmap lessonPicture(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x2f, 0x6f, 0xd0));
    gradient.setColorAt(1, QColor(0x18, 0x30, 0x60));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(QPen(Qt::white, 4));
    // Width and height both come from half the picture's height, which keeps the shape a circle.
    // For 240 by 150 it is 75 across at (80, 37); for 640 by 360 it is 180 across at (213, 90).
    painter.drawEllipse(QRect(size.width() / 3, size.height() / 4, size.height() / 2, size.height() / 2));
    return pixmap;
}

QLabel *contentArea(QWidget *stage, const QSize &size)
{
    auto *area = new QLabel(stage);
    // The label has exactly the picture's size, so the pixmap fills it unscaled and area->rect()
    // matches what is seen.
    area->setFixedSize(size);
    area->setPixmap(lessonPicture(size));
    return area;
}

} // namespace

KIV_GALLERY_DEMO("classroom", "NumItem", [](QWidget *stage) -> QWidget * {
    const QStringList names = { QStringLiteral("Ann Lee"), QStringLiteral("Ben Okafor"), QStringLiteral("Chen Yu"),
        QStringLiteral("Dora Silva") };
    const QColor colours[]
        = { QColor(0xe0, 0x6c, 0x4f), QColor(0x4f, 0x9d, 0xe0), QColor(0x5c, 0xb8, 0x5c), QColor(0xc0, 0x7a, 0xd0) };
    auto *view = new QListView(stage);
    auto *model = new QStandardItemModel(view);
    for (int i = 0; i < names.size(); ++i) {
        QPixmap avatar(48, 48);
        // The colours are indexed by row, so the array needs at least as many entries as there are
        // names; both have four.
        avatar.fill(colours[i]);
        AvatarManager::instance()->setUserAvatar(5000 + i, avatar);
        auto *item = new QStandardItem(names.at(i));
        // The id stored in the row is the one the avatar was registered under, 5000 to 5003. The
        // explicit quint64 fixes the type held by the variant, which would otherwise be int.
        item->setData(QVariant::fromValue<quint64>(5000 + i), NumItem::kUserIdRole);
        model->appendRow(item);
    }
    view->setModel(model);
    auto *delegate = new NumItem(view);
    view->setItemDelegate(delegate);
    // The delegate reports the row and the model removes it. The model is the context object, so
    // the connection ends when it is destroyed.
    QObject::connect(
        delegate, &NumItem::deleteItem, model, [model](const QModelIndex &index) { model->removeRow(index.row()); });
    view->setFixedSize(280, 170);
    view->setStyleSheet(QStringLiteral("QListView{background:#EDEDED;border:none;}"));
    // The current row is set after setModel, because setting a model gives the view a new
    // selection model and drops an earlier choice.
    view->setCurrentIndex(model->index(1, 0));
    return view;
});

KIV_GALLERY_DEMO("classroom", "PixAnimateView", [](QWidget *stage) -> QWidget * {
    // A snapshot flies from the picture to the tray button and shrinks on the way.
    auto *panel = new QWidget(stage);
    panel->setFixedSize(520, 240);
    panel->setStyleSheet(QStringLiteral("background:#F3F4F6;"));
    QLabel *picture = contentArea(panel, QSize(240, 150));
    picture->move(20, 20);
    auto *tray = new QPushButton(QStringLiteral("Tray"), panel);
    tray->setGeometry(420, 180, 80, 40);
    auto *fly = new QPushButton(QStringLiteral("Fly"), panel);
    fly->setGeometry(20, 190, 80, 30);
    auto *view = new PixAnimateView(panel);
    QObject::connect(fly, &QPushButton::clicked, view, [view, picture, tray] {
        view->setScreen(picture->screen() ? picture->screen() : QGuiApplication::primaryScreen());
        // The target is in screen coordinates and is worked out on each click, so it follows a
        // moved window. With the panel's corner at (100, 100) on screen, the tray button at (420,
        // 180) gives the rectangle (520, 280, 80, 40).
        view->setAnimates({ PixAnimateInfo {
            QPixmap(), picture, QRect(), QRect(), QRect(tray->mapToGlobal(QPoint(0, 0)), tray->size()), 600 } });
        view->start();
    });
    // The view is hidden and not deleted, so the next click can start the same one again.
    QObject::connect(view, &PixAnimateView::finished, view, &QWidget::hide);
    return panel;
});

KIV_GALLERY_DEMO("classroom", "KivGestureGuideWidget", [](QWidget *stage) -> QWidget * {
    QLabel *area = contentArea(stage, QSize(640, 360));
    auto *guide = new KivGestureGuideWidget(KivGestureGuideWidget::Type(3), area);
    guide->setShrinkedMargin(QMargins(0, 0, 0, 0));
    guide->updateGeometry(area->size());
    return area;
});

KIV_GALLERY_DEMO("classroom", "KivQRcodeTiles", [](QWidget *stage) -> QWidget * {
    auto *row = new QWidget(stage);
    row->setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    auto *layout = new QHBoxLayout(row);
    auto *generating = new KivQRcodeGenerating(row);
    generating->setFixedSize(236, 154);
    auto *error = new KivQRcodeGeneratError(row);
    error->setFixedSize(180, 154);
    auto *success = new KivQRcodeSucessWidget(row);
    success->setFixedSize(154, 154);
    success->setQrCodeixmap(classCode(300), 24);
    layout->addWidget(generating);
    layout->addWidget(error);
    layout->addWidget(success);
    return row;
});

KIV_GALLERY_DEMO("classroom", "KivRestartObscurationWidget", [](QWidget *stage) -> QWidget * {
    QLabel *area = contentArea(stage, QSize(600, 340));
    auto *cover = new KivRestartObscurationWidget(area);
    // The cover's geometry is relative to its parent, so it spans (0, 0, 600, 340). The area has a
    // fixed size, so setting this once is enough.
    cover->setGeometry(area->rect());
    return area;
});

KIV_GALLERY_DEMO("classroom", "ImagePreviewWidget", [](QWidget *stage) -> QWidget * {
    auto *preview = new ImagePreviewWidget(classCode(400), stage);
    QObject::connect(preview, &ImagePreviewWidget::closeBtnClicked, preview, &QWidget::close);
    return preview;
});
