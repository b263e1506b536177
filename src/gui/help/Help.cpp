#include "help/Help.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace velmora {

namespace {

HelpTopicHandler &TopicHandler()
{
    static HelpTopicHandler handler;
    return handler;
}

} // namespace

// The help window itself comes with the user guide; until then a topic opens nothing.
void ShowHelp(int topic)
{
    if (TopicHandler())
        TopicHandler()(topic);
}

void ShowHelpContents() { }

void ShowHelpSearch() { }

void ConnectHelp(QWidget &dialog, QAbstractButton *button, int topic)
{
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, &dialog, [topic] { ShowHelp(topic); });
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, &dialog, [topic] { ShowHelp(topic); });
}

HelpTopicHandler ReplaceHelpTopicHandler(HelpTopicHandler handler)
{
    return std::exchange(TopicHandler(), std::move(handler));
}

} // namespace velmora
