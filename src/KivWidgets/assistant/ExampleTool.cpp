/*
 * Keeps the example commands as translated texts and hands out one at random.
 */
#include "ExampleTool.h"

#include "basic/TrId.h"

#include <QRandomGenerator>

ExampleTool::ExampleTool(QObject *parent) : QObject(parent)
{
    for (const char *id : { "ID_AiCmdExample_Timer", "ID_AiCmdExample_RandomSelect", "ID_AiCmdExample_Stopwatch",
             "ID_AiCmdExample_SaveZpk", "ID_AiCmdExample_AuxilaryCam", "ID_AiCmdExample_ScreenShare",
             "ID_AiCmdExample_SmallBlackboard", "ID_AiCmdExample_Dice", "ID_AiCmdExample_ToPen",
             "ID_AiCmdExample_Award" })
        m_examples.append(trId(id));
}

QString ExampleTool::getCommandExmaple() const
{
    // bounded() excludes its argument, so ten examples give indexes 0 to 9; the list must not be
    // empty.
    return m_examples.at(int(QRandomGenerator::global()->bounded(quint32(m_examples.size()))));
}
