#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Pictures rendered for one device-pixel target and kept, so that paints of
// the assistant's animations only draw. A new target size drops them all.
// What is rendered is also shared, within a memory bound, by every set of
// the process: a new widget of the same pictures does not render them again.
class RenderedPictures
{
public:
    void setTarget(const QSize &deviceSize);
    QSize target() const { return m_target; }
    // The kept picture for key, else what render() gives (a null image too);
    // key names everything the picture depends on besides the target.
    const QImage &picture(const QString &key, const std::function<QImage()> &render);
    // The picture of a file scaled to fit the target, keeping its aspect ratio.
    const QImage &fitted(const QString &path);

    // A frame number as animation pictures are named: five digits.
    static QString frameName(int frame);

private:
    QSize m_target;
    QHash<QString, QImage> m_pictures;
};
