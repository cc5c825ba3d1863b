#pragma once

#include "frames/panels/QMoveHandler_p.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace GuidanceTest {

// Screens of a chosen width for the dark look's scale.
class FakeScreens : public MoveScreenSource
{
public:
    explicit FakeScreens(const QVector<MoveScreen> &screens, int primary = 0) : m_screens(screens), m_primary(primary)
    { }
    QVector<MoveScreen> screens() const override { return m_screens; }
    int primaryScreen() const override { return m_primary; }
    int screenOf(const QWidget *) const override { return m_primary; }
    QPoint cursorPos() const override { return QPoint(); }

private:
    QVector<MoveScreen> m_screens;
    int m_primary;
};

// Installs one screen of the width at the origin while it lives.
struct ScreenWidth {
    explicit ScreenWidth(int width)
    {
        MoveScreen screen;
        screen.geometry = QRect(0, 0, width, width * 9 / 16);
        screen.availableGeometry = screen.geometry;
        MoveScreenSource::setCurrent(std::make_shared<FakeScreens>(QVector<MoveScreen> { screen }));
    }
    ~ScreenWidth() { MoveScreenSource::setCurrent(nullptr); }
};

inline QJsonObject fixture()
{
    QFile file(QStringLiteral(":/guidance/school_data.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The push buttons of the widget that sit on no other push button, top to
// bottom and left to right.
inline QList<QPushButton *> topButtons(QWidget *widget, bool pointingHandOnly = false)
{
    QList<QPushButton *> result;
    for (QPushButton *b : widget->findChildren<QPushButton *>()) {
        if (qobject_cast<QPushButton *>(b->parentWidget()))
            continue;
        if (pointingHandOnly && b->cursor().shape() != Qt::PointingHandCursor)
            continue;
        result.append(b);
    }
    std::sort(result.begin(), result.end(), [widget](QPushButton *a, QPushButton *b) {
        const QPoint pa = a->mapTo(widget, QPoint());
        const QPoint pb = b->mapTo(widget, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return result;
}

} // namespace GuidanceTest
