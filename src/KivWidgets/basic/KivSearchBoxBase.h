#pragma once

#include "KivBaseLineEdit.h"

#include <QIcon>
#include <QSize>
#include <QString>

class QToolButton;

// What the library's search boxes share: an SVG icon painted at the left, a
// clear button at the right and signals on focus changes and clearing. Each
// box sets its own margin and focus rules.
class KIVWIDGETS_EXPORT KivSearchBoxBase : public KivBaseLineEdit
{
    Q_OBJECT

public:
    ~KivSearchBoxBase() override;

    void setText(const QString &text);
    // Standard margins when the icon loads.
    void setPlaceholderIcon(const QString &path, const QSize &size);
    // With apply, margins from the icon, the left margin and the clear button
    // (one margin at the right) when the icon loads.
    void setPlaceholderIcon(bool apply, const QString &path, const QSize &size);
    void setPermanentShowClearButton(bool show);
    // Below 1: the box's default left margin.
    void setMarginLeft(int margin);
    void setIconSpace(int space);
    // Sizes the clear button, not the icon.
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
    KivSearchBoxBase(const QString &iconPath, const QSize &iconSize, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    virtual void adjustTextMargins() = 0;
    virtual double defaultIconLeft() const = 0;
    // Extra room between the clear button and the right margin.
    virtual int clearButtonGap() const = 0;

    bool hasPlaceholderIcon() const { return !m_placeholderIcon.isNull(); }
    void restorePlaceholderText();
    int calcMargin() const;
    QSize phIconSize() const;
    double iconLeft() const;
    int iconSpace() const { return m_iconSpace; }
    QToolButton *clearButton() const { return m_clearButton; }

private:
    void storeIcon(const QString &path, const QSize &size);

    QIcon m_placeholderIcon;
    QString m_placeholderIconPath;
    QSize m_placeholderIconSize;
    QToolButton *m_clearButton = nullptr;
    bool m_permanentShowClearButton = false;
    int m_marginLeft = -1;
    int m_iconSpace = 0;
    QString m_placeholderText;
};
