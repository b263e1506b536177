/*
 * Links windows to pages of the user guide through one constant table, searched by window name or
 * handed out whole. Several windows may share a topic, and a name that is not in the table ends as
 * HelpTopic::None, not as an error.
 */
#include "core/app/HelpTopic.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using H = HelpTopic;

// Each dialog opens the page that tells about what it edits. The menu commands have their
// topics in the command table.
constexpr std::array<WindowHelp, 31> kWindowTopics {{
    {"EditorOptionsDialog", H::EditorOptions},
    {"LibraryOptionsDialog", H::Library},
    {"AnalyserOptionsDialog", H::AnalyserOptions},
    {"LinkCheckOptionsDialog", H::LinkCheck},
    {"ProtectionCheckOptionsDialog", H::ProtectionCheck},
    {"VoltageLossOptionsDialog", H::VoltageCheck},
    {"AnalysisWindow", H::Analysis},
    {"AnswerDialog", H::Analysis},
    {"SettingQuestionDialog", H::ProtectionCheck},
    {"ReportWindow", H::Summaries},
    {"ColumnChoiceDialog", H::Summaries},
    {"KindDialog", H::KindChoice},
    {"ParamDialog", H::Parameters},
    {"TemplateDialog", H::Templates},
    {"MarksDialog", H::Marks},
    {"AssemblyDialog", H::Assemblies},
    {"PinDialog", H::Pins},
    {"MarkLabelDialog", H::MarkLabel},
    {"InscriptionDialog", H::Inscription},
    {"FrameDialog", H::Frame},
    {"ParagraphDialog", H::Paragraph},
    {"ImageDialog", H::Picture},
    {"TableDialog", H::Table},
    {"PageSetupDialog", H::PageSetup},
    {"PreviewDialog", H::Printing},
    {"HistoryDialog", H::History},
    {"FindDialog", H::Navigation},
    {"SchemeWindow", H::SchemeWindow},
    {"KindPalette", H::Navigation},
    {"AboutBox", H::MainWindow},
    {"LanguageDialog", H::MainWindow},
}};

} // namespace

std::span<const WindowHelp> WindowHelpTopics()
{
    // The span views the static table, so it copies nothing and stays valid for the whole run.
    return kWindowTopics;
}

HelpTopic HelpTopicOfWindow(std::string_view window)
{
    // The match is exact and case-sensitive, so an entry must be spelt just as the window is
    // named. The scan stops at the first match, which would hide a later entry with the same name.
    const auto *found = std::find_if(kWindowTopics.begin(), kWindowTopics.end(),
        [window](const WindowHelp &entry) { return entry.window == window; });
    return found == kWindowTopics.end() ? HelpTopic::None : found->topic;
}

} // namespace velmora
