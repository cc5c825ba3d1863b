#include "frames/viewframework/ViewModel/ViewModelBase.h"

#include "KivLogging_p.h"
#include "frames/viewframework/Model/ModelBase.h"
#include "frames/viewframework/Service/ServiceBase.h"
#include "frames/viewframework/View/ViewBase.h"

#include "AsyncFuture.h"

#include <QDebug>

ViewModelBase::ViewModelBase(ViewBase *view, ModelBase *model, QObject *parent, ICustomedTitleBar *bar)
    : QObject(parent), m_view(view), m_model(model), m_service(dynamic_cast<ServiceBase *>(model)), m_titleBar(bar),
      m_modelObject(dynamic_cast<QObject *>(model)), m_modelIsObject(m_modelObject)
{ }

ViewModelBase::~ViewModelBase()
{
    qCInfo(lcKivFrames, "view model destroy");
}

QPointer<QWidget> ViewModelBase::showInNormalDialogAsync(bool modal, QWidget *parent, const QString &title)
{
    const QSize size = normalSize();
    return showInCustomNormalDialogAsync(
        modal, KivCustomNormalDialog::TitleType3, size.width(), size.height(), title, parent);
}

QPointer<QWidget> ViewModelBase::showInNormalDialogWithTitleBarAsync(
    ICustomedTitleBar *bar, bool modal, QWidget *parent)
{
    m_titleBar = bar;
    const QSize size = normalSize();
    return showInCustomNormalDialogAsync(modal, size.width(), size.height(), parent, bar, false);
}

QPointer<QWidget> ViewModelBase::showInCustomNormalDialogAsync(
    bool modal, KivCustomNormalDialog::Type type, int w, int h, const QString &title, QWidget *parent)
{
    if (!m_view)
        return {};
    auto *dialog = new KivCustomNormalDialog(type, parent, Qt::WindowFlags(), nullptr, false);
    prepareDialog(dialog, w, h);
    dialog->setTitleText(title);
    return showWhenReady(dialog, modal, parent);
}

QPointer<QWidget> ViewModelBase::showInCustomNormalDialogAsync(
    bool modal, int w, int h, QWidget *parent, ICustomedTitleBar *bar, bool maxButton)
{
    if (!m_view)
        return {};
    m_titleBar = bar;
    auto *dialog
        = new KivCustomNormalDialog(KivCustomNormalDialog::CustomedTitle, parent, Qt::WindowFlags(), bar, maxButton);
    prepareDialog(dialog, w, h);
    return showWhenReady(dialog, modal, parent);
}

ViewBase *ViewModelBase::getView() const
{
    return m_view;
}

ModelBase *ViewModelBase::getModel() const
{
    return m_modelIsObject && !m_modelObject ? nullptr : m_model;
}

QSize ViewModelBase::normalSize() const
{
    return m_service ? m_service->getCustomedNormalDialogSize() : QSize(kDefaultDialogWidth, kDefaultDialogHeight);
}

void ViewModelBase::prepareDialog(KivCustomNormalDialog *dialog, int w, int h)
{
    dialog->setCurrentFixSize(w, h);
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setCenterWidget(m_view, true);
}

QPointer<QWidget> ViewModelBase::showWhenReady(KivCustomNormalDialog *dialog, bool modal, QWidget *parent)
{
    ViewBase *view = m_view;
    dialog->setSendCloseStatus(true);
    if (m_service)
        m_service->setOnlyUseAsParentView(dialog);

    connect(dialog, &KivCustomNormalDialog::closeBtnClicked, view, [view] { emit view->signalTryCloseView(true); });

    // Held as a plain widget: the handlers may meet it while it is being torn down.
    const QPointer<QWidget> dialogGuard(dialog);
    const QMetaObject::Connection viewGone = connect(view, &QObject::destroyed, dialog, [dialogGuard] {
        if (dialogGuard) {
            dialogGuard->hide();
            dialogGuard->close();
        }
    });
    // A dialog being destroyed takes the view down with it and must not be
    // closed again from there; QWidget says it is going before its children go.
    connect(dialog, &QObject::destroyed, view, [viewGone] { disconnect(viewGone); });

    const QPointer<QWidget> parentGuard(parent);
    AsyncFuture::observe(view->getUIInitializedFuture()).subscribe(this, [dialogGuard, parentGuard, modal] {
        auto *shown = qobject_cast<QDialog *>(dialogGuard.data());
        if (!shown)
            return;
        if (parentGuard) {
            shown->move(0, 0);
            shown->move(parentGuard->mapToGlobal(parentGuard->rect().center()) - shown->rect().center());
        }
        // exec may outlive the dialog, the view and this view model: nothing
        // is touched after it.
        if (modal)
            shown->exec();
        else
            shown->show();
    });
    return dialogGuard;
}
