#pragma once

#include "kivwidgets_global.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;

// A loading indicator widget; the base shows nothing.
class KIVWIDGETS_EXPORT ILoadingView : public QWidget {
    Q_OBJECT
public:
    explicit ILoadingView(QWidget *parent = nullptr);

    virtual void startLoading(const QString &text);
    virtual void stopLoading();

protected:
    QHBoxLayout *m_layout = nullptr;
};
