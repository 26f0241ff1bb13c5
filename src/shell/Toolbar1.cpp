/*
 * Fills the seven public action pointers with addItem, called once per item from the constructor
 * after the base toolbar exists.
 */
#include "shell/Toolbar1.h"

#include "platform/Picture.h"

Toolbar1::Toolbar1(QWidget* parent)
    : platform::Toolbar(parent)
{
    Constructor();
}

void Toolbar1::Constructor()
{
    using platform::Pictures::fromResources;
    // Each picture comes from the resources under a name that main also reads ahead at start.
    ResourcesBtn = addItem(QStringLiteral("ResourcesBtn"), 0, QStringLiteral("Resources"), fromResources(QStringLiteral("folderFiles.png")));
    // ToolItem1 alone has no picture and 6 for its second argument.
    ToolItem1 = addItem(QStringLiteral("ToolItem1"), 6, QStringLiteral("Untitled"), nullptr);
    HeadingsBtn = addItem(QStringLiteral("HeadingsBtn"), 0, QStringLiteral("Headings"), fromResources(QStringLiteral("gear48.png")));
    LogsBtn = addItem(QStringLiteral("LogsBtn"), 0, QStringLiteral("Logs"), fromResources(QStringLiteral("log.png")));
    TeamMedBtn = addItem(QStringLiteral("TeamMedBtn"), 0, QStringLiteral("Team/Meds"), fromResources(QStringLiteral("firstAid.png")));
    GraphBtn = addItem(QStringLiteral("GraphBtn"), 0, QStringLiteral("Graph"), fromResources(QStringLiteral("graphIcon.png")));
    DailyBtn = addItem(QStringLiteral("DailyBtn"), 0, QStringLiteral("Daily"), fromResources(QStringLiteral("iCal.png")));
}
