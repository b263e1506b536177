#pragma once

namespace velmora {

// The topics of the user guide that windows and commands open. Each value is the number under
// which the guide's index knows its page ("topic10" is the main window's), so a topic always
// opens the same page; None is no topic of its own (a dialog without a help button, a menu
// item that takes its menu's topic).
enum class HelpTopic
{
    None = 0,
    MainWindow = 10,
    // Scheme files and the scheme window: opening, the window's keys and mouse, its dialogs.
    Schemes = 15,
    // The primitive library, the parameters of primitives and the summaries of them.
    Library = 20,
    Analysis = 25,
    // The options of the editor and of the analyser.
    EditorOptions = 30,
    Saving = 35,
    Printing = 40,
    PageSetup = 45,
};

} // namespace velmora
