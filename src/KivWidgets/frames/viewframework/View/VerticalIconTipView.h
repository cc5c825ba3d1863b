#pragma once

#include "kivwidgets_global.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A feature tile: an icon above a centred text. The icon comes from the
// host's style sheet through the object name "iconLabel".
class KIVWIDGETS_EXPORT VerticalIconTipView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconSize = 44;

    explicit VerticalIconTipView(QWidget *parent = nullptr);

    void setText(const QString &text);

private:
    QVBoxLayout *m_mainLayout = nullptr;
    QWidget *m_iconRow = nullptr;
    QHBoxLayout *m_iconRowLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
};
