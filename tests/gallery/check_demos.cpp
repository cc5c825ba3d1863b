// Demos of the screenshot run's checks: one shows an id the catalogue lacks,
// one only paints one, one shows an id it never looked up, one uses catalogue
// ids alone; one opens pictures the resources lack; one is sized from the
// screen it is shown on; one makes the library log at info level.

#include "GalleryRegistry.h"

#include "basic/TrId.h"
#include "frames/viewframework/Model/ModelBase.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

class PaintedText : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, trId("ID_gallerycheck_Painted"));
    }
};

} // namespace

KIV_GALLERY_DEMO("check", "LabelWithMissingId", [](QWidget *stage) -> QWidget * {
    auto *label = new QLabel(trId("ID_Cancel") + QLatin1Char(' ') + trId("ID_gallerycheck_Shown"), stage);
    label->setStyleSheet(QStringLiteral("background: white;"));
    return label;
});

KIV_GALLERY_DEMO("check", "PaintsMissingId", [](QWidget *stage) -> QWidget * {
    auto *widget = new PaintedText(stage);
    widget->setFixedSize(200, 40);
    return widget;
});

KIV_GALLERY_DEMO("check", "ShowsRawId", [](QWidget *stage) -> QWidget * {
    // The id itself as the button's text: no lookup happens.
    auto *button = new QPushButton(QStringLiteral("ID_gallerycheck_Raw"), stage);
    button->setFixedSize(200, 40);
    return button;
});

KIV_GALLERY_DEMO("check", "OpensMissingPictures", [](QWidget *stage) -> QWidget * {
    auto *label = new QLabel(trId("ID_Cancel"), stage);
    label->setStyleSheet(QStringLiteral("background: white;"));
    // One picture as a pixmap, one as a style sheet's image: neither is there.
    label->setPixmap(QPixmap(QStringLiteral(":/gallerycheck/absent.png")));
    label->setStyleSheet(QStringLiteral("background: white; border-image: url(:/gallerycheck/absent_border.png);"));
    return label;
});

KIV_GALLERY_DEMO("check", "LibraryLogsInfo", [](QWidget *stage) -> QWidget * {
    delete new ModelBase; // logs "model destroy"
    auto *label = new QLabel(trId("ID_Cancel"), stage);
    label->setStyleSheet(QStringLiteral("background: white;"));
    return label;
});

KIV_GALLERY_DEMO("check", "AllKnown", [](QWidget *stage) -> QWidget * {
    auto *label = new QLabel(trId("ID_Cancel"), stage);
    label->setStyleSheet(QStringLiteral("background: white;"));
    return label;
});

KIV_GALLERY_DEMO("check", "QuarterOfTheScreen", [](QWidget *stage) -> QWidget * {
    auto *widget = new QLabel(trId("ID_Cancel"), stage);
    widget->setStyleSheet(QStringLiteral("background: white;"));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    widget->setFixedSize(screen.width() / 4, screen.height() / 4);
    return widget;
});
