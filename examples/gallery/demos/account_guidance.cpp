/*
 * Puts the account and new-user guidance widgets in the gallery by handing the registration macro
 * a group, a title and a factory lambda for each. A factory receives the stage widget, builds its
 * demo as a child of it and returns the widget to show. The identity and grade demos read one
 * bundled JSON resource afresh whenever they are built, while the journey demos use a portrait
 * painted in code.
 */
#include "GalleryRegistry.h"

#include "account/KivAccountLineEdit.h"
#include "account/NewUserGuidance/GradeLevelWidget.h"
#include "account/NewUserGuidance/IdentitySelectionWidget.h"
#include "account/NewUserGuidance/IdentitySelectionWidgetX.h"
#include "account/NewUserGuidance/JourneyLearningWidget.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Yields an empty object when the resource cannot be opened, and likewise when the JSON is
// malformed or its root is not an object, so callers cannot tell these cases apart.
QJsonObject schoolData()
{
    QFile file(QStringLiteral(":/guidance/school_data.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A made-up portrait: a warm gradient with a head and shoulders.
QPixmap generatedAvatar()
{
    QPixmap avatar(160, 120);
    QPainter painter(&avatar);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 120);
    background.setColorAt(0, QColor(0xF6, 0xB2, 0x6B));
    background.setColorAt(1, QColor(0xE0, 0x6C, 0x4C));
    // A new QPixmap starts with undefined pixels, so the gradient has to cover the whole rectangle
    // before anything is drawn on it.
    painter.fillRect(avatar.rect(), background);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3B, 0x3F, 0x58));
    // The centre lies below the 120-pixel picture: the ellipse spans y 90 to 180, and clipping at
    // the bottom edge leaves its upper part as the shoulders.
    painter.drawEllipse(QPointF(80, 135), 50, 45);
    painter.setBrush(QColor(0xFF, 0xDD, 0xC2));
    painter.drawEllipse(QPointF(80, 55), 24, 28);
    return avatar;
}

} // namespace

KIV_GALLERY_DEMO("account", "IdentitySelectionWidget",
    [](QWidget *stage) -> QWidget * { return new IdentitySelectionWidget(QStringLiteral("en"), schoolData(), stage); });

KIV_GALLERY_DEMO("account", "IdentitySelectionWidgetX", [](QWidget *stage) -> QWidget * {
    return new IdentitySelectionWidgetX(QStringLiteral("en"), schoolData(), stage);
});

KIV_GALLERY_DEMO("account", "GradeLevelWidget",
    [](QWidget *stage) -> QWidget * { return new GradeLevelWidget(2, schoolData(), QStringLiteral("en"), stage); });

KIV_GALLERY_DEMO("account", "GradeLevelWidgetX",
    [](QWidget *stage) -> QWidget * { return new GradeLevelWidgetX(1, schoolData(), QStringLiteral("en"), stage); });

KIV_GALLERY_DEMO("account", "JourneyLearningWidget", [](QWidget *stage) -> QWidget * {
    return new JourneyLearningWidget(QStringLiteral("Ada Lovelace"), generatedAvatar(), stage);
});

KIV_GALLERY_DEMO("account", "JourneyLearningWidgetX", [](QWidget *stage) -> QWidget * {
    return new JourneyLearningWidgetX(QStringLiteral("Ada Lovelace"), generatedAvatar(), stage);
});

// The pop-up is a window of its own (and the offscreen platform cannot raise
// one), so the demo shows a picture of it below the entry.
KIV_GALLERY_DEMO("account", "KivAccountLineEdit", [](QWidget *stage) -> QWidget * {
    auto *panel = new QWidget(stage);
    panel->setStyleSheet(QStringLiteral("background:#F2F3F5;"));
    auto *layout = new QVBoxLayout(panel);
    auto *edit = new KivAccountLineEdit(panel);
    edit->addItems({ QStringLiteral("anna@example.org"), QStringLiteral("anna.k@example.org"),
        QStringLiteral("13800001111"), QStringLiteral("ben@example.org") });
    layout->addWidget(edit, 0, Qt::AlignLeft);
    {
        // As after typing "anna": the completed tail selected, without
        // showing the pop-up window itself.
        const QSignalBlocker quiet(edit);
        const QString account = QStringLiteral("anna@example.org");
        // Naming the base class runs QLineEdit's own setText, bypassing any version a derived
        // class declares.
        edit->QLineEdit::setText(account);
        // A negative length selects backwards: from 16 with length 4 - 16 = -12, which marks
        // "@example.org" and leaves the cursor right after "anna".
        edit->setSelection(account.size(), 4 - account.size());
    }
    static_cast<KivCompleteLineEdit *>(edit)->adjustHeight();
    auto *picture = new QLabel(panel);
    // grab() renders a widget without showing it; the label keeps that one picture and does not
    // follow later edits.
    picture->setPixmap(edit->popupWidget()->grab());
    layout->addWidget(picture);
    return panel;
});
