#pragma once

#include "kivwidgets_global.h"

#include <QLabel>
#include <QString>

// Wraps its text over as many lines as its height holds and elides the last
// one; reports whether anything was cut off. Draws only the text (no frame).
class KIVWIDGETS_EXPORT KivElidedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool isElided READ isElided)

public:
    explicit KivElidedLabel(QWidget *parent = nullptr);
    // Expands horizontally. The text reaches QLabel only through setText.
    KivElidedLabel(const QString &text, QWidget *parent);
    ~KivElidedLabel() override;

    void setText(const QString &text);
    QString text() const;
    // As of the last paint.
    bool isElided() const;

signals:
    void elisionChanged(bool elided);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_elided = false;
    QString m_content;
};
