#pragma once

#include "basic/buttons/IContactAvatar.h"
#include "kivwidgets_global.h"

#include <QWidget>

// Base of the host's contact widgets; subclasses place the avatar label.
class KIVWIDGETS_EXPORT KivWidget : public QWidget, public IContactAvatar
{
    Q_OBJECT

public:
    KivWidget(quint64 uid, bool online, QWidget *parent);
    ~KivWidget() override;
};
