#include "GalleryRegistry.h"

#include "frames/panels/DialogInRoom.h"
#include "frames/panels/WidgetInRoom.h"

#include <QLabel>
#include <QPixmap>

namespace {

// A derived panel as the cloud-disk list or the file chooser builds one.
class SamplePanel : public WidgetInRoom {
public:
    SamplePanel(bool popup, QWidget *parent) : WidgetInRoom(popup, parent, false)
    {
        m_titleLabel->setText(QStringLiteral("Uploads"));
        addTitleSeparator();
        addTitleButton(ActionImages(QStringLiteral(":/images/classroom/button/close_normal.svg"),
            QStringLiteral(":/images/classroom/button/close_hover.svg")));
        auto *content = new QLabel(QStringLiteral("lesson-notes.pdf  uploading 42 %\nslides.pptx  done"), this);
        content->setContentsMargins(12, 12, 12, 12);
        content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_contentLayout.addWidget(content);
    }
};

// A dialog panel with its own title and one line of content.
class SampleDialog : public DialogInRoom {
public:
    SampleDialog()
    {
        m_titleLabel->setText(QStringLiteral("Camera"));
        auto *text = new QLabel(QStringLiteral("Switch the camera for this lesson?"), this);
        text->setAlignment(Qt::AlignCenter);
        text->setMinimumHeight(120);
        m_contentLayout.addWidget(text);
    }
};

} // namespace

KIV_GALLERY_DEMO("frames", "WidgetInRoom (pop-up)", [](QWidget *stage) -> QWidget * {
    // Shown as its picture: the offscreen platform warns about the raise()
    // that Qt gives every tool window it shows.
    SamplePanel panel(true, nullptr);
    panel.resize(360, 200);
    auto *picture = new QLabel(stage);
    picture->setPixmap(panel.grab());
    return picture;
});

KIV_GALLERY_DEMO("frames", "WidgetInRoom (embedded)", [](QWidget *stage) -> QWidget * {
    // The classroom area the panel floats over and may be dragged within.
    auto *room = new QWidget(stage);
    room->setFixedSize(560, 360);
    room->setStyleSheet(QStringLiteral("background: #4a5a6a;"));
    auto *panel = new SamplePanel(false, room);
    panel->setGeometry(60, 50, 400, 240);
    panel->setMoveScope(room->rect());
    return room;
});

KIV_GALLERY_DEMO("frames", "DialogInRoom", [](QWidget *) -> QWidget * {
    auto *dialog = new SampleDialog;
    dialog->resize(360, 160);
    return dialog;
});
