#include "RenderedPictures_p.h"

void RenderedPictures::setTarget(const QSize &deviceSize)
{
    if (deviceSize == m_target)
        return;
    m_target = deviceSize;
    m_pictures.clear();
}

const QImage &RenderedPictures::picture(const QString &key, const std::function<QImage()> &render)
{
    auto it = m_pictures.find(key);
    if (it == m_pictures.end())
        it = m_pictures.insert(key, render());
    return it.value();
}

const QImage &RenderedPictures::fitted(const QString &path)
{
    return picture(path, [this, &path] {
        const QImage source(path);
        return source.isNull() ? source : source.scaled(m_target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}

QString RenderedPictures::frameName(int frame)
{
    return QStringLiteral("%1").arg(frame, 5, 10, QLatin1Char('0'));
}
