#pragma once

#include "kivwidgets_global.h"

#include "frames/panels/WidgetInRoom.h"

class TembxItemWidget;

// The classroom panel in which the user chooses to open a local file or the
// cloud files, the latter by a QR-code or a password login. It reports the
// choice; the host opens what was chosen.
class KIVWIDGETS_EXPORT TemBrixXCloudChooseWidget : public WidgetInRoom
{
    Q_OBJECT

public:
    explicit TemBrixXCloudChooseWidget(QWidget *parent = nullptr);

signals:
    void openLoca();
    void qrLogin();
    void clickLogin();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initContentWidget();

    QWidget *m_contentWidget = nullptr;
    TembxItemWidget *m_localCard = nullptr;
    TembxItemWidget *m_cloudCard = nullptr;
};
