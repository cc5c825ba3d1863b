#pragma once

#include "frames/viewframework/Service/ThinServiceBase.h"

#include "AsyncFuture.h"

#include <QFuture>
#include <QSize>
#include <QString>

#include <functional>

// A service that can also close its view, drive the view's loading indicator,
// tell when its data are ready and how large its dialog should be.
class KIVWIDGETS_EXPORT ServiceBase : public ThinServiceBase {
    Q_OBJECT
public:
    static constexpr int kDefaultDialogWidth = 328;
    static constexpr int kDefaultDialogHeight = 220;

    explicit ServiceBase(QObject *parent = nullptr);
    ~ServiceBase() override;

    // Finishes once the derived service completes m_dataReadyDeferred; ends
    // cancelled if the service goes first.
    virtual QFuture<void> getDataReadyFuture() const;

    void showLoading(const QString &text);
    void stopLoading();
    void setShowLoadingFunc(std::function<void(const QString &)> func);
    void setStopLoadingFunc(std::function<void()> func);

    QSize getCustomedNormalDialogSize() const;
    void setCustomedNormalDialogSize(const QSize &size);

    // Closes the view widget and reports it; does nothing without a widget.
    void closeView();

signals:
    void signalViewClosed();

protected:
    AsyncFuture::Deferred<void> m_dataReadyDeferred;
    std::function<void(const QString &)> m_showLoadingFunc;
    std::function<void()> m_stopLoadingFunc;
    QSize m_customedNormalDialogSize { kDefaultDialogWidth, kDefaultDialogHeight };
    QString m_name;
};
