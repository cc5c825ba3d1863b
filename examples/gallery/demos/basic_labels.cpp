/*
 * Registers demos of the label widgets and a few small line edits. Sample texts are often longer
 * than the space they get, so that wrapping, eliding or scrolling can be seen, and icons come from
 * the gallery's own resources through one helper. Most labels share a white style, which keeps
 * them readable on any stage colour.
 */
#include "GalleryRegistry.h"

#include "basic/labels/ElidedLabel.h"
#include "basic/labels/IconTextView.h"
#include "basic/labels/KivBriefLabel.h"
#include "basic/labels/KivElidedLabel.h"
#include "basic/labels/KivFileLineEdit.h"
#include "basic/labels/KivTextLineEdit.h"
#include "basic/labels/MaxTwoLineLabelWithIconWidget.h"
#include "basic/labels/NewFeatureRedDotLabel.h"
#include "basic/labels/QClickLabel.h"
#include "basic/labels/QCustomClickLabel.h"
#include "basic/labels/ScrollLabel.h"
#include "basic/labels/ShortcutEdit.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace {

// One of the gallery's own icons, side logical pixels wide.
QPixmap galleryIcon(const char *name, int side)
{
    // The name is inserted into the resource path without a check; one that matches no file gives
    // a null pixmap, and the label then shows no icon.
    return QIcon(QStringLiteral(":/gallery/images/%1.svg").arg(QLatin1String(name))).pixmap(QSize(side, side));
}

// Has no selector, so it applies to the widget and its children alike, including the inner icon
// and text labels of the composite views.
const QString kWhiteLook = QStringLiteral("background: #FFFFFF; color: #333333;");

} // namespace

KIV_GALLERY_DEMO("basic", "VerticalIconTextView", [](QWidget *stage) -> QWidget * {
    auto *view = new VerticalIconTextView(stage);
    view->setStyleSheet(kWhiteLook);
    view->getIconLabel()->setPixmap(galleryIcon("homework", 32));
    view->setText(QStringLiteral("Homework"));
    view->setFixedSize(120, 80);
    return view;
});

KIV_GALLERY_DEMO("basic", "HorizontalIconTextView", [](QWidget *stage) -> QWidget * {
    auto *view = new HorizontalIconTextView(stage);
    view->setStyleSheet(kWhiteLook);
    view->getIconLabel()->setPixmap(galleryIcon("share", 28));
    view->setText(QStringLiteral("Share to class"));
    view->setFixedSize(180, 40);
    return view;
});

KIV_GALLERY_DEMO("basic", "MaxTwoLineLabelWithIconWidget", [](QWidget *stage) -> QWidget * {
    // The 200 and 16 recur below as the fixed width and the icon's side; change them together, or
    // the widget is built for other measures than it is given.
    auto *label = new MaxTwoLineLabelWithIconWidget(stage, true, 200, 16,
        QStringLiteral("Unit three review: fractions, decimals and percentages with worked examples"));
    label->setStyleSheet(kWhiteLook);
    label->getIconLabel()->setPixmap(galleryIcon("review", 16));
    label->setFixedWidth(200);
    return label;
});

KIV_GALLERY_DEMO("basic", "QClickLabel", [](QWidget *stage) -> QWidget * {
    auto *label = new QClickLabel(QStringLiteral("View details"), stage);
    label->setStyleSheet(QStringLiteral("background: #FFFFFF; color: #3d7eff;"));
    label->setFixedSize(120, 24);
    return label;
});

KIV_GALLERY_DEMO("basic", "QCustomClickLabel", [](QWidget *stage) -> QWidget * {
    auto *label = new QCustomClickLabel(
        QStringLiteral("A course description long enough to need two lines, and then some more, so it elides."), stage);
    label->setStyleSheet(kWhiteLook);
    // Small on purpose: the text must not fit, or there would be no eliding to see.
    label->setFixedSize(180, 40);
    return label;
});

// Given no size, text or style here, so it appears just as its constructor leaves it.
KIV_GALLERY_DEMO(
    "basic", "NewFeatureRedDotLabel", [](QWidget *stage) -> QWidget * { return new NewFeatureRedDotLabel(stage); });

KIV_GALLERY_DEMO("basic", "KivElidedLabel", [](QWidget *stage) -> QWidget * {
    auto *label = new KivElidedLabel(stage);
    label->setStyleSheet(kWhiteLook);
    // Derives the height from the font rather than a pixel count, giving exactly three lines: with
    // a line spacing of 16 it would be 48. The text below is long enough to overflow that.
    label->setFixedSize(200, label->fontMetrics().lineSpacing() * 3);
    label->setText(QStringLiteral("Fractions compare parts of a whole; decimals write them in tenths and "
                                  "hundredths; percentages scale them to a hundred, and all three describe "
                                  "the same amounts in different ways."));
    return label;
});

KIV_GALLERY_DEMO("basic", "ElidedLabel", [](QWidget *stage) -> QWidget * {
    // Eliding in the middle keeps both ends of the path, so the file name at the end stays
    // readable within 220 pixels.
    auto *label = new ElidedLabel(
        QStringLiteral("/home/teacher/courses/2026/spring/mathematics/unit-3/review.zpk"), Qt::ElideMiddle, stage);
    label->setStyleSheet(kWhiteLook);
    label->setFixedSize(220, 24);
    return label;
});

KIV_GALLERY_DEMO("basic", "ScrollLabel", [](QWidget *stage) -> QWidget * {
    auto *scroll = new ScrollLabel(stage);
    scroll->setStyleSheet(kWhiteLook);
    scroll->setAttribute(Qt::WA_StyledBackground);
    // Narrower than the text set next, which gives the label something to scroll.
    scroll->setFixedSize(160, 24);
    scroll->setText(QStringLiteral("Live now: open class on fractions and decimals"));
    return scroll;
});

KIV_GALLERY_DEMO("basic", "KivBriefLabel", [](QWidget *stage) -> QWidget * {
    auto *brief = new KivBriefLabel(stage);
    brief->setAttribute(Qt::WA_StyledBackground);
    // Restricts the background to the outer widget, unlike the shared white style, which would
    // also recolour its children.
    brief->setStyleSheet(QStringLiteral("KivBriefLabel{background: #FFFFFF;}"));
    // Set along with a real text, so the placeholder comes into play once the text is empty.
    brief->setPlaceholderText(QStringLiteral("Add a short introduction"));
    brief->setText(QStringLiteral("Weekly practice for the spring term: fractions, decimals, percentages and ratios."));
    return brief;
});

KIV_GALLERY_DEMO("basic", "KivFileLineEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new KivFileLineEdit(stage);
    // An upper bound rather than a fixed width: the edit may still be narrower than 220.
    edit->setMaximumWidth(220);
    edit->setText(QStringLiteral("Unit three review.zpk"));
    return edit;
});

KIV_GALLERY_DEMO("basic", "KivTextLineEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new KivTextLineEdit(stage);
    edit->setMaximumWidth(220);
    edit->setPlaceholderText(QStringLiteral("Class name"));
    edit->setText(QStringLiteral("Grade 5 mathematics"));
    return edit;
});

KIV_GALLERY_DEMO("basic", "ShortcutEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new ShortcutEdit(stage);
    edit->setFixedWidth(160);
    // Joining the modifiers and the key with | makes a single chord, Ctrl+Alt+A; passing them as
    // separate arguments would mean keys pressed one after another.
    edit->setKeySequence(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    return edit;
});
