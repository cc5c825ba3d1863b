#include "ThemeMessageBox.h"

#include <QAbstractButton>

namespace {

KivMessageBox::Runner &installedRunner()
{
    static KivMessageBox::Runner runner;
    return runner;
}

QString boxStyleSheet(int theme)
{
    const bool light = theme != 0;
    const QString bg = light ? QStringLiteral("#FFFFFF") : QStringLiteral("#2B2B2B");
    const QString fg = light ? QStringLiteral("#333333") : QStringLiteral("#E6E6E6");
    return QStringLiteral("QMessageBox{background:%1;}"
                          "QMessageBox QLabel{color:%2;font-size:14px;}"
                          "QMessageBox QPushButton{background:#009265;color:#FFFFFF;border:none;border-radius:4px;"
                          "min-width:72px;min-height:28px;}")
        .arg(bg, fg);
}

} // namespace

KivMessageBox::KivMessageBox(int theme, QMessageBox::Icon icon, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QWidget *parent)
    : QMessageBox(icon, title, text, buttons, parent), m_theme(theme)
{
    setStyleSheet(boxStyleSheet(theme));
    reportStandardButtons();
}

KivMessageBox::KivMessageBox(QWidget *parent, int theme, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
    std::shared_ptr<CustomMessageBoxPod>)
    : QMessageBox(QMessageBox::NoIcon, title, text, buttons, parent), m_theme(theme)
{
    setStyleSheet(boxStyleSheet(theme));
    setDefaultButton(defaultButton);
    reportStandardButtons();
}

void KivMessageBox::reportStandardButtons()
{
    connect(this, qOverload<QAbstractButton *>(&QMessageBox::buttonClicked), this,
        [this](QAbstractButton *button) { emit buttonClicked(standardButton(button)); });
}

void KivMessageBox::setRunner(Runner runner)
{
    installedRunner() = std::move(runner);
}

QMessageBox::StandardButton KivMessageBox::run(KivMessageBox &box)
{
    if (const Runner &runner = installedRunner())
        return runner(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
