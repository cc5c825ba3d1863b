#include "ScreenShareSource.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

class QtScreenSource : public ScreenShareSource
{
public:
    QImage grabScreen(const QRect &rect) override
    {
        QScreen *screen = QGuiApplication::screenAt(rect.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return {};
        return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
    }
    QImage grabWindow(quint64 window) override
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->grabWindow(WId(window)).toImage() : QImage();
    }
    QPoint cursorPos() const override { return QCursor::pos(); }
    // Qt cannot read the system pointer's picture.
    QPixmap cursorPicture() const override { return {}; }
};

ScreenShareSource::Factory &factory()
{
    static ScreenShareSource::Factory f;
    return f;
}

} // namespace

ScreenShareSource::~ScreenShareSource() = default;

std::unique_ptr<ScreenShareSource> ScreenShareSource::create()
{
    if (factory())
        return factory()();
    return std::make_unique<QtScreenSource>();
}

void ScreenShareSource::setFactory(Factory f)
{
    factory() = std::move(f);
}
