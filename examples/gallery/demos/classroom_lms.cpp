/*
 * Fills the lesson, sharing and courseware widgets with sample data so that each can be shown
 * without a server. The sharing demos have their codes made locally: code() yields SVG bytes, and
 * codeImage() paints those bytes into a bitmap for the calls that are given a picture. The
 * remaining demos pass fixed lists, ranges or page counts to the widget's setters. Each widget is
 * created under the stage, and helper objects such as models and delegates are parented to the
 * view that uses them.
 */
#include "GalleryRegistry.h"

#include "classroom/camera/NetworkCameraCompleteLineEdit.h"
#include "classroom/courseware/KivConvertWsldWidget.h"
#include "classroom/courseware/KivCoursewarePageListView.h"
#include "classroom/lms/LMSAfterCreateTipSharingView.h"
#include "classroom/lms/LMSLessonDurationSelectWidget.h"
#include "classroom/lms/LMSLessonUnitSelectWidget.h"
#include "classroom/lms/LMSShareActivityInfoCardWidget.h"
#include "classroom/lms/LMSShareActivityView.h"
#include "classroom/lms/LMSShareQRCodeTipCard.h"

#include "KivUtilsQrCode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

const QString kMiniProgramUrl = QStringLiteral("https://lms.example.com/mini/homework?activity=8812");
const QString kActivityUrl = QStringLiteral("https://lms.example.com/activity/8812");

// The result is SVG markup, which is why codeImage can hand it to QSvgRenderer and why it carries
// no pixel size of its own for callers to choose.
QByteArray code(const QString &text)
{
    return KivUtils::genQrCode(text, 0, QColor(QStringLiteral("#1A1A1A")), QStringLiteral("#FFFFFF"));
}

QImage codeImage(const QString &text, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // The image starts with undefined pixels, so it is made white before the code is drawn over
    // it.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The target rectangle stretches the drawing to the full square, whatever size the SVG itself
    // declares.
    QSvgRenderer(code(text)).render(&painter, QRectF(0, 0, side, side));
    return image;
}

// Course rows as a host paints them: the course name on white.
class CourseRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The row takes the width the view offers and a fixed height of 36; painting is left to the
    // base class.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return { option.rect.width(), 36 };
    }
};

} // namespace

KIV_GALLERY_DEMO("classroom", "LMSLessonDurationSelectWidget", [](QWidget *stage) -> QWidget * {
    auto *picker = new LMSLessonDurationSelectWidget(stage);
    picker->setDurationRange(1800, 9000);
    // The default is set after the range and lies inside it: 3600 is between 1800 and 9000.
    picker->setDefaultDuration(3600);
    picker->setFixedSize(261, 280);
    return picker;
});

KIV_GALLERY_DEMO("classroom", "LMSLessonUnitSelectWidget", [](QWidget *stage) -> QWidget * {
    auto *picker = new LMSLessonUnitSelectWidget(stage);
    QVector<QSharedPointer<KivEngine::UnitInfo>> units;
    const QStringList names { QStringLiteral("Numbers and sets"), QStringLiteral("Linear equations"),
        QStringLiteral("Triangles"), QStringLiteral("Statistics") };
    for (int i = 0; i < names.size(); ++i) {
        auto unit = QSharedPointer<KivEngine::UnitInfo>::create();
        // The ids start at 8589934592, beyond 32 bits, so code that narrowed them to int would
        // lose the value. The cast comes before the shift because shifting a 32-bit int by 33 is
        // undefined.
        unit->id = (qint64(1) << 33) + i;
        unit->name = names.at(i);
        units.append(unit);
    }
    picker->setUnitList(units);
    // The current unit is given by its name, not its id. This text equals the third entry, whose
    // id is 8589934594, and is set once the list is in place.
    picker->setCurrentUnit(QStringLiteral("Triangles"));
    picker->setFixedSize(261, 260);
    return picker;
});

KIV_GALLERY_DEMO("classroom", "NetworkCameraCompleteLineEdit", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    box->setStyleSheet(QStringLiteral("background:#2B2B2B;"));
    auto *layout = new QVBoxLayout(box);
    auto *edit = new NetworkCameraCompleteLineEdit(box);
    edit->setList({ QStringLiteral("rtsp://192.168.1.20/live"), QStringLiteral("rtsp://192.168.1.21/live") });
    edit->setStyleSheet(QStringLiteral("color:#FFFFFF; background:#3F3F3F; border:none; padding:4px;"));
    edit->setPlaceholderText(QStringLiteral("rtsp://"));
    edit->setFixedWidth(260);
    layout->addWidget(edit);
    // The pop-up's rows, painted as it would show them under the entry.
    auto *rows = new QListView(box);
    auto *model = new QStandardItemModel(rows);
    // The rows are read back from the entry instead of from the literals above, so they show the
    // list as the entry holds it.
    for (const QString &address : edit->entries())
        model->appendRow(new QStandardItem(address));
    rows->setModel(model);
    // A view does not take ownership of its delegate, so the delegate is parented to the view to
    // be deleted with it.
    rows->setItemDelegate(new netWorkCameraItem(rows));
    rows->setStyleSheet(QStringLiteral("border: none; padding:0px; background: #3f3f3f;"));
    rows->setFixedSize(260, 60);
    layout->addWidget(rows);
    return box;
});

KIV_GALLERY_DEMO("classroom", "LMSShareQRCodeTipCard", [](QWidget *stage) -> QWidget * {
    auto *card = new LMSShareQRCodeTipCard(stage, QStringLiteral("Hand in"), QStringLiteral("Copy code"));
    card->setQrcodePixmapPic(code(kMiniProgramUrl));
    card->setFixedSize(128, 190);
    return card;
});

KIV_GALLERY_DEMO("classroom", "LMSShareActivityView", [](QWidget *stage) -> QWidget * {
    auto *view = new LMSShareActivityView(stage);
    // The flag tells the two codes apart: true goes with the mini program address and false with
    // the activity address. The first is passed as SVG bytes and the second as a bitmap, so both
    // overloads are used.
    view->setQrcodePixmapPic(code(kMiniProgramUrl), true);
    view->setQrcodePixmapPic(codeImage(kActivityUrl, 240), false);
    // Loading is ended once both codes have been handed over.
    view->stopLoading();
    view->setFixedSize(560, 200);
    return view;
});

KIV_GALLERY_DEMO("classroom", "LMSAfterCreateTipSharingView", [](QWidget *stage) -> QWidget * {
    // The view asks for its delegate through this callback. Parenting the delegate to the list it
    // is given ties its lifetime to that list.
    auto *view = new LMSAfterCreateTipSharingView(
        stage, [](QListView *list) -> QStyledItemDelegate * { return new CourseRowDelegate(list); });
    view->setActivityNameText(QStringLiteral("Homework: linear equations with two unknowns, exercises 1 to 12"));
    view->setActivityDescText(QStringLiteral("Hand in by Friday evening"));
    view->setCourseListData({ QStringLiteral("Maths 7A"), QStringLiteral("Maths 7B") });
    // Two courses at 36 pixels a row need 72, which fits within 80.
    view->setCourseListHintHeight(80);
    view->setQrcodePixmapPic(code(kMiniProgramUrl), true);
    view->setQrcodePixmapPic(code(kActivityUrl), false);
    view->showSharingControlLoading(false);
    view->setCenterSize(QSize(608, 480));
    return view;
});

KIV_GALLERY_DEMO("classroom", "LMSShareActivityInfoCardWidget", [](QWidget *stage) -> QWidget * {
    auto *card = new LMSShareActivityInfoCardWidget(stage);
    card->setActivityTitleTr(QStringLiteral("Linear equations: exercises 1 to 12"));
    card->setActivityEndTimeTr(QStringLiteral("2026-12-31 20:00"));
    card->setActivityBanJiTr(QStringLiteral("Maths 7A"));
    card->setImageContent(code(kMiniProgramUrl));
    // The selector names one object, so the white background is not applied to the card's other
    // children, as a bare declaration would be.
    card->setStyleSheet(QStringLiteral("#rootWidget{background:#FFFFFF;}"));
    card->setFixedSize(256, 420);
    return card;
});

KIV_GALLERY_DEMO("classroom", "LMSShareActivityInfoCardWidgetV2", [](QWidget *stage) -> QWidget * {
    auto *card = new LMSShareActivityInfoCardWidgetV2(stage, true);
    card->setSchoolName(QStringLiteral("Riverside"), 150);
    card->setActivityTitleTr(QStringLiteral("Week 12 log"));
    card->setActivityBanJiTr(QStringLiteral("English 8B"));
    card->setActivityOperationTipTr(QStringLiteral("Hold to hand in"));
    card->setImageContent(codeImage(kActivityUrl, 240));
    card->setStyleSheet(QStringLiteral("#wrapperWidget{background:#E8F6F1;}"));
    card->setFixedSize(256, 420);
    return card;
});

KIV_GALLERY_DEMO("classroom", "KivConvertWsldWidget", [](QWidget *stage) -> QWidget * {
    auto *widget = new KivConvertWsldWidget(stage);
    widget->setConvertProgress(37, 100);
    return widget;
});

KIV_GALLERY_DEMO("classroom", "KivCoursewarePageListView", [](QWidget *stage) -> QWidget * {
    auto *view = new KivCoursewarePageListView(stage);
    view->initPages(6);
    // The pages are created before one is selected; 2 is within six pages whether they are counted
    // from 0 or from 1.
    view->setCurrentPage(2);
    return view;
});
