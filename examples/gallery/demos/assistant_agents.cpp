/*
 * Registers the agent list pop-up and the dialog that confirms a deletion. The list is filled with
 * sample agents and wired so that its own delete request removes the entry, then shown as a still
 * picture next to a button that opens the live pop-up.
 */
#include "GalleryRegistry.h"

#include "assistant/agents/AgentListPopup.h"
#include "assistant/agents/DeleteAgentConfirmDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

KIV_GALLERY_DEMO("assistant", "AgentListPopup", [](QWidget *stage) -> QWidget * {
    // A dozen agents whose avatars come through the avatar cache; the last one's picture is broken.
    auto *popup = new AgentListPopup(stage);
    const QStringList names
        = { QStringLiteral("Maths tutor"), QStringLiteral("Essay coach"), QStringLiteral("Lab assistant"),
              QStringLiteral("Quiz maker"), QStringLiteral("Reading buddy"), QStringLiteral("Lesson planner"),
              QStringLiteral("Vocabulary drill"), QStringLiteral("History guide"), QStringLiteral("Music theory"),
              QStringLiteral("Geography quiz"), QStringLiteral("Physics helper"), QStringLiteral("Broken avatar") };
    for (int i = 0; i < names.size(); ++i) {
        // The index cycles through four pictures: agent 0 gets agent1.png, agent 3 gets agent4.png
        // and agent 4 starts again at agent1.png. Index 11, the last, takes the broken one.
        const QString url = i == names.size() - 1 ? QStringLiteral("qrc:/agentlist/demo/broken.png")
                                                  : QStringLiteral("qrc:/agentlist/demo/agent%1.png").arg(i % 4 + 1);
        // The final flag is false for indexes 0, 3, 6 and 9 and true for the rest, so both kinds
        // appear in the list.
        popup->addAgent(QStringLiteral("agent-%1").arg(i), names.at(i), url, QPixmap(), i % 3 != 0);
    }
    QObject::connect(popup, &AgentListPopup::deleteAgentRequested, popup, &AgentListPopup::removeAgent);
    // The pop-up as its picture beside the button that opens it: a shown pop-up grabs input.
    auto *panel = new QWidget(stage);
    auto *layout = new QHBoxLayout(panel);
    auto *open = new QPushButton(QStringLiteral("Agents"), panel);
    // The position is worked out at click time, since the button's place on the screen is not
    // known while the demo is being built.
    QObject::connect(open, &QPushButton::clicked, popup,
        [popup, open] { popup->showAt(open->mapToGlobal(QPoint(0, open->height()))); });
    auto *picture = new QLabel(panel);
    // Taken after the agents are added, so they are in the picture; later removals change the
    // pop-up but not this image.
    picture->setPixmap(popup->grab());
    layout->addWidget(open, 0, Qt::AlignTop);
    layout->addWidget(picture);
    return panel;
});

KIV_GALLERY_DEMO("assistant", "DeleteAgentConfirmDialog",
    [](QWidget *stage) -> QWidget * { return new DeleteAgentConfirmDialog(stage); });
