#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

// One demo: a widget built with sample data, as a host would build it.
// The factory gets the stage it may parent to; a widget that is a window
// (a dialog, a pop-up) is shown on its own.
struct GalleryDemo {
    QString subsystem;
    QString name;
    std::function<QWidget *(QWidget *stage)> create;
};

// A demo whose picture arrives late (a share viewer) sets this property to
// true on the widget that shows it, and to false once it is there: the
// screenshot waits for it (bounded).
inline constexpr char kGalleryPending[] = "galleryPending";

class GalleryRegistry
{
public:
    static bool add(const QString &subsystem, const QString &name, std::function<QWidget *(QWidget *stage)> create);
    static QVector<GalleryDemo> demos(); // sorted by subsystem, then name
};

#define KIV_GALLERY_CONCAT2(a, b) a##b
#define KIV_GALLERY_CONCAT(a, b) KIV_GALLERY_CONCAT2(a, b)
// KIV_GALLERY_DEMO("basic", "KivCustomMenu", [](QWidget *stage) -> QWidget * { ... });
#define KIV_GALLERY_DEMO(subsystem, name, ...)                                                                         \
    static const bool KIV_GALLERY_CONCAT(kivGalleryDemo_, __LINE__)                                                    \
        = GalleryRegistry::add(QStringLiteral(subsystem), QStringLiteral(name), __VA_ARGS__)
