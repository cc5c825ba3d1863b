#pragma once

#include "kivwidgets_global.h"

#include "KivWebWindowBase.h"

// An application-modal web window whose exec blocks until it closes.
class KIVWIDGETS_EXPORT KivWebDialogBase : public KivWebWindowBase
{
    Q_OBJECT

public:
    KivWebDialogBase();
    KivWebDialogBase(QWidget *parent, Qt::WindowFlags flags);

    // Runs a local event loop until the dialog closes or is deleted; returns 0.
    virtual int exec();

protected:
    KivWebDialogBase(QFramePrivate &dd, QWidget *parent, Qt::WindowFlags flags);

    void initWindowFlags() override;
};
