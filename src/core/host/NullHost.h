#pragma once

#include "core/host/UiHost.h"

namespace velmora {

// A host that shows nothing and answers every box with its first button, for runs with no
// user: the fuzz harnesses drive the readers' fault paths with it, the benchmarks time the
// core without any output.
class NullHost : public UiHost
{
public:
    MsgAnswer Message(
        MsgKind, const std::string &, const std::string &, MsgButtons buttons) override
    {
        return buttons == MsgButtons::Ok || buttons == MsgButtons::OkHelp ? MsgAnswer::Ok
                                                                          : MsgAnswer::Yes;
    }
    void ShowStatus(const std::string &) override { }
    void ShowStatusError(const std::string &) override { }
    void ShowMenuHint(const std::string &) override { }
    void ProgressStart(int, int) override { }
    void ProgressStep(int) override { }
    void ProgressStop() override { }
    void SetBusy(bool) override { }
};

} // namespace velmora
