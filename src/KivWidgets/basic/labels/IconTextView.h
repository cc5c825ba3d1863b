#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// An icon label and a text label; the derived views arrange them.
class KIVWIDGETS_EXPORT IconTextView : public QWidget
{
    Q_OBJECT

public:
    void setText(const QString &text);
    // Picks the text label when textLabel is true, else the icon label; -1
    // leaves that dimension as it is.
    void setLabelFixedSize(int width, int height, bool textLabel);
    QLabel *getIconLabel() const;
    QLabel *getTextLabel() const;

protected:
    explicit IconTextView(QWidget *parent);

private:
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
};

// The icon above the text, both centred.
class KIVWIDGETS_EXPORT VerticalIconTextView : public IconTextView
{
    Q_OBJECT

public:
    explicit VerticalIconTextView(QWidget *parent);
    QVBoxLayout *getLayout() const;

private:
    QVBoxLayout *m_layout = nullptr;
};

// A 28 x 28 icon left of the text.
class KIVWIDGETS_EXPORT HorizontalIconTextView : public IconTextView
{
    Q_OBJECT

public:
    static constexpr int kIconSide = 28;

    explicit HorizontalIconTextView(QWidget *parent);
    QHBoxLayout *getLayout() const;

private:
    QHBoxLayout *m_layout = nullptr;
};
