#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ErrorWidget;
}

// Stands in for content that failed to load: a picture row, a grey hint and
// optionally a reload link. Picture and look come from the theme's style sheet.
class KIVWIDGETS_EXPORT ErrorWidget : public QWidget
{
    Q_OBJECT

public:
    // A fixed underlying type: values beyond the known ones are valid and ignored.
    enum Theme : int { Classroom = 0, IM = 1 };
    Q_ENUM(Theme)

    explicit ErrorWidget(QWidget *parent = nullptr);
    ~ErrorWidget() override;

    void setTheme(ErrorWidget::Theme theme);

public slots:
    void setErrorHint(const QString &str);
    void setErrorHintWithReload(const QString &str);
    void setErrorHintWithAutoReload(const QString &str);

signals:
    void signalReloadClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onLinkActivated(const QString &link);

private:
    std::unique_ptr<Ui::ErrorWidget> m_ui;
};
