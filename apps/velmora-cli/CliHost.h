#pragma once

#include "core/host/UiHost.h"

#include <ostream>

namespace velmora::cli {

// The command-line face of the host: every message box and status text becomes one line on
// standard error, with line breaks turned into spaces, so scripts can read them. A question
// takes the No answer, or Cancel where the box has no No.
class CliHost : public UiHost
{
public:
    explicit CliHost(std::ostream &err) : err_(err) { }

    MsgAnswer Message(MsgKind kind, const std::string &title, const std::string &text,
        MsgButtons buttons) override;
    void ShowStatus(const std::string &text) override;
    void ShowStatusError(const std::string &text) override;
    void ShowMenuHint(const std::string &) override { }
    void ProgressStart(int, int) override { }
    void ProgressStep(int) override { }
    void ProgressStop() override { }
    void SetBusy(bool) override { }

    // Line breaks (CR LF, CR or LF) become one space each.
    static std::string OneLine(const std::string &text);

private:
    std::ostream &err_;
};

} // namespace velmora::cli
