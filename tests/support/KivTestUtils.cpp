#include "KivTestUtils.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

void KivTest::spinEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace KivTest {

QStringList decodeWithZbar(const QImage &image, int border)
{
    QImage padded(image.size() + QSize(2 * border, 2 * border), QImage::Format_RGB32);
    padded.fill(Qt::white);
    {
        QPainter painter(&padded);
        painter.drawImage(border, border, image);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    if (!padded.save(path))
        return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), path });
    if (!zbar.waitForFinished(20000)) {
        qWarning("zbarimg did not run: %s", qPrintable(zbar.errorString()));
        return {};
    }
    const QString out = QString::fromUtf8(zbar.readAllStandardOutput());
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

StyleChanges::StyleChanges()
{
    qApp->installEventFilter(this);
}

bool StyleChanges::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::StyleChange)
        return false;
    // An address freed and taken again starts from nothing.
    if (!m_counts.contains(watched))
        connect(watched, &QObject::destroyed, this, [this, watched] { m_counts.remove(watched); });
    ++m_counts[watched];
    return false;
}

} // namespace KivTest
