#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// A service that knows the widget showing its view. The widget is not owned;
// the pointer turns null by itself once the widget is destroyed.
class KIVWIDGETS_EXPORT ThinServiceBase : public QObject {
    Q_OBJECT
public:
    explicit ThinServiceBase(QObject *parent = nullptr);

    void setOnlyUseAsParentView(QWidget *view);
    QWidget *getOnlyUseAsParentView() const;

    // Shows or hides the view widget, if there is one.
    virtual void showView(bool visible);

protected:
    QPointer<QWidget> m_onlyUseAsParentView;
};
