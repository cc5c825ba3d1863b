#pragma once

#include "kivwidgets_global.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

// Live-caption settings: the source and translation languages, bilingual display and the
// caption font size. The object itself stays hidden at 0 x 0; showRelativeTo() opens two
// floating panels beside the anchor, which close on any press outside them or when an
// application-modal window opens. Setters never signal; the signals report the user's picks.
// Options are (shown text, value) pairs in display order.
class KIVWIDGETS_EXPORT SmartCaptionSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    class PanelBase;
    class MainPanel;
    class LangPanel;
    using Option = QPair<QString, QString>;

    explicit SmartCaptionSettingsWidget(double scale, QWidget *parent = nullptr);
    ~SmartCaptionSettingsWidget() override;

    void setSourceLanguage(const QString &lang);
    void setSourceLanguageSelection(const QString &lang, const QString &show);
    void setTargetLanguage(const QString &lang);
    void setTargetLanguageSelection(const QString &transLang, const QString &show);
    void setShowBilingual(bool show);
    void setFontSizeLevel(int level);
    void setIsTeacher(bool isTeacher);
    void setLanguageOptions(bool isSource, const QList<QPair<QString, QString>> &options);

    void showRelativeTo(QWidget *anchor, QWidget *window);
    void dismiss();
    bool isOpen() const;
    void repositionIfOpen();

signals:
    void sourceLanguageChanged(QString lang);
    void sourceLanguageSelectionChanged(QString model, QString showLang);
    void targetLanguageChanged(QString lang);
    void targetLanguageSelectionChanged(QString transLang, QString showLang);
    void showBilingualChanged(bool show);
    void fontSizeChanged(int level);
    void panelDismissed();
    void panelWindowShown(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensurePanels();
    void positionMainPanel(QWidget *anchor);
    void positionLangPanel();
    void showLangPanel(int which, bool isSource);
    void hideLangPanel();
    void onRowClicked(bool isSource, int index);
    void scheduleApplicationModalDismiss();
    QString targetDisplayText() const;

    QPointer<MainPanel> m_mainPanel;
    QPointer<LangPanel> m_langPanel;
    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_window;
    QString m_sourceLang = QStringLiteral("auto_mix");
    QString m_sourceShow;
    QString m_targetLang;
    QString m_targetShow;
    bool m_showBilingual = false;
    bool m_langPanelForSource = true;
    int m_fontSizeLevel = 1;
    bool m_isTeacher = true;
    bool m_modalDismissPending = false;
    QList<QPair<QString, QString>> m_sourceOptions;
    QList<QPair<QString, QString>> m_targetOptions;
    double m_scale;
};
