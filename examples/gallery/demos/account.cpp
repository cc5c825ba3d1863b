/*
 * Registers the account demos as factories that run when a demo is opened, not when it is
 * registered. The search and completion demos build their widgets directly, while the
 * KivAccountVerificationWidget demos share accountPage and differ in the scenario, the account and
 * the typed text they pass. Each factory parents what it builds to the stage it is given and
 * leaves placing and showing it to the caller.
 */
#include "GalleryRegistry.h"

#include "account/KivAccountVerificationWidget.h"
#include "account/KivCompleteLineEdit.h"
#include "account/KivSearchLineEdit.h"
#include "account/KivZoneModel.h"

#include "KivZoneItem.h"
#include "QCustomLineEdit.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

KIV_GALLERY_DEMO("account", "KivSearchLineEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new KivSearchLineEdit(stage);
    edit->setFixedSize(264, 36);
    edit->setPlaceholderText(QStringLiteral("Search"));
    // Resource paths are case-sensitive: ":/images/" here and ":/Images/" in the next demo are
    // different folders. A path that no resource holds fails the demo in the screenshot run.
    edit->setPlaceholderIcon(true, QStringLiteral(":/images/search.svg"), QSize(24, 24));
    edit->setIconSize(12, 12);
    edit->setText(QStringLiteral("Ch"));
    return edit;
});

// The pop-up is a window of its own (and the offscreen platform cannot raise
// one), so the demo shows a picture of it under the line edit.
KIV_GALLERY_DEMO("account", "KivCompleteLineEdit", [](QWidget *stage) -> QWidget * {
    auto *panel = new QWidget(stage);
    panel->setStyleSheet(QStringLiteral("background:#F2F3F5;"));
    auto *layout = new QVBoxLayout(panel);
    auto *edit = new KivCompleteLineEdit(panel);
    edit->setPrefix(QStringLiteral("+"));
    edit->setDropdownIcon(QStringLiteral(":/Images/arrow.svg"), QStringLiteral(":/Images/arrow_hover.svg"));
    KivZoneModel *zones = KivZoneModel::instance();
    edit->setModel(zones);
    edit->setDropdownEnable(true);
    edit->setDefaultCurrentRow(zones->defaultRow());
    // A Qt item view takes no ownership of its delegate, hence the popup passed to the
    // constructor.
    edit->popup()->setItemDelegate(new KivZoneItem(edit->popup()));
    edit->setPopupSize(QSize(288, 193));
    auto *picture = new QLabel(panel);
    // The picture is a snapshot and follows no later change, so model, delegate and popup size
    // have to be set before it. grab paints the pop-up without showing it.
    picture->setPixmap(edit->popupWidget()->grab());
    layout->addWidget(edit, 0, Qt::AlignLeft);
    layout->addWidget(picture);
    return panel;
});

namespace {

// The host's sheet for the style names the page sets.
const char kHostSheet[]
    = "#accountDemo{background:#FFFFFF;}"
      "QWidget[PropertyStyle_Tembrix=\"QWidget_Input\"]{background:#FFFFFF;border:1px solid #E5E6EB;"
      "border-radius:4px;}"
      "QWidget[PropertyStyle_Tembrix=\"QWidget_MainColorBorder_tembrix\"]{background:#FFFFFF;"
      "border:1px solid #009265;border-radius:4px;}"
      "QLineEdit[PropertyStyle_Tembrix=\"QLineEdit_LoginInput\"],"
      "QLineEdit[PropertyStyle_Tembrix=\"QLineEdit_TransBgNoneBorder8B8B8BFColor\"]{background:transparent;"
      "border:none;color:#1A1A1A;}"
      "QPushButton[PropertyStyle_Tembrix=\"QPushButton_IMButton_Style7\"]{background:transparent;border:none;"
      "color:#009265;}"
      "QPushButton[PropertyStyle_Tembrix=\"QPushButton_IMButton_Style7\"]:disabled{color:#B2B2B2;}"
      "#IM_GreenBgWhiteText_Button{background:#009265;border:none;border-radius:4px;}"
      "#IM_GreenBgWhiteText_Button:disabled{background:#99D3C1;}";

QWidget *accountPage(QWidget *stage, KivAccountVerificationWidget::BusinessScenario scenario, const QString &account,
    const QString &typed)
{
    auto *panel = new QWidget(stage);
    // The sheet's #accountDemo rule finds the panel by this name; changing only one of the two
    // loses the white background.
    panel->setObjectName(QStringLiteral("accountDemo"));
    panel->setAttribute(Qt::WA_StyledBackground);
    // Set on the panel, the sheet reaches the page and everything inside it, as a host's sheet
    // would.
    panel->setStyleSheet(QLatin1String(kHostSheet));
    auto *layout = new QVBoxLayout(panel);
    auto *page = new KivAccountVerificationWidget(scenario, account, panel);
    layout->addWidget(page);
    // findChild gives the first such field, or null, in which case the page stays as it was built.
    if (auto *edit = page->findChild<KivCustomLineEdit *>())
        edit->setText(typed);
    return panel;
}

} // namespace

// Between them the scenario demos cover each mix of account and typed text: typed text alone here
// and in ModifyBindMobilePhone, neither in BindMobilePhone, both in BindMailbox, and an account
// alone in ModifyBindMailbox.
KIV_GALLERY_DEMO("account", "KivAccountVerificationWidget AccountVerification", [](QWidget *stage) -> QWidget * {
    return accountPage(
        stage, KivAccountVerificationWidget::AccountVerification, QString(), QStringLiteral("13800001111"));
});

KIV_GALLERY_DEMO("account", "KivAccountVerificationWidget BindMobilePhone", [](QWidget *stage) -> QWidget * {
    // The empty typed text is set as well, so the field is empty whatever the page put there.
    return accountPage(stage, KivAccountVerificationWidget::BindMobilePhone, QString(), QString());
});

KIV_GALLERY_DEMO("account", "KivAccountVerificationWidget BindMailbox", [](QWidget *stage) -> QWidget * {
    return accountPage(stage, KivAccountVerificationWidget::BindMailbox, QStringLiteral("13800001111"),
        QStringLiteral("ada@example.org"));
});

KIV_GALLERY_DEMO("account", "KivAccountVerificationWidget ModifyBindMobilePhone", [](QWidget *stage) -> QWidget * {
    return accountPage(
        stage, KivAccountVerificationWidget::ModifyBindMobilePhone, QString(), QStringLiteral("2025550100"));
});

KIV_GALLERY_DEMO("account", "KivAccountVerificationWidget ModifyBindMailbox", [](QWidget *stage) -> QWidget * {
    return accountPage(
        stage, KivAccountVerificationWidget::ModifyBindMailbox, QStringLiteral("13800001111"), QString());
});
