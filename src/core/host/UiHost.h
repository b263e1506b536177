#pragma once

#include <string>

namespace velmora {

// The kinds of modal message box the program shows.
enum class MsgKind
{
    Warning,
    Error,
    Information,
    Confirmation,
};

// The button sets a message box can offer.
enum class MsgButtons
{
    Ok,
    OkHelp,
    YesNoHelp,
    YesNoCancel,
};

enum class MsgAnswer
{
    Ok,
    Yes,
    No,
    Cancel,
    Help,
};

// The title a message box gets when its caller names none: the application title.
inline constexpr const char *kAppTitle = "Velmora";

// Everything the core shows to the user goes through this one interface. The GUI answers with
// real message boxes and a status bar, the CLI prints to standard error, and tests record the
// calls so that they can assert the exact texts and script the answers.
class UiHost
{
public:
    virtual ~UiHost() = default;

    virtual MsgAnswer Message(
        MsgKind kind, const std::string &title, const std::string &text, MsgButtons buttons)
        = 0;

    // Status line: a message in black, an error in maroon and bold; a menu hint covers the
    // status panels while it is not empty.
    virtual void ShowStatus(const std::string &text) = 0;
    virtual void ShowStatusError(const std::string &text) = 0;
    virtual void ShowMenuHint(const std::string &text) = 0;

    // Progress gauge over the coordinate panel.
    virtual void ProgressStart(int minimum, int maximum) = 0;
    virtual void ProgressStep(int position) = 0;
    virtual void ProgressStop() = 0;

    // The hourglass cursor; use BusyCursor so every exit path restores it.
    virtual void SetBusy(bool busy) = 0;

    // Shorthands for the common boxes.
    MsgAnswer Warning(const std::string &text, MsgButtons buttons = MsgButtons::Ok,
        const std::string &title = kAppTitle)
    {
        return Message(MsgKind::Warning, title, text, buttons);
    }
    MsgAnswer Error(const std::string &text, MsgButtons buttons = MsgButtons::Ok,
        const std::string &title = kAppTitle)
    {
        return Message(MsgKind::Error, title, text, buttons);
    }
    MsgAnswer Information(const std::string &text, MsgButtons buttons = MsgButtons::Ok,
        const std::string &title = kAppTitle)
    {
        return Message(MsgKind::Information, title, text, buttons);
    }
    MsgAnswer Confirm(
        const std::string &text, MsgButtons buttons, const std::string &title = kAppTitle)
    {
        return Message(MsgKind::Confirmation, title, text, buttons);
    }
};

// Shows the hourglass for the life of the guard, also when the operation leaves by an
// exception or an early return.
class BusyCursor
{
public:
    explicit BusyCursor(UiHost &host) : host_(host) { host_.SetBusy(true); }
    ~BusyCursor() { host_.SetBusy(false); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    UiHost &host_;
};

// Runs the progress gauge for the life of the guard and hides it on every exit path.
class ProgressScope
{
public:
    ProgressScope(UiHost &host, int minimum, int maximum) : host_(host)
    {
        host_.ProgressStart(minimum, maximum);
    }
    ~ProgressScope() { host_.ProgressStop(); }
    void Step(int position) { host_.ProgressStep(position); }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

private:
    UiHost &host_;
};

} // namespace velmora
