/*
 * Grabs the primary screen and delivers the picture by calling the receiver's slot by name through
 * the meta-object system. The call is queued, so the slot runs later from the event loop of the
 * receiver's thread, not inside start.
 */
#include "PrScrnProxy.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

PrScrnProxy *PrScrnProxy::instance()
{
    static PrScrnProxy proxy;
    return &proxy;
}

void PrScrnProxy::start(
    const QString &name, const QSize &maxSize, bool, bool, QObject *receiver, const char *slot, bool)
{
    if (!receiver || !slot)
        return;
    // A directly connected slot may still call setCancelled here and affect this capture, since
    // the flag is read afterwards.
    emit captureStarted(name);
    // SLOT() puts a code digit in front of the signature.
    QByteArray method(slot);
    // invokeMethod wants the bare name: 1onShot(QPixmap) is cut down to onShot.
    if (!method.isEmpty() && method.at(0) >= '0' && method.at(0) <= '9')
        method.remove(0, 1);
    if (const int paren = method.indexOf('('); paren >= 0)
        method.truncate(paren);

    QPixmap picture;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!m_cancelled && screen) {
        picture = screen->grabWindow(0);
        // Pictures are only shrunk, never enlarged: 3840 x 2160 with a maximum of 1920 x 1920
        // becomes 1920 x 1080.
        if (picture.width() > maxSize.width() || picture.height() > maxSize.height())
            picture = picture.scaled(maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (!QMetaObject::invokeMethod(receiver, method.constData(), Qt::QueuedConnection, Q_ARG(QPixmap, picture)))
        qWarning() << "PrScrnProxy: the receiver has no slot" << slot;
}

void PrScrnProxy::setCancelled(bool cancelled)
{
    m_cancelled = cancelled;
}
