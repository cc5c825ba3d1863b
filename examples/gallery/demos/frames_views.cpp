/*
 * Shows message box and upgrade views with sample texts. Three samples place a view directly on
 * the stage and return it. The last one takes the longer way: a view and a service are joined by a
 * view model, which creates the dialog around the view, and that dialog is what the sample
 * returns. The views have two buttons with one setter, whose bool tells which button is meant.
 */
#include "GalleryRegistry.h"

#include "frames/viewframework/Service/ServiceModelBase.h"
#include "frames/viewframework/View/MsgBoxWithCheckBoxOrTextTipView.h"
#include "frames/viewframework/View/MsgBoxWithCheckBoxView.h"
#include "frames/viewframework/View/TipUpgradeWithButtonsView.h"
#include "frames/viewframework/ViewModel/ViewServiceModelBase.h"

namespace {

// The host's style sheet for the upgrade tip; the view carries none itself.
const QString kUpgradeStyle
    = QStringLiteral("TipUpgradeWithButtonsView { background-color: #E8F6F0; }"
                     "#bottomRootWidget { background-color: #FFFFFF; border-radius: 12px; }"
                     "QLabel[class=\"bottomTitleLabel\"] { color: #1A1A1A; font-size: 18px; font-weight: 600; }"
                     "QLabel[class=\"bottomDetailLabel\"] { color: #666666; font-size: 13px; }"
                     "#iconLabel { background-color: #00A870; border-radius: 22px; }"
                     "#textLabel { color: #333333; font-size: 12px; }"
                     "QPushButton[class=\"topButton\"] { background-color: #00A870; color: #FFFFFF; border: none;"
                     " border-radius: 20px; font-size: 14px; }"
                     "QPushButton[class=\"bottomButton\"] { background-color: #FFFFFF; color: #333333;"
                     " border: 1px solid #D9D9D9; border-radius: 20px; font-size: 14px; }");

} // namespace

KIV_GALLERY_DEMO("frames", "MsgBoxWithCheckBoxView", [](QWidget *stage) -> QWidget * {
    auto *view = new MsgBoxWithCheckBoxView(stage);
    // The text is rich text. The href "#opendir" is a token that identifies the link to whoever
    // handles the click, not a page to load.
    view->setTipTxt(QStringLiteral("3 local recordings are waiting to be uploaded. Please contact your administrator, "
                                   "or open <a href=\"#opendir\" style='color: #009265;'>the record folder</a>."),
        20);
    view->setCheckBoxTipText(QStringLiteral("Don't remind me again"));
    // The flag picks the button: true puts "OK" on one, false puts "View replay" on the other. Two
    // calls with the same flag would leave one button without its text.
    view->setButtonText(QStringLiteral("OK"), true);
    view->setButtonText(QStringLiteral("View replay"), false);
    return view;
});

KIV_GALLERY_DEMO("frames", "MsgBoxWithCheckBoxOrTextTipView", [](QWidget *stage) -> QWidget * {
    auto *view = new MsgBoxWithCheckBoxOrTextTipView(stage);
    view->setTipTxt(QStringLiteral("The lesson has ended. Save the whiteboard pages to the class cloud disk?"), 20);
    view->setLeftBottomLabelTxt(QStringLiteral("<a href=\"#help\">What is saved?</a>"));
    view->setButtonText(QStringLiteral("Discard"), true);
    view->setButtonText(QStringLiteral("Save"), false);
    return view;
});

KIV_GALLERY_DEMO("frames", "TipUpgradeWithButtonsView", [](QWidget *stage) -> QWidget * {
    auto *view = new TipUpgradeWithButtonsView(stage);
    // The sheet finds its targets by type name, object name and the "class" property. Qt matches
    // property selectors when it applies the style, so a "class" value changed later needs the
    // style applied again.
    view->setStyleSheet(kUpgradeStyle);
    view->setTitleTxt(QStringLiteral("Upgrade your plan"));
    view->setDescTxt(QStringLiteral("Classes of up to 300 students, longer lessons and a replay for every class."));
    view->setCenterLeftTip(QStringLiteral("300 seats"));
    view->setCenterMiddleTip(QStringLiteral("6 hours"));
    view->setCenterBottomTip(QStringLiteral("Replays"));
    view->setButtonText(QStringLiteral("Upgrade now"), true);
    view->setButtonText(QStringLiteral("Maybe later"), false);
    return view;
});

// The main road: a view and its service shown through a view model in a
// dialog frame, which appears once the view's style sheet is in.
KIV_GALLERY_DEMO("frames", "ViewServiceModelBase dialog", [](QWidget *stage) -> QWidget * {
    // Created without a parent, unlike the views above, because the dialog made further down is to
    // hold it, not the stage.
    auto *view = new MsgBoxWithCheckBoxView;
    view->setTipTxt(QStringLiteral("2 recordings of this class are still on this computer. Open "
                                   "<a href=\"#opendir\" style='color: #009265;'>the record folder</a>?"),
        20);
    view->setCheckBoxTipText(QStringLiteral("Don't ask again"));
    view->setButtonText(QStringLiteral("Later"), true);
    view->setButtonText(QStringLiteral("Open"), false);
    auto *service = new ServiceModelBase;
    auto *viewModel = new ViewServiceModelBase(view, service);
    // The size goes through the service and is set before the dialog is requested. The width comes
    // from the view's own constant, so only the height of 230 is chosen here.
    service->setCustomedNormalDialogSize(QSize(MsgBoxWithCheckBoxView::kDefaultWidth, 230));
    // Returns the dialog at once, although it may become visible only later; the pointer is needed
    // for the next two lines.
    QWidget *dialog = viewModel->showInNormalDialogAsync(false, stage, QStringLiteral("Local recordings"));
    // The service and the view model were created without parents. As children of the dialog they
    // live as long as it does and are deleted with it, and this can be done only once the dialog
    // exists.
    service->setParent(dialog);
    viewModel->setParent(dialog);
    return dialog;
});
