#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QString>

// A one-line label that elides its text to its width with the chosen mode;
// Qt::ElideNone paints as a plain QLabel.
class KIVWIDGETS_EXPORT ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ElidedLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ElidedLabel(
        const QString &text, Qt::TextElideMode mode, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~ElidedLabel() override;

    void setText(const QString &text);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);

protected:
    void cacheElidedText(int width);
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    QString m_cachedElidedText;
};
