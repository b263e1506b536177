/*
 * Turns message boxes and status texts into single prefixed lines on the error stream and answers
 * each box at once from its button set, so no call waits for input.
 */
#include "CliHost.h"

namespace velmora::cli {

std::string CliHost::OneLine(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out.push_back(' ');
            // The LF of a CR LF pair is skipped, so "a\r\nb" gives "a b", while "a\n\nb" keeps two
            // spaces.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

MsgAnswer CliHost::Message(
    MsgKind kind, const std::string &, const std::string &text, MsgButtons buttons)
{
    // Indexed by the numeric value of MsgKind, so the order here must follow that enum.
    static const char *kPrefix[] = {"warning: ", "error: ", "information: ", "question: "};
    err_ << kPrefix[static_cast<int>(kind)] << OneLine(text) << '\n';
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkHelp:
        return MsgAnswer::Ok;
    case MsgButtons::YesNoHelp:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::No;
    }
    return MsgAnswer::Ok;
}

void CliHost::ShowStatus(const std::string &text)
{
    err_ << "status: " << OneLine(text) << '\n';
}

void CliHost::ShowStatusError(const std::string &text)
{
    err_ << "status-error: " << OneLine(text) << '\n';
}

} // namespace velmora::cli
