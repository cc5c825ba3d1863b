#include "KivWebDialogBase.h"

#include <QEventLoop>

KivWebDialogBase::KivWebDialogBase() : KivWebDialogBase(nullptr, Qt::WindowFlags()) { }

KivWebDialogBase::KivWebDialogBase(QWidget *parent, Qt::WindowFlags flags) : KivWebWindowBase(parent, flags) { }

KivWebDialogBase::KivWebDialogBase(QFramePrivate &dd, QWidget *parent, Qt::WindowFlags flags)
    : KivWebWindowBase(dd, parent, flags)
{ }

void KivWebDialogBase::initWindowFlags()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
}

int KivWebDialogBase::exec()
{
    QEventLoop loop;
    // A page that loaded before exec has shown the dialog already; it stays shown.
    const bool wasVisible = isVisible();
    showNormal();
    if (!wasVisible)
        hide();
    connect(this, &KivWebWindowBase::sigClose, &loop, &QEventLoop::quit);
    // A dialog deleted without a close event ends the loop too.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    return 0;
}
