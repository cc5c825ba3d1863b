#pragma once

#include "KivBaseLineEdit.h"

#include <QIcon>
#include <QSize>
#include <QString>

class QToolButton;

// A search box: a search icon painted at the left, a clear button at the
// right while it holds text, and signals for focus changes and clearing.
class KIVWIDGETS_EXPORT SearchLineEdit : public KivBaseLineEdit
{
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget *parent = nullptr);
    ~SearchLineEdit() override;

    void setText(const QString &text);
    // Fixed text margins 25 and 20 when the icon loads.
    void setPlaceholderIcon(const QString &path, const QSize &size);
    // Margins computed from the icon, the left margin and the clear button, when computeMargins is set.
    void setPlaceholderIcon(bool computeMargins, const QString &path, const QSize &size);
    void setPermanentShowClearButton(bool show);
    void setMarginLeft(int margin);
    void setIconSpace(int space);
    // Sizes the clear button, not the search icon.
    void setIconSize(int w, int h);
    void setPlaceholderText(const QString &text);

public slots:
    void clear();

signals:
    void focusIn();
    void focusOut();
    void forceClear();

protected slots:
    void updateClearButtonStatus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initClearButton();
    void adjustTextMargins();
    int calcMargin() const;
    QSize phIconSize() const;
    int iconLeft() const;

    QIcon m_placeholderIcon;
    QString m_placeholderIconPath;
    QSize m_placeholderIconSize;
    QToolButton *m_clearButton = nullptr;
    bool m_permanentShowClearButton = false;
    int m_marginLeft = -1;
    int m_iconSpace = 0;
    QString m_placeholderText;
};
