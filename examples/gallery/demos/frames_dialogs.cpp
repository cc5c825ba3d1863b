/*
 * Registers dialog and title bar samples under the "frames" group, each as a lambda that receives
 * the stage widget and returns what to show. The dialog samples pick a title type in the
 * constructor and then pass through dialogDemo, which sets title, centre view and fixed size in
 * that order. Settings that belong to one type follow after dialogDemo returns, so they act on a
 * finished dialog. The samples with their own title bar build and style the bar first, then hand
 * it to the dialog's constructor. The two KivTitleBar samples share titleBarDemo and differ only
 * in its dark flag.
 */
#include "GalleryRegistry.h"

#include "frames/KivCustomNormalDialog.h"
#include "frames/KivTitleBar.h"
#include "frames/MinMaxCloseTitleBarView.h"
#include "frames/PublicClassTitleBarView.h"
#include "frames/TitleBarView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Dialog = KivCustomNormalDialog;

// A dialog as a host shows it: title, a view below, a fixed size, shown
// without blocking.
Dialog *dialogDemo(Dialog *dialog, const QString &title)
{
    dialog->setTitleText(title);
    auto *view = new QLabel(QStringLiteral("Lesson materials are synced to every device of the class."), dialog);
    view->setAlignment(Qt::AlignCenter);
    view->setWordWrap(true);
    // Expanding both ways lets the label take the whole area under the title; the 16 pixel margin
    // in its style sheet then insets the painted background.
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setStyleSheet(QStringLiteral("color:#4E5969;font-size:14px;background:#F7F8FA;margin:16px;"));
    dialog->setCenterWidget(view);
    // A default for every dialog sample. A sample that needs another size calls setCurrentFixSize
    // again after this function returns.
    dialog->setCurrentFixSize(420, 260);
    return dialog;
}

// The dark flag selects sizes, texts and colours together, while the layout stays common. A change
// to the structure therefore shows in both samples, and a new value usually needs a dark and a
// light choice.
QWidget *titleBarDemo(QWidget *stage, bool dark)
{
    auto *box = new QWidget(stage);
    box->setFixedSize(420, dark ? 120 : 160);
    auto *layout = new QVBoxLayout(box);
    // With no margins and no spacing the bar touches the box edges and the body starts directly
    // under it, with no strip of the box's own background between them.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new KivTitleBar(box, dark ? 40 : 80, 8, QSize(dark ? 28 : 24, dark ? 28 : 24),
        dark ? QStringLiteral("Class members") : QStringLiteral("Save to cloud disk"), dark));
    auto *body = new QLabel(QStringLiteral("24 students online"), box);
    body->setAlignment(Qt::AlignCenter);
    body->setStyleSheet(dark ? QStringLiteral("background:#232323;color:#B0B0B0;")
                             : QStringLiteral("background:#FFFFFF;color:#4E5969;"));
    // Only the body has a stretch factor, so it takes the height that the bar leaves free in the
    // fixed box.
    layout->addWidget(body, 1);
    return box;
}

} // namespace

// The labels count from 0 while the enumerators count from 1, so "type 0" is TitleType1 and "type
// 8" is TitleType9. The leading true selects the constructor form used by the samples marked
// maximise.
KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 0 (maximise)", [](QWidget *stage) -> QWidget * {
    return dialogDemo(new Dialog(true, Dialog::TitleType1, stage), QStringLiteral("Classroom settings"));
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 1", [](QWidget *stage) -> QWidget * {
    return dialogDemo(new Dialog(Dialog::TitleType2, stage), QStringLiteral("Invite students"));
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 2", [](QWidget *stage) -> QWidget * {
    return dialogDemo(new Dialog(Dialog::TitleType3, stage), QStringLiteral("Lesson details"));
});

// The null QString gives this dialog an empty title, so only the centre view carries text.
KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 3",
    [](QWidget *stage) -> QWidget * { return dialogDemo(new Dialog(Dialog::TitleType4, stage), QString()); });

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 4", [](QWidget *stage) -> QWidget * {
    Dialog *dialog = dialogDemo(new Dialog(Dialog::TitleType5, stage), QStringLiteral("My folders / Term 1"));
    dialog->setGoBackBtnHide(false);
    // The button is found by position, not by name: the first QPushButton in the dialog's object
    // tree gets the "<". A button added earlier in that tree would receive it instead, and first()
    // needs the list to be non-empty.
    dialog->findChildren<QPushButton *>().first()->setText(QStringLiteral("<"));
    return dialog;
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 5 (maximise)", [](QWidget *stage) -> QWidget * {
    Dialog *dialog = dialogDemo(new Dialog(true, Dialog::TitleType6, stage), QStringLiteral("Homework"));
    dialog->setSubTitleText(QStringLiteral("12 submitted"));
    return dialog;
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 6", [](QWidget *stage) -> QWidget * {
    return dialogDemo(new Dialog(Dialog::TitleType7, stage), QStringLiteral("Share courseware"));
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 7 (dark)", [](QWidget *stage) -> QWidget * {
    return dialogDemo(new Dialog(Dialog::TitleType8, stage), QStringLiteral("Screen sharing"));
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 8 (white)", [](QWidget *stage) -> QWidget * {
    return dialogDemo(new Dialog(Dialog::TitleType9, stage), QStringLiteral("Choose a cover"));
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 9 (TitleBarView)", [](QWidget *stage) -> QWidget * {
    auto *bar = new TitleBarView;
    bar->setTitleText(QStringLiteral("Verify your account"));
    // These selectors go by object name, so they depend on the names the bar gives its parts. A
    // renamed part would silently lose its style, because an unmatched selector is no error.
    bar->setStyleSheet(QStringLiteral("QLabel#labelText{color:#1D2129;font-size:16px;}"
                                      "QLabel#labelIcon{background:#3370FF;border-radius:12px;}"
                                      "QLabel#bottomLine{background:#E5E6EB;}"
                                      "QPushButton#closeBtn{border:none;image:url(:/images/close_light.svg);}"));
    // The empty Qt::WindowFlags() is there to reach the fourth parameter, the custom bar. The
    // visible title was already set on the bar itself, which is why dialogDemo gets an empty one.
    return dialogDemo(new Dialog(Dialog::CustomedTitle, stage, Qt::WindowFlags(), bar), QString());
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 9 (PublicClassTitleBarView)", [](QWidget *stage) -> QWidget * {
    auto *bar = new PublicClassTitleBarView(nullptr, 24, 24, new QLabel(QStringLiteral("Public class")));
    bar->setTitleText(QStringLiteral("Spring science week"));
    bar->setStyleSheet(QStringLiteral("QLabel{color:#1D2129;font-size:16px;}QLabel#bottomLine{background:#E5E6EB;}"
                                      "QPushButton#closeBtn{border:none;image:url(:/images/close_light.svg);}"));
    Dialog *dialog = dialogDemo(new Dialog(Dialog::CustomedTitle, stage, Qt::WindowFlags(), bar), QString());
    // Replaces the 420 by 260 set in dialogDemo, so it has to come after that call; in the other
    // order the height would fall back to 260.
    dialog->setCurrentFixSize(420, 360);
    return dialog;
});

KIV_GALLERY_DEMO("frames", "KivCustomNormalDialog type 9 (MinMaxCloseTitleBarView)", [](QWidget *stage) -> QWidget * {
    auto *bar = new MinMaxCloseTitleBarView(nullptr, 24, 24, 4, 24, 12, 12, 0);
    // The first rule styles each button in the bar grey. The second is more specific and wins for
    // closeBtn's background only, so that button turns red but keeps the missing border and the 4
    // pixel radius.
    bar->setStyleSheet(QStringLiteral("QPushButton{border:none;background:#E5E6EB;border-radius:4px;}"
                                      "QPushButton#closeBtn{background:#F53F3F;}"));
    return dialogDemo(new Dialog(Dialog::CustomedTitle, stage, Qt::WindowFlags(), bar), QString());
});

KIV_GALLERY_DEMO("frames", "KivTitleBar dark", [](QWidget *stage) -> QWidget * { return titleBarDemo(stage, true); });

KIV_GALLERY_DEMO("frames", "KivTitleBar light", [](QWidget *stage) -> QWidget * { return titleBarDemo(stage, false); });
