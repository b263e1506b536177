#pragma once

#include "core/app/HelpTopic.h"

#include <functional>

class QAbstractButton;
class QWidget;

namespace velmora {

class HelpWindow;

// The program's one way into its help. Every dialog's help button, F1 in a dialog and the
// "&Помощь" menu come here with the topic of the window they belong to.
void ShowHelp(HelpTopic topic);
// The contents page, and the keyword search opened with an empty keyword.
void ShowHelpContents();
void ShowHelpSearch();
// The help window, opened if need be; it shows what the calls above asked for.
HelpWindow &TheHelpWindow();

// Binds a dialog's help button (when it has one) and its F1 key to the dialog's topic.
void ConnectHelp(QWidget &dialog, QAbstractButton *button, HelpTopic topic);

// The topic the table of window topics gives the window's class; None for a class it does
// not know.
HelpTopic HelpTopicOfWindow(const QWidget &window);
// The topic of the nearest window around the widget (the widget itself included) that the
// table knows: a scheme window's or the palette's for a widget inside them; None outside any.
HelpTopic HelpTopicAround(const QWidget *widget);

// Tests see which topic a window asked for: the handler receives every ShowHelp call instead
// of the help window while it is set. Returns the handler it replaced (empty for the window).
using HelpTopicHandler = std::function<void(HelpTopic topic)>;
HelpTopicHandler ReplaceHelpTopicHandler(HelpTopicHandler handler);

} // namespace velmora
