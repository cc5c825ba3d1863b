/*
 * Registers demos for the "basic" group: tab bars, combo boxes, a two-column popup, playback speed
 * lists and styled menus. Each demo is a lambda that takes the stage as parent, fills one widget
 * with sample data, selects or sizes what it needs and returns the widget to be shown. The two tab
 * demos share one style sheet, the two speed demos share one value list and one label function,
 * and the two menu demos share a helper that turns a popup menu into an ordinary child widget.
 */
#include "GalleryRegistry.h"

#include "basic/lists/CustomMenuIconSizeStyle.h"
#include "basic/lists/KivSwitchComboBox.h"
#include "basic/lists/KivTabBar.h"
#include "basic/lists/KivTabWidget.h"
#include "basic/lists/MenuCenterTextProxyStyle.h"
#include "basic/lists/SpeedPlayListWidgetView.h"
#include "basic/lists/SpeedPlayMenuView.h"
#include "basic/lists/StyledComboBox.h"
#include "basic/lists/TwoListViewPopupWidget.h"

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// The selectors go by object name and by the dynamic property Checked, so they take effect only
// while the tab widgets give their children those names and that property. Setting the sheet on a
// container is enough, because style sheets cascade to descendants.
const QString kTabSheet = QStringLiteral("#tab{color:#646A73;padding:0 10px;}"
                                         "#tab[Checked=\"true\"]{color:#009265;border-bottom:2px solid #009265;}"
                                         "#leftButton,#rightButton{border:none;background:#E5E6EB;}");

// Each of these values has an exact binary form, so widening one to double in speedLabel adds no
// stray digits.
const QVector<float> kSpeeds { 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f };

QString speedLabel(float speed)
{
    // The default format of QString::number drops trailing zeros: 1.0f gives "1x" and 1.25f gives
    // "1.25x".
    return QString::number(double(speed)) + QLatin1Char('x');
}

// A menu shown in place as a child, with the style it owns.
QMenu *inPlaceMenu(QWidget *stage, QStyle *style)
{
    auto *menu = new QMenu(stage);
    // QMenu is built as a popup window. Plain widget flags clear that, so it takes its place
    // inside the stage like any other child.
    menu->setWindowFlags(Qt::Widget);
    // QWidget::setStyle does not take ownership, so the style is parented to the menu and is
    // deleted with it. For that reason each call needs a style of its own; a shared one would die
    // with the first menu.
    style->setParent(menu);
    menu->setStyle(style);
    return menu;
}

QIcon dotIcon(const QColor &colour)
{
    // A new pixmap holds undefined pixels, hence the transparent fill before painting. QIcon
    // scales a pixmap down but not up, so the 48 pixel source serves any requested size up to 48.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    // Insetting the 48 pixel square by 4 on each side leaves a circle 40 pixels across, clear of
    // the edges.
    painter.drawEllipse(pixmap.rect().adjusted(4, 4, -4, -4));
    return QIcon(pixmap);
}

} // namespace

KIV_GALLERY_DEMO("basic", "KivTabBar", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    box->setStyleSheet(kTabSheet);
    auto *layout = new QVBoxLayout(box);
    auto *bar = new KivTabBar(box);
    bar->setFixedWidth(300);
    bar->setProperty("spacing", 4);
    for (const QString &name : { QStringLiteral("All"), QStringLiteral("Maths"), QStringLiteral("Physics"),
             QStringLiteral("Chemistry"), QStringLiteral("Biology"), QStringLiteral("History"),
             QStringLiteral("Geography"), QStringLiteral("Music") })
        bar->addPannel(name, 14);
    // Centring needs the laid-out strip, so choose once it is shown.
    QTimer::singleShot(0, bar, [bar] { bar->setCurrentSelectedIndex(4); });
    // The timer above fires only when the event loop runs again, after this lambda has returned.
    // The bar is also its context object, so the call is dropped if the bar is deleted first.
    layout->addWidget(bar);
    return box;
});

KIV_GALLERY_DEMO("basic", "KivTabWidget", [](QWidget *stage) -> QWidget * {
    auto *tabs = new KivTabWidget(stage);
    tabs->setStyleSheet(kTabSheet);
    for (const QString &name : { QStringLiteral("Chat"), QStringLiteral("Files"), QStringLiteral("Members") }) {
        auto *page = new QLabel(QStringLiteral("The %1 page of class 7B").arg(name.toLower()));
        page->setAlignment(Qt::AlignCenter);
        tabs->addTab(name, page, 14);
    }
    tabs->setCurrentSelected(1);
    tabs->setFixedSize(320, 160);
    return tabs;
});

KIV_GALLERY_DEMO("basic", "StyledComboBox", [](QWidget *stage) -> QWidget * {
    auto *box = new StyledComboBox(stage);
    box->addItems({ QStringLiteral("Whole class"), QStringLiteral("Group A"), QStringLiteral("Group B") });
    // The items are added first, because index 1, "Group A", must exist before it can be selected.
    box->setCurrentIndex(1);
    box->setFixedWidth(180);
    return box;
});

KIV_GALLERY_DEMO("basic", "KivSwitchComboBox", [](QWidget *stage) -> QWidget * {
    auto *chooser = new KivSwitchComboBox(stage);
    // The popup selector matches a dynamic property, which gives the open state its own
    // background. A drop-down of zero width hides the combo box arrow and leaves the two side
    // buttons as the visible controls.
    chooser->setStyleSheet(QStringLiteral("KivSwitchComboBox{background:#2B2C30;border-radius:4px;}"
                                          "KivSwitchComboBox[popup=\"true\"]{background:#3F3F3F;}"
                                          "QPushButton{color:#FFFFFF;border:none;min-width:24px;max-width:24px;}"
                                          "QComboBox{color:#FFFFFF;background:#2B2C30;border:none;padding-left:6px;}"
                                          "QComboBox::drop-down{width:0px;border:none;}"));
    // findChild looks children up by object name and returns null when none matches. The result is
    // used at once, so these two names must stay equal to the ones the chooser gives its buttons.
    chooser->findChild<QPushButton *>(QStringLiteral("btnPrev"))->setText(QStringLiteral("<"));
    chooser->findChild<QPushButton *>(QStringLiteral("btnNext"))->setText(QStringLiteral(">"));
    chooser->comboBox()->addItems(
        { QStringLiteral("Page 1 of 3"), QStringLiteral("Page 2 of 3"), QStringLiteral("Page 3 of 3") });
    chooser->resize(180, 32);
    chooser->setFixedSize(180, 32);
    return chooser;
});

KIV_GALLERY_DEMO("basic", "TwoListViewPopupWidget", [](QWidget *stage) -> QWidget * {
    auto *chooser = new TwoListViewPopupWidget(stage);
    for (const QString &grade : { QStringLiteral("Grade 7"), QStringLiteral("Grade 8"), QStringLiteral("Grade 9") })
        chooser->appendLeftRow(grade, QVariant());
    chooser->appendRightRow(QStringLiteral("Unit 1: Numbers"), QVariant());
    chooser->appendRightRow(QStringLiteral("Unit 2: Shapes"), 0);
    chooser->appendRightRow(QStringLiteral("Unit 3: Data"), 1);
    // An index can be made only for a row that exists, so this follows the appendLeftRow calls.
    // Row 1 is the second one, "Grade 8".
    chooser->leftListView()->setCurrentIndex(chooser->getLeftModel()->index(1, 0));
    chooser->setFixedSize(400, 140);
    return chooser;
});

KIV_GALLERY_DEMO("basic", "SpeedPlayMenuView", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    box->setFixedSize(120, 200);
    auto *menu = new SpeedPlayMenuView(box, kSpeeds, speedLabel);
    menu->move(20, 14);
    menu->show();
    return box;
});

KIV_GALLERY_DEMO("basic", "SpeedPlayListWidgetView", [](QWidget *stage) -> QWidget * {
    // 1.25f is the same literal as the fourth entry of kSpeeds, so it matches that entry even in
    // an exact float comparison.
    auto *list = new SpeedPlayListWidgetView(stage, kSpeeds, speedLabel, 4, 1.25f);
    list->setFixedSize(80, 180);
    return list;
});

KIV_GALLERY_DEMO("basic", "MenuCenterTextProxyStyle", [](QWidget *stage) -> QWidget * {
    QMenu *menu = inPlaceMenu(stage, new MenuCenterTextProxyStyle);
    menu->addAction(QStringLiteral("Share to class"));
    menu->addAction(QStringLiteral("Copy link"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Remove"));
    menu->setFixedWidth(180);
    return menu;
});

KIV_GALLERY_DEMO("basic", "CustomMenuIconSizeStyle", [](QWidget *stage) -> QWidget * {
    QMenu *menu = inPlaceMenu(stage, new CustomMenuIconSizeStyle(28));
    menu->addAction(dotIcon(QColor(0x00, 0x92, 0x65)), QStringLiteral("Camera on"));
    menu->addAction(dotIcon(QColor(0xF5, 0x3F, 0x3F)), QStringLiteral("Microphone off"));
    menu->addAction(dotIcon(QColor(0x33, 0x70, 0xFF)), QStringLiteral("Share screen"));
    return menu;
});
