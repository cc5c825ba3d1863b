#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class AgentListItemWidget;
}

// One row of the AI-agent list: round avatar, the name cut to the width, and a
// delete button while hovered or long-pressed. Also the list's add-agent entry,
// which has neither button nor long press.
class KIVWIDGETS_EXPORT AgentListItemWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kItemHeight = 40;
    static constexpr int kAvatarSize = 24;
    static constexpr int kDeleteBtnSize = 24;
    static constexpr int kHPadding = 8;
    static constexpr int kVPadding = 8;
    static constexpr int kSpacing = 8;
    static constexpr int kBorderRadius = 8;
    static constexpr int kLongPressMsec = 500;

    AgentListItemWidget(const QString &agentId, const QString &name, QWidget *parent = nullptr);
    ~AgentListItemWidget() override;

    QString agentId() const { return m_agentId; }
    // The name as shown now, elided to the width.
    QString agentName() const;
    // A null pixmap brings the placeholder back.
    void setAvatar(const QPixmap &avatar);
    void setAgentName(const QString &name);
    void setIsAddEntry(bool addEntry);
    bool isAddEntry() const { return m_isAddEntry; }
    void setDeletable(bool deletable);
    bool isDeletable() const { return m_deletable; }

signals:
    void clicked(QString agentId);
    void deleteRequested(QString agentId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onLongPressTimeout();
    void onDeleteClicked();

private:
    void setHovered(bool hovered);
    void updateDeleteButtonVisibility();
    void updateElidedText();

    QString m_agentId;
    std::unique_ptr<Ui::AgentListItemWidget> m_ui;
    QTimer *m_longPressTimer = nullptr;
    QString m_agentName;
    QPixmap m_avatar;
    QPixmap m_placeholder;
    QPixmap m_deleteNormal;
    QPixmap m_deleteHover;
    bool m_deleteHovered = false;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_isAddEntry = false;
    bool m_deletable = true;
    bool m_longPressed = false;
};

// The SVG at path in a 48 x 48 device-pixel picture at ratio 2 (24 x 24 logical),
// as the agent list draws its icons.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap agentListIcon(const QString &path);
