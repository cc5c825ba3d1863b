#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QHBoxLayout;

// A dark translucent cover laid over a window or area; the host puts one
// content widget into its main layout. Closing the mask deletes it.
class KIVWIDGETS_EXPORT MaskWrapperWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MaskWrapperWidget(QWidget *parent = nullptr);

    QHBoxLayout *getMainLayout() const;

private:
    void initWidget();

    QHBoxLayout *m_mainLayout = nullptr;
};
