#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace velmora {

class THelpWindow;

// The program's one way into its help. Every dialog's "&Помощь" button, F1 in a dialog and the
// "&Помощь" menu come here with the topic number of the window they belong to (10 the main
// window, 15 files, 20 library and parameters, 25 analysis, 30 editor options, 35 saving,
// 40 printing, 45 page setup, ...).
void ShowHelp(int topic);
// The contents page, and the keyword search opened with an empty keyword.
void ShowHelpContents();
void ShowHelpSearch();
// The help window, opened if need be; it shows what the calls above asked for.
THelpWindow &HelpWindow();

// Binds a dialog's help button (when it has one) and its F1 key to the dialog's topic.
void ConnectHelp(QWidget &dialog, QAbstractButton *button, int topic);

// Tests see which topic a window asked for: the handler receives every ShowHelp call instead
// of the help window while it is set. Returns the handler it replaced (empty for the window).
using HelpTopicHandler = std::function<void(int topic)>;
HelpTopicHandler ReplaceHelpTopicHandler(HelpTopicHandler handler);

} // namespace velmora
