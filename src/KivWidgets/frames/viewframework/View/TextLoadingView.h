#pragma once

#include "frames/viewframework/View/ILoadingView.h"

class QLabel;

// The loading text of the client beside an icon, centred.
class KIVWIDGETS_EXPORT TextLoadingView : public ILoadingView {
    Q_OBJECT
public:
    explicit TextLoadingView(QWidget *parent = nullptr);

    // The text is not shown: the view always says it is loading.
    void startLoading(const QString &text) override;
    void stopLoading() override;

protected:
    QLabel *m_iconLabel = nullptr;
    QLabel *m_txtLabel = nullptr;
};
