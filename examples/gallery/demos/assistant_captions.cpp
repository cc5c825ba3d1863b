/*
 * Shows the caption settings panels at work: a mock caption bar has a button that opens them, and
 * a read-only log beneath lists the signals they send. The settings get their languages and
 * starting values first, and the log is connected afterwards, so the setup leaves no lines in it.
 * From then on, a user's choice travels from the panel through a signal to a small write helper
 * and into the log.
 */
#include "GalleryRegistry.h"

#include "assistant/captions/SmartCaptionSettingsWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

KIV_GALLERY_DEMO("assistant", "SmartCaptionSettingsWidget", [](QWidget *stage) -> QWidget * {
    // A caption bar whose settings button opens the panels; every signal is written below it.
    auto *window = new QWidget(stage);
    window->setFixedSize(600, 220);
    // Without a selector these rules also reach the child widgets, which is why the bar and the
    // log set backgrounds of their own.
    window->setStyleSheet(QStringLiteral("background:#1E1F22; color:white;"));
    auto *layout = new QVBoxLayout(window);
    auto *bar = new QWidget(window);
    bar->setStyleSheet(QStringLiteral("background:#2B2C30; border-radius:6px;"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->addWidget(
        new QLabel(QStringLiteral("Caption: the area grows with the radius squared."), bar));
    auto *button = new QPushButton(QStringLiteral("Settings"), bar);
    barLayout->addWidget(button);
    layout->addWidget(bar);
    auto *log = new QPlainTextEdit(window);
    log->setReadOnly(true);
    log->setStyleSheet(QStringLiteral("background:#141517; color:#BBBBBB;"));
    layout->addWidget(log);

    // Pairs of display name and language code, in that order. The automatic entry must stay first,
    // because the second list below is made by dropping the first element.
    const QList<QPair<QString, QString>> languages = { { QStringLiteral("Mixed (automatic)"),
                                                           QStringLiteral("auto_mix") },
        { QStringLiteral("English"), QStringLiteral("en") }, { QStringLiteral("Chinese"), QStringLiteral("zh") },
        { QStringLiteral("Japanese"), QStringLiteral("ja") }, { QStringLiteral("Korean"), QStringLiteral("ko") },
        { QStringLiteral("French"), QStringLiteral("fr") }, { QStringLiteral("German"), QStringLiteral("de") },
        { QStringLiteral("Spanish"), QStringLiteral("es") }, { QStringLiteral("Portuguese"), QStringLiteral("pt") },
        { QStringLiteral("Russian"), QStringLiteral("ru") } };
    auto *settings = new SmartCaptionSettingsWidget(1.0, window);
    // Takes the code before the name, the reverse of the pairs above.
    settings->setTargetLanguageSelection(QStringLiteral("en"), QStringLiteral("English"));
    settings->setLanguageOptions(true, languages);
    // mid(1) skips "auto_mix" and passes the other nine languages: automatic detection makes sense
    // for a source but not for a language to translate into.
    settings->setLanguageOptions(false, languages.mid(1));
    settings->setSourceLanguage(QStringLiteral("auto_mix"));
    settings->setFontSizeLevel(1);

    // Captures the log pointer by value, so the handlers below can keep their own copies after
    // this factory returns. They use the log as context object, which ends the connections when it
    // is destroyed.
    const auto write = [log](const QString &line) { log->appendPlainText(line); };
    // Captures pointers by value for the same reason; a reference to these locals would dangle by
    // the time of the first click.
    QObject::connect(button, &QPushButton::clicked, settings,
        [settings, button, window] { settings->showRelativeTo(button, window); });
    QObject::connect(settings, &SmartCaptionSettingsWidget::sourceLanguageChanged, log,
        [write](const QString &lang) { write(QStringLiteral("sourceLanguageChanged ") + lang); });
    QObject::connect(settings, &SmartCaptionSettingsWidget::targetLanguageChanged, log,
        [write](const QString &lang) { write(QStringLiteral("targetLanguageChanged ") + lang); });
    QObject::connect(settings, &SmartCaptionSettingsWidget::showBilingualChanged, log, [write](bool show) {
        write(QStringLiteral("showBilingualChanged ") + (show ? QStringLiteral("true") : QStringLiteral("false")));
    });
    QObject::connect(settings, &SmartCaptionSettingsWidget::fontSizeChanged, log,
        [write](int level) { write(QStringLiteral("fontSizeChanged %1").arg(level)); });
    QObject::connect(settings, &SmartCaptionSettingsWidget::panelDismissed, log,
        [write] { write(QStringLiteral("panelDismissed")); });
    write(QStringLiteral("Press Settings to choose languages, bilingual display and font size."));
    return window;
});
