#pragma once

#include <QMargins>
#include <QString>

class ActionImages;
class QHBoxLayout;
class QLabel;
class QPainter;
class QRect;
class QWidget;

// What the two classroom frames share of their title strip and background.
namespace RoomFrame {

constexpr int kTitleHeight = 24;

struct TitleStrip {
    QLabel *label = nullptr;
    QHBoxLayout *buttons = nullptr;
};

// Lays out the title label, a stretch and the row of title buttons in
// titleWidget.
TitleStrip buildTitleStrip(QWidget *titleWidget, const QMargins &margins, int buttonSpacing);

// The title button's images per state; margin is the sheet's margin value.
QString titleButtonStyleSheet(const ActionImages &images, const QString &margin);

// Draws the panels' background image over target as a nine-patch with the
// same margins in image and target, after cutting `cut` off the image's
// edges. A missing image, or one too small for the margins, draws nothing.
void drawBackground(QPainter &painter, const QRect &target, const QMargins &margins, const QMargins &cut = QMargins());

} // namespace RoomFrame
