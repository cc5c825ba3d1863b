#include "GalleryRegistry.h"

#include "basic/buttons/KivItemDelegate.h"
#include "basic/buttons/KivSwitchButton.h"
#include "basic/buttons/KivWidget.h"

#include "AvatarManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QPixmap samplePicture(const QColor &colour)
{
    QPixmap picture(64, 64);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(20, 12, 24, 24));
    painter.drawEllipse(QRectF(8, 40, 48, 40));
    return picture;
}

constexpr quint64 kDemoUid = 4242;

void seedAvatars()
{
    AvatarManager::instance()->setUserAvatar(kDemoUid, samplePicture(QColor(0x3D, 0x7E, 0xFF)));
}

// A contact row as the host builds one on KivWidget.
class DemoContact : public KivWidget
{
public:
    DemoContact(quint64 uid, bool online, const QString &name, QWidget *parent) : KivWidget(uid, online, parent)
    {
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(avatarLabel());
        layout->addWidget(new QLabel(name, this));
        layout->addStretch();
        updateData();
    }
};

} // namespace

KIV_GALLERY_DEMO("basic", "KivWidget (contact avatar)", [](QWidget *stage) -> QWidget * {
    seedAvatars();
    auto *box = new QWidget(stage);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new DemoContact(kDemoUid, true, QStringLiteral("Online teacher"), box));
    layout->addWidget(new DemoContact(kDemoUid, false, QStringLiteral("Offline teacher"), box));
    return box;
});

KIV_GALLERY_DEMO("basic", "KivItemDelegate", [](QWidget *stage) -> QWidget * {
    auto *list = new QListWidget(stage);
    list->setItemDelegate(new KivItemDelegate(list));
    const QColor colours[] = { QColor(0xE5, 0x48, 0x4D), QColor(0x09, 0xAE, 0x87), QColor(0x3D, 0x7E, 0xFF) };
    for (const QColor &c : colours) {
        auto *item = new QListWidgetItem(QIcon(samplePicture(c)), QStringLiteral("hidden text"), list);
        item->setSizeHint(QSize(240, 40));
    }
    list->setIconSize(QSize(32, 32));
    list->resize(260, 140);
    return list;
});

KIV_GALLERY_DEMO("basic", "KivSwitchButton", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QHBoxLayout(box);
    const bool states[][2] = { { false, true }, { true, true }, { false, false }, { true, false } };
    for (const auto &state : states) {
        auto *button = new KivSwitchButton(box);
        button->setFixedSize(40, 20);
        button->setChecked(state[0], false);
        button->setEnabled(state[1]);
        layout->addWidget(button);
    }
    return box;
});
