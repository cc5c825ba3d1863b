#pragma once

#include "kivwidgets_global.h"

#include <QTextBrowser>

// Read-only view of chat messages. A copied selection carries the chat's rich
// format, so it pastes into the chat input with its emoji, pictures and cards; a
// clicked link opens with the desktop (http, https and mailto only), with
// "http://" tried in front of an address written without a scheme.
class KIVWIDGETS_EXPORT ChatTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit ChatTextBrowser(QWidget *parent = nullptr);

protected:
    QMimeData *createMimeDataFromSelection() const override;

private slots:
    void onAnchorClicked(const QUrl &url);

private:
    static void decodeUrl(QString &url);
};
