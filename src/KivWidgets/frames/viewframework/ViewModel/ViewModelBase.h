#pragma once

#include "frames/KivCustomNormalDialog.h"

#include <QObject>
#include <QPointer>
#include <QSize>

class ICustomedTitleBar;
class ModelBase;
class ServiceBase;
class ViewBase;

// Shows a view with its model in a new KivCustomNormalDialog. A show call
// returns at once with the dialog, hidden; the dialog appears from the event
// loop once the view reports that it is ready. The close button only asks the
// view to close (signalTryCloseView with true). The view model owns nothing:
// the view becomes the dialog's child, the dialog its parent's and deletes
// itself on close; every collaborator is held weakly.
class KIVWIDGETS_EXPORT ViewModelBase : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultDialogWidth = 390;
    static constexpr int kDefaultDialogHeight = 208;

    ViewModelBase(ViewBase *view, ModelBase *model, QObject *parent = nullptr, ICustomedTitleBar *bar = nullptr);
    ~ViewModelBase() override;

    // A TitleType3 dialog of the normal size: the service's, or 390 x 208.
    virtual QPointer<QWidget> showInNormalDialogAsync(
        bool modal = false, QWidget *parent = nullptr, const QString &title = QString());
    virtual QPointer<QWidget> showInNormalDialogWithTitleBarAsync(
        ICustomedTitleBar *bar, bool modal = false, QWidget *parent = nullptr);

    // Modal dialogs run exec from the event loop, never inside this call. A
    // view that is already gone gives a null pointer and no dialog.
    QPointer<QWidget> showInCustomNormalDialogAsync(
        bool modal, KivCustomNormalDialog::Type type, int w, int h, const QString &title, QWidget *parent);
    QPointer<QWidget> showInCustomNormalDialogAsync(
        bool modal, int w, int h, QWidget *parent, ICustomedTitleBar *bar, bool maxButton);

    // Null once the view is destroyed.
    ViewBase *getView() const;
    // Null once a model that is a QObject is destroyed.
    ModelBase *getModel() const;

protected:
    QPointer<ViewBase> m_view;
    ModelBase *m_model = nullptr;
    QPointer<ServiceBase> m_service;
    QPointer<ICustomedTitleBar> m_titleBar;
    QPointer<KivCustomNormalDialog> m_dialog;

private:
    QSize normalSize() const;
    void prepareDialog(KivCustomNormalDialog *dialog, int w, int h);
    QPointer<QWidget> showWhenReady(KivCustomNormalDialog *dialog, bool modal, QWidget *parent);

    // Tells a model that is a QObject and has gone from one that never was.
    QPointer<QObject> m_modelObject;
    bool m_modelIsObject = false;
};
