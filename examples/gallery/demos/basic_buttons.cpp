/*
 * Registers demos of the basic buttons, avatar widgets and settings rows, most of them as several
 * instances side by side in different states. Avatar demos first store painted pictures in the
 * shared AvatarManager under fixed ids, then build widgets that are given those same ids. Rows of
 * avatars and settings lists come from common helpers, so a factory supplies just the part that
 * differs. Widgets are parented to the stage or to a box on it, which leaves their deletion to Qt.
 */
#include "GalleryRegistry.h"

#include "basic/buttons/ActionPushButton.h"
#include "basic/buttons/AvatarButton.h"
#include "basic/buttons/AvatarDisplayButton.h"
#include "basic/buttons/AvatarLabel.h"
#include "basic/buttons/KivHoverButton.h"
#include "basic/buttons/KivIconButton.h"
#include "basic/buttons/KivItemDelegate.h"
#include "basic/buttons/KivLevelButton.h"
#include "basic/buttons/KivPopupButton.h"
#include "basic/buttons/KivPushButton.h"
#include "basic/buttons/KivSwitchButton.h"
#include "basic/buttons/KivWidget.h"
#include "basic/buttons/SettingItemButton.h"
#include "basic/buttons/SoundWaveWidget.h"
#include "basic/buttons/VolumeButton.h"

#include "AvatarManager.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Draws a white head and shoulders on the given colour, so that one function yields portraits that
// can be told apart.
QPixmap samplePicture(const QColor &colour)
{
    QPixmap picture(64, 64);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(20, 12, 24, 24));
    // Reaches from y 40 to 80 in a picture 64 pixels high, so the lower part is clipped and the
    // shoulders run off the edge.
    painter.drawEllipse(QRectF(8, 40, 48, 40));
    return picture;
}

// This id and the cluster below are the keys that link seedAvatars() to the demos: a widget built
// with another id would not find the seeded pictures.
constexpr quint64 kDemoUid = 4242;

const KivEngine::ClusterID kDemoCluster(777, KivEngine::ClusterID::Class);

// Writes into the process-wide AvatarManager, so the pictures outlast any one demo. Calling it
// again stores the same pictures under the same keys.
void seedAvatars()
{
    AvatarManager::instance()->setUserAvatar(kDemoUid, samplePicture(QColor(0x3D, 0x7E, 0xFF)));
    AvatarManager::instance()->setClusterAvatar(kDemoCluster, samplePicture(QColor(0x09, 0xAE, 0x87)));
}

// A white settings list as wide as the settings pages, whose rows measure
// their texts at 436 px.
QWidget *settingsList(QWidget *stage, QVBoxLayout **layout)
{
    // The layout is handed back through the out parameter, which is written unconditionally and so
    // must not be null. The box owns the layout; callers just add rows to it.
    auto *box = new QWidget(stage);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    box->setFixedWidth(530);
    *layout = new QVBoxLayout(box);
    return box;
}

// A row of avatar widgets, each built by make with the row as parent.
template <typename Make> QWidget *avatarRow(QWidget *stage, Make make)
{
    // Seeding comes before make, so that a widget which looks up its avatar while being
    // constructed can already find it.
    seedAvatars();
    auto *box = new QWidget(stage);
    auto *layout = new QHBoxLayout(box);
    for (int i = 0; i < 2; ++i) {
        // make receives the index 0 or 1 and uses it to choose the variant. It must return a valid
        // widget, as the result is used at once, and the size set next overrides any size that
        // make has fixed.
        QWidget *w = make(box, i);
        w->setFixedSize(48, 48);
        layout->addWidget(w);
    }
    return box;
}

// A contact row as the host builds one on KivWidget.
class DemoContact : public KivWidget
{
public:
    // Places the avatar label supplied by the base class in a layout of its own, adds the name and
    // pushes both to the left with a stretch. The update comes last, when the row is complete.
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
    // A view does not take ownership of its delegate, so the list is also made its parent to have
    // it deleted along with the list.
    list->setItemDelegate(new KivItemDelegate(list));
    const QColor colours[] = { QColor(0xE5, 0x48, 0x4D), QColor(0x09, 0xAE, 0x87), QColor(0x3D, 0x7E, 0xFF) };
    for (const QColor &c : colours) {
        // Passing the list as parent both appends the item and gives the list ownership. The text
        // is there to show what the delegate does with it.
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
    // Each pair is checked, then enabled; the four cover every combination.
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

KIV_GALLERY_DEMO("basic", "AvatarButton", [](QWidget *stage) -> QWidget * {
    return avatarRow(stage, [](QWidget *box, int i) -> QWidget * {
        // Both branches build the same class, and the type of the id, user or cluster, selects the
        // constructor.
        auto *button = i == 0 ? new AvatarButton(kDemoUid, QSize(40, 40), box)
                              : new AvatarButton(kDemoCluster, QSize(40, 40), box);
        // Margins of 4 on each side account for the gap between the 40-pixel avatar and the
        // 48-pixel size that avatarRow gives the button: 40 + 4 + 4 = 48.
        button->setMargins(QMargins(4, 4, 4, 4));
        return button;
    });
});

KIV_GALLERY_DEMO("basic", "AvatarLabel", [](QWidget *stage) -> QWidget * {
    return avatarRow(stage, [](QWidget *box, int i) -> QWidget * {
        return i == 0 ? new AvatarLabel(kDemoUid, QSize(48, 48), box)
                      : new AvatarLabel(kDemoCluster, QSize(48, 48), box);
    });
});

KIV_GALLERY_DEMO("basic", "HoverAvatarLabel", [](QWidget *stage) -> QWidget * {
    return avatarRow(stage, [](QWidget *box, int i) -> QWidget * {
        auto *label = new HoverAvatarLabel(kDemoUid, QSize(48, 48), box);
        label->setHoverPixmap(samplePicture(QColor(0xE5, 0x48, 0x4D)));
        // Both labels show the same user and differ in this mark alone, which is on for the
        // second.
        label->setNewVersionVisible(i == 1);
        return label;
    });
});

KIV_GALLERY_DEMO("basic", "EditAvatarButton", [](QWidget *stage) -> QWidget * {
    return avatarRow(stage, [](QWidget *box, int i) -> QWidget * {
        auto *button = new EditAvatarButton(kDemoUid, QSize(48, 48), box);
        button->setIsEdit(i == 1);
        return button;
    });
});

KIV_GALLERY_DEMO("basic", "AvatarDisplayButton", [](QWidget *stage) -> QWidget * {
    return avatarRow(stage, [](QWidget *box, int i) -> QWidget * {
        // Takes no id, unlike the other avatar demos: its pictures are handed over directly, a
        // pair of grey initial ones for the first button and a blue avatar for the second.
        auto *button = new AvatarDisplayButton(box, true);
        button->setFixedSize(48, 48);
        if (i == 0)
            button->setInitialPix(samplePicture(QColor(0xC9, 0xCD, 0xD4)), samplePicture(QColor(0x86, 0x86, 0x86)));
        else
            button->setAvatarPix(samplePicture(QColor(0x3D, 0x7E, 0xFF)));
        return button;
    });
});

KIV_GALLERY_DEMO("basic", "KivPushButton", [](QWidget *stage) -> QWidget * {
    auto *button = new KivPushButton(stage);
    button->setFixedSize(40, 40);
    button->setBackgroundColor(QColor(0xF5, 0xF5, 0xF5), QColor(0xE5, 0xE5, 0xE5), QColor(0xD9, 0xD9, 0xD9));
    button->loadPixmap(QStringLiteral(":/settings/images/settings/item_checked_icon.svg"));
    return button;
});

KIV_GALLERY_DEMO("basic", "KivHoverButton", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    box->setFixedSize(220, 120);
    auto *button = new KivHoverButton(box);
    button->setText(QStringLiteral("Tools"));
    button->setGeometry(60, 80, 100, 28);
    // A child of the box rather than a window, so it is drawn inside the demo and is limited to
    // the box's 220 by 120 pixels.
    auto *popup = new QLabel(QStringLiteral("pop-up shown while hovering"), box);
    popup->setStyleSheet(QStringLiteral("background:#FFFFFF;border:1px solid #D9D9D9;padding:6px;"));
    // Hidden explicitly, because a child that has not been hidden appears together with its
    // parent.
    popup->hide();
    button->registerPopupWidget(popup);
    // The button reports hovering but the demo decides what to do with it, so without this
    // connection nothing here would open or close the pop-up.
    QObject::connect(button, &KivHoverButton::hover, box, [button](bool in) {
        if (in)
            button->showPopupWidget(QPoint(30, 20));
        else
            button->hidePopupWidget(false);
    });
    return box;
});

KIV_GALLERY_DEMO("basic", "KivIconButton", [](QWidget *stage) -> QWidget * {
    auto *button = new KivIconButton(stage);
    button->setFixedSize(120, 32);
    button->setIconImage(QStringLiteral(":/course/images/course/camera2.svg"));
    button->setText(QStringLiteral("Camera"));
    return button;
});

KIV_GALLERY_DEMO("basic", "KivPopupButton", [](QWidget *stage) -> QWidget * {
    auto *button = new KivPopupButton(stage);
    button->setText(QStringLiteral("Open list"));
    return button;
});

KIV_GALLERY_DEMO("basic", "ActionPushButton", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QHBoxLayout(box);
    // One action serves both buttons, so its text, tool tip and checked state exist once. It
    // belongs to the box and therefore lives as long as the buttons do.
    auto *action = new QAction(QStringLiteral("Record lesson"), box);
    action->setCheckable(true);
    action->setToolTip(QStringLiteral("Start or stop recording"));
    auto *button = new ActionPushButton(box);
    button->setAction(action);
    auto *second = new ActionPushButton(box);
    second->setAction(action);
    layout->addWidget(button);
    layout->addWidget(second);
    return box;
});

KIV_GALLERY_DEMO("basic", "KivLevelButton", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QHBoxLayout(box);
    // Chosen around the colour stops added below, at 0.0 and 0.6: the first two levels lie under
    // the upper stop and 0.8 lies above it.
    const double levels[] = { 0.0, 0.3, 0.8 };
    for (double level : levels) {
        auto *button = new KivLevelButton(box);
        button->setFixedSize(38, 38);
        button->addLevelColor(0.0, QColor(0x09, 0xAE, 0x87));
        button->addLevelColor(0.6, QColor(0xE5, 0x48, 0x4D));
        button->setLevel(level);
        layout->addWidget(button);
    }
    return box;
});

KIV_GALLERY_DEMO("basic", "VolumeButton", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("background:#2B2C30;"));
    auto *layout = new QHBoxLayout(box);
    auto *room = new VolumeButton(box);
    room->setTheme(VolumeButton::ThemeClassroom);
    room->setVolume(70);
    auto *im = new VolumeButton(box);
    im->setTheme(VolumeButton::ThemeIM);
    im->setVolume(30);
    layout->addWidget(room);
    layout->addWidget(im);
    return box;
});

KIV_GALLERY_DEMO("basic", "SoundWaveWidget", [](QWidget *stage) -> QWidget * {
    auto *wave = new SoundWaveWidget(stage);
    wave->setFixedSize(120, 24);
    wave->setSoundValue(60);
    return wave;
});

KIV_GALLERY_DEMO("basic", "SettingItemButton", [](QWidget *stage) -> QWidget * {
    // Filled in by settingsList; it must not be used before that call.
    QVBoxLayout *layout = nullptr;
    QWidget *box = settingsList(stage, &layout);
    const char *titles[] = { "Automatic", "High definition", "Smooth" };
    for (int i = 0; i < 3; ++i) {
        auto *row = new SettingItemButton(box);
        row->setTitle(QString::fromLatin1(titles[i]));
        // Just the middle row gets a second line of text, so rows with and without one can be
        // compared. The first row is checked and the last disabled.
        if (i == 1)
            row->setContent(QStringLiteral("Uses more bandwidth; best on a wired network"));
        row->setChecked(i == 0);
        row->setEnabled(i != 2);
        layout->addWidget(row);
    }
    return box;
});

KIV_GALLERY_DEMO("basic", "LanguageItemButton", [](QWidget *stage) -> QWidget * {
    QVBoxLayout *layout = nullptr;
    QWidget *box = settingsList(stage, &layout);
    // The third name is spelled as UTF-8 bytes and needs fromUtf8 below. Its literal is split
    // because a hex escape takes in every hex digit that follows: joined up, the "a" of "ais"
    // would become part of \xa7.
    const char *languages[] = { "English", "Deutsch",
        "Fran\xc3\xa7"
        "ais" };
    for (int i = 0; i < 3; ++i) {
        auto *row = new LanguageItemButton(box);
        row->setLanguage(QString::fromUtf8(languages[i]));
        row->setFixedHeight(40);
        row->setChecked(i == 0);
        layout->addWidget(row);
    }
    return box;
});

KIV_GALLERY_DEMO("basic", "SettingItemCheckBox", [](QWidget *stage) -> QWidget * {
    QVBoxLayout *layout = nullptr;
    QWidget *box = settingsList(stage, &layout);
    for (int i = 0; i < 2; ++i) {
        auto *row = new SettingItemCheckBox(box);
        row->setTitle(i == 0 ? QStringLiteral("Noise reduction") : QStringLiteral("Echo cancellation"));
        row->setContent(QStringLiteral("Filters steady background sound from the microphone"));
        row->setChecked(i == 0);
        // Flips the state by hand on a click. If the row also toggled itself when clicked, the two
        // changes would cancel out. The row is its own context object, so the captured pointer
        // cannot outlive it.
        QObject::connect(row, &QPushButton::clicked, row, [row] { row->setChecked(!row->isChecked()); });
        layout->addWidget(row);
    }
    return box;
});
