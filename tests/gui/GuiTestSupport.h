#pragma once

#include "app/MainForm.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

// A main window started from a program folder of its own, so that its settings file and
// working folder are the test's and nothing is left behind.
class MainFormFixture
{
public:
    MainFormFixture();
    ~MainFormFixture();

    TMainForm &Form() { return *form_; }
    // Ends the program as the user would (its files are written at shutdown), and starts it
    // again from the same folder, reading them back.
    void Shutdown();
    void Start();
    void Restart()
    {
        Shutdown();
        Start();
    }
    QString Folder() const { return folder_.path(); }
    // An example scheme copied into the test folder, safe to change and save.
    QString CopyOfExample(const char *name) const;
    QString PanelText(const char *panel) const;
    bool Enabled(const char *item) const;

private:
    // The window makes its program folder current; the other tests need theirs back.
    QString startFolder_;
    QTemporaryDir folder_;
    std::unique_ptr<TMainForm> form_;
};

// A message box the program showed, answered by the test.
struct AnsweredBox
{
    QString title;
    QString text;
};

// Answers the next message boxes in order with the given buttons while `action` runs, and
// returns what each box showed.
std::vector<AnsweredBox> AnswerBoxes(
    std::vector<QMessageBox::StandardButton> answers, const std::function<void()> &action);

// Runs `action` while every modal window that comes up is handed to `handler`, which answers
// it (and returns true) or leaves it for a later look (false). A handler that opens a further
// modal window must do so through the event loop (QTimer::singleShot), so that this one can be
// answered too. Returns how many windows were answered.
int AnswerModals(
    const std::function<bool(QWidget &modal)> &handler, const std::function<void()> &action);

} // namespace velmora::test
