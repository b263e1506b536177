#pragma once

#include <span>
#include <string_view>

namespace velmora {

// The topics of the user guide that windows and commands open. Each value is the number under
// which the guide's index knows its page ("topic10" is the main window's), so a topic always
// opens the same page; None is no topic (help then opens the guide's contents).
enum class HelpTopic
{
    None = 0,
    MainWindow = 10,
    // Scheme files: new, open, close, the recent files.
    Schemes = 15,
    // The primitive library and its files.
    Library = 20,
    // The analysis window and its run of checks.
    Analysis = 25,
    EditorOptions = 30,
    Saving = 35,
    Printing = 40,
    PageSetup = 45,
    // The scheme window: what it shows, its keys and mouse.
    SchemeWindow = 50,
    AnalyserOptions = 55,
    // The summaries of primitives: the report window and the choice of its columns.
    Summaries = 60,
    LinkCheck = 65,
    ProtectionCheck = 70,
    VoltageCheck = 75,
    // An element's parameters, its templates, its marks and the assemblies of cells.
    Parameters = 80,
    Templates = 85,
    Marks = 90,
    Assemblies = 95,
    Pins = 100,
    // A mark label of a primitive, and the inscription among the decorations.
    MarkLabel = 105,
    Inscription = 110,
    Frame = 115,
    Paragraph = 120,
    Picture = 125,
    Table = 130,
    // The choice of a primitive kind by group and name.
    KindChoice = 135,
    // Zoom, finding a primitive, the palette and the toolbar.
    Navigation = 140,
    History = 145,
    // Selecting, moving, deleting and the clipboard.
    Selection = 150,
};

// The help topic of each of the program's windows with a page of its own (every dialog, the
// scheme window, the palette), by the window's name: its class, or for a class with more than
// one use, the name the window gives itself.
struct WindowHelp
{
    std::string_view window;
    HelpTopic topic;
};

std::span<const WindowHelp> WindowHelpTopics();
// None for a window the table does not know.
HelpTopic HelpTopicOfWindow(std::string_view window);

} // namespace velmora
