#pragma once

#include "SmartCaptionControls_p.h"
#include "SmartCaptionSettingsWidget.h"

#include <functional>

class QScrollArea;
class QScrollBar;
class QVBoxLayout;

// Floating, frameless, non-activating base of both panels, painting the shared background.
class KIVWIDGETS_AUTOTEST_EXPORT SmartCaptionSettingsWidget::PanelBase : public QWidget
{
public:
    explicit PanelBase(double scale, QWidget *parent = nullptr);
    ~PanelBase() override;

protected:
    void paintEvent(QPaintEvent *event) override;

    double m_scale;
};

// Font size, source and translation rows, bilingual switch.
class KIVWIDGETS_AUTOTEST_EXPORT SmartCaptionSettingsWidget::MainPanel : public SmartCaptionSettingsWidget::PanelBase
{
public:
    MainPanel(std::function<void()> onSourceRow, std::function<void()> onTargetRow,
        std::function<void(bool)> onBilingual, std::function<void(int)> onFontSize, double scale,
        QWidget *parent = nullptr);
    ~MainPanel() override;

    void setActiveRow(int which);
    void setSourceText(const QString &text);
    void setTargetText(const QString &text);
    void setShowBilingual(bool show);
    void setFontSizeLevel(int level);
    void setSourceSelectable(bool selectable);

    FontSizeRow *fontRow() const { return m_fontRow; }
    RowWidget *sourceRow() const { return m_sourceRow; }
    RowWidget *targetRow() const { return m_targetRow; }
    RowWidget *bilingualRow() const { return m_bilingualRow; }
    SmartCaptionToggleSwitch *bilingualSwitch() const { return m_bilingualSwitch; }

private:
    FontSizeRow *m_fontRow = nullptr;
    RowWidget *m_sourceRow = nullptr;
    RowWidget *m_targetRow = nullptr;
    RowWidget *m_bilingualRow = nullptr;
    SmartCaptionToggleSwitch *m_bilingualSwitch = nullptr;
};

// Scrollable list of languages with a check mark on the current one.
class KIVWIDGETS_AUTOTEST_EXPORT SmartCaptionSettingsWidget::LangPanel : public SmartCaptionSettingsWidget::PanelBase
{
public:
    LangPanel(std::function<void(int)> onOptionClicked, double scale, QWidget *parent = nullptr);
    ~LangPanel() override;

    void setOptions(const QList<QPair<QString, QString>> &options);
    void setCheckedIndex(int index);
    void relayout();
    void syncScrollBar();
    void onRowClicked(int index);

    QList<RowWidget *> rows() const { return m_rows; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QScrollBar *scrollBar() const { return m_scrollBar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scrollToChecked();

    QList<RowWidget *> m_rows;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    std::function<void(int)> m_onOptionClicked;
    // Bumped by each rebuild, so a press whose callback rebuilt the rows leaves the new check alone.
    quint64 m_generation = 0;
    int m_checkedIndex = -1;
};
