#pragma once

#include "gui/app/MainWindow.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

// A main window started from a program folder of its own, so that its settings file and
// working folder are the test's and nothing is left behind.
class MainWindowFixture
{
public:
    // With a library of its own: the bundled one copied beside the program, so that the test
    // may change its template files.
    explicit MainWindowFixture(bool ownLibrary = false);
    ~MainWindowFixture();

    MainWindow &Form() { return *form_; }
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
    // The user's data folder of the program, with its recovery copies.
    QString DataFolder() const { return folder_.filePath(QStringLiteral("data")); }
    // An example scheme copied into the test folder, safe to change and save.
    QString CopyOfExample(const char *name) const;
    QString PanelText(const char *panel) const;
    bool Enabled(const char *item) const;

private:
    // The window makes its program folder current; the other tests need theirs back.
    QString startFolder_;
    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> form_;
};

// The main window's action with the object name the command table gives it; a name that no
// action has fails the test.
QAction *MenuItem(const MainWindow &form, const char *name);

// A message box the program showed, answered by the test.
struct AnsweredBox
{
    QString title;
    QString text;
};

// Drives the modal windows an action opens, one step for each: whenever a modal window other
// than the last one handled becomes the active one for good (a new dialog, a message box, or
// the dialog underneath again after one closed), the next step runs on it, from the event loop. A
// window of another class than its step expects, or one that no step is left for, fails the test
// and is closed with Cancel.
class DialogScript
{
public:
    template<class Window>
    DialogScript &Then(std::function<void(Window &)> step)
    {
        steps_.push_back({Window::staticMetaObject.className(), [step](QWidget &window) {
                              auto *typed = qobject_cast<Window *>(&window);
                              if (typed)
                                  step(*typed);
                              return typed != nullptr;
                          }});
        return *this;
    }
    // Runs the action; afterwards every step must have run.
    void Run(const std::function<void()> &action);

private:
    struct Step
    {
        const char *className;
        std::function<bool(QWidget &)> run;
    };
    std::vector<Step> steps_;
};

// Answers the next message boxes in order with the given buttons while `action` runs, and
// returns what each box showed.
std::vector<AnsweredBox> AnswerBoxes(
    std::vector<QMessageBox::StandardButton> answers, const std::function<void()> &action);

} // namespace velmora::test
