#pragma once

#include "core/host/UiHost.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

class StatusPanel;

// The program's answer to the core: real message boxes over the main window, the main
// window's status bar and gauge, and the hourglass cursor.
class GuiHost : public UiHost
{
public:
    GuiHost(QWidget &window, StatusPanel &status) : window_(&window), status_(&status) { }

    MsgAnswer Message(MsgKind kind, const std::string &title, const std::string &text,
        MsgButtons buttons) override;
    void ShowStatus(const std::string &text) override;
    void ShowStatusError(const std::string &text) override;
    void ShowMenuHint(const std::string &text) override;
    void ProgressStart(int minimum, int maximum) override;
    void ProgressStep(int position) override;
    void ProgressStop() override;
    void SetBusy(bool busy) override;

private:
    QPointer<QWidget> window_;
    StatusPanel *status_;
};

// The texts of the core break lines with "\r\n" or a lone "\r"; a message box wants "\n".
QString MessageBoxText(const std::string &text);

} // namespace velmora
