#pragma once

#include "kivwidgets_global.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A text in at most two lines, the second elided at the right, with an icon
// that trails the text or, in icon-in-first-line mode, leads the first line.
class KIVWIDGETS_EXPORT MaxTwoLineLabelWithIconWidget : public QWidget
{
    Q_OBJECT

public:
    MaxTwoLineLabelWithIconWidget(QWidget *parent, bool hasIcon, int maximumWidth, int iconWidth,
        const QString &text = QString(), bool addStretch = false, bool iconInFirstLine = false, int iconSpacing = 0);
    ~MaxTwoLineLabelWithIconWidget() override;

    // With useWidgetWidth the room is the widget's own width less its contents
    // margins, else the maximum width given at construction.
    void setText(const QString &text, bool useWidgetWidth);
    // Room taken off the icon's line from the next setText on.
    void setIconWidth(int width);
    void setAlignemnt(Qt::Alignment alignment);
    // Kept for callers of the shared interface; the texts keep their font.
    void setStyleBold();
    QLabel *getIconLabel() const;

protected:
    void setTextWhenIconInFirstLine(const QString &text, bool useWidgetWidth);

private:
    static constexpr int kMaxPieces = 20;

    int availableWidth(bool useWidgetWidth) const;
    QStringList breakText(const QString &text, int width) const;
    void showTwoLines(const QStringList &pieces, int secondLineWidth);
    void showOneLine(const QString &text);
    void detachSecondLine();
    void takeIconFromLayouts();

    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_firstLineLayout = nullptr;
    QLabel *m_firstLineLabel = nullptr;
    QHBoxLayout *m_secondLineLayout = nullptr;
    QLabel *m_secondLineLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
    bool m_hasIcon = false;
    int m_maximumWidth = 0;
    int m_iconWidth = 0;
    bool m_addStretch = false;
    bool m_stretchAdded = false;
    bool m_hasLastRequest = false;
    QString m_lastText;
    bool m_lastUseWidgetWidth = false;
    bool m_iconInFirstLine = false;
    int m_iconSpacing = 0;
};
