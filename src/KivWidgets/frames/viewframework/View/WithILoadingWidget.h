#pragma once

#include "frames/viewframework/View/ILoadingView.h"

#include <QPointer>

// A widget that owns a loading indicator set by the derived widget.
class KIVWIDGETS_EXPORT WithILoadingWidget : public QWidget {
    Q_OBJECT
public:
    explicit WithILoadingWidget(QWidget *parent = nullptr);

    void startLoading(const QString &text);
    void stopLoading();

protected:
    QPointer<ILoadingView> m_loadingView;
};
