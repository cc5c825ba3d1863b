#pragma once

#include "kivwidgets_global.h"

#include <QCheckBox>
#include <QRadioButton>

class QLabel;

// Check box whose text is shown by a word-wrapping label beside the indicator,
// optionally cut to a number of rows with an ellipsis. The whole widget is the
// hit area, so a click on the text toggles as well.
class KIVWIDGETS_EXPORT KivWordWrapCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit KivWordWrapCheckBox(QWidget *parent = nullptr);
    ~KivWordWrapCheckBox() override;

    // Hides QAbstractButton::setText: the button's own text stays empty.
    void setText(const QString &text);
    // -1 (the default) wraps freely; any other value cuts later texts to that
    // many rows, at least one.
    void setRowCount(int rowCount);
    // Hides QWidget::setFixedWidth: the label is sized along.
    void setFixedWidth(int w);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void setLabelElideText(const QString &text);

    QLabel *m_label = nullptr;
    int m_rowCount = -1;
};

// The radio-button twin, indicator on the left; wraps freely.
class KIVWIDGETS_EXPORT KivWordWrapRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit KivWordWrapRadioButton(QWidget *parent = nullptr);
    ~KivWordWrapRadioButton() override;

    void setText(const QString &text);
    void setFixedWidth(int w);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QLabel *m_label = nullptr;
};

// Check box with the indicator at the right edge and the wrapped text on its left.
class KIVWIDGETS_EXPORT RightWordWrapCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit RightWordWrapCheckBox(QWidget *parent = nullptr);
    ~RightWordWrapCheckBox() override;

    void setText(const QString &text);
    void setFixedWidth(int w);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QLabel *m_label = nullptr;
};
