#pragma once

#include "kivwidgets_global.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

class AgentListItemWidget;

namespace Ui {
class AgentListPopup;
}

// The pop-up in which the user picks, deletes or asks for an AI agent. Rows are
// added with addAgent; avatars not handed over come through the avatar cache.
// A fixed add-agent entry sits below the list, which scrolls past four rows.
class KIVWIDGETS_EXPORT AgentListPopup : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kContentWidth = 332;
    static constexpr int kContentMaxHeight = 250;
    static constexpr int kOuterPadding = 4;
    static constexpr int kContentSpacing = 4;
    static constexpr int kListSpacing = 4;
    static constexpr int kAddEntryHeight = 40;
    static constexpr int kScrollAreaMaxH = 198;
    static constexpr int kShadowLeft = 32;
    static constexpr int kShadowTop = 26;
    static constexpr int kShadowRight = 32;
    static constexpr int kShadowBottom = 38;
    static constexpr int kSliceLeft = 45;
    static constexpr int kSliceTop = 39;
    static constexpr int kSliceRight = 45;
    static constexpr int kSliceBottom = 51;

    explicit AgentListPopup(QWidget *parent = nullptr);
    ~AgentListPopup() override;

    // An id already listed changes nothing.
    void addAgent(
        const QString &agentId, const QString &name, const QString &avatarUrl, const QPixmap &avatar, bool deletable);
    void removeAgent(const QString &agentId);
    void updateAgentAvatar(const QString &agentId, const QPixmap &avatar);
    void clearAgents();
    // Places the top-left corner at point (global), pulled into the screen's area.
    void showAt(const QPoint &point);
    void updatePopupSize();

signals:
    void agentSelected(QString agentId);
    void deleteAgentRequested(QString agentId);
    void addAgentRequested();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onItemClicked(const QString &agentId);
    void onItemDeleteRequested(const QString &agentId);
    AgentListItemWidget *findItem(const QString &agentId) const;

    std::unique_ptr<Ui::AgentListPopup> m_ui;
    AgentListItemWidget *m_addEntry = nullptr;
    QList<AgentListItemWidget *> m_items;
    QPixmap m_background;
};

// The top-left corner at which a window of size sits inside area, starting from
// point: pulled left and up past the right and bottom edges, the left and top
// edges winning when it is larger than the area.
KIVWIDGETS_AUTOTEST_EXPORT QPoint clampedIntoArea(const QPoint &point, const QSize &size, const QRect &area);
