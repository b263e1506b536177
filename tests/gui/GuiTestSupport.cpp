/*
 * Runs a real MainWindow out of a temporary folder and answers the modal windows that would
 * otherwise hold up a test. The constructor may fill the folder first and then calls Start;
 * Shutdown and Start can alternate on the same folder, and the destructor restores the current
 * directory noted at construction. DialogScript::Run and AnswerBoxes both poll the active modal
 * widget every 10 ms while the action waits in a modal event loop, so their timers start before
 * the action is called.
 */
#include "GuiTestSupport.h"

#include "gui/app/StatusPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::test {

MainWindowFixture::MainWindowFixture(bool ownLibrary) : startFolder_(QDir::currentPath())
{
    if (ownLibrary) {
        const QDir bundled(QStringLiteral(VELMORA_DATA_DIR "/LIBRARY"));
        QDir(folder_.path()).mkdir(QStringLiteral("LIBRARY"));
        for (const QString &name : bundled.entryList(QDir::Files)) {
            const QString copy = folder_.filePath(QStringLiteral("LIBRARY/") + name);
            QFile::copy(bundled.filePath(name), copy);
            // QFile::copy carries the source's permissions over, so a read-only bundled file would
            // give a copy that the test cannot change.
            QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    Start();
}

void MainWindowFixture::Start()
{
    const QString program = folder_.filePath(QStringLiteral("velmora"));
    form_ = std::make_unique<MainWindow>(
        ProgramFiles(program, folder_.filePath(QStringLiteral("config")), DataFolder()));
    form_->show();
}

void MainWindowFixture::Shutdown()
{
    form_->close();
    form_.reset();
    // Deletions posted by deleteLater wait for an event loop; flushing them here finishes the old
    // window's leftovers before a Start on the same folder.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainWindowFixture::~MainWindowFixture()
{
    form_.reset();
    // Member destructors run after this body, so the working directory has already left folder_
    // when QTemporaryDir removes it.
    QDir::setCurrent(startFolder_);
}

QString MainWindowFixture::CopyOfExample(const char *name) const
{
    const QString target = folder_.filePath(QString::fromUtf8(name));
    QFile::copy(QStringLiteral(VELMORA_EXAMPLES_DIR "/") + QString::fromUtf8(name), target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString MainWindowFixture::PanelText(const char *panel) const
{
    return form_->Status().findChild<QLabel *>(QString::fromUtf8(panel))->text();
}

bool MainWindowFixture::Enabled(const char *item) const
{
    return MenuItem(*form_, item)->isEnabled();
}

QAction *MenuItem(const MainWindow &form, const char *name)
{
    auto *action = form.findChild<QAction *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!action)
        ADD_FAILURE() << "no menu item " << name;
    return action;
}

void DialogScript::Run(const std::function<void()> &action)
{
    size_t next = 0;
    QPointer<QWidget> seen;
    QPointer<QWidget> handled;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // A window counts once it stays on top for two looks in a row: a dialog that has just
        // closed lets the one underneath show through for a moment before whatever it opens
        // next (a question, say) comes up.
        const bool steady = modal == seen;
        seen = modal;
        // Only the last handled window is skipped. If A opens B, B's step replaces A in `handled`,
        // so A gets a further step when it is on top again.
        if (!modal || !steady || modal == handled || !modal->isVisible())
            return;
        handled = modal;
        if (next >= steps_.size()) {
            ADD_FAILURE() << "no step left for " << modal->metaObject()->className() << " \""
                          << modal->windowTitle().toStdString() << "\"";
            QTimer::singleShot(0, modal, [modal] { modal->close(); });
            return;
        }
        // `next` moves on before the step runs, so polls made while the step waits in a nested
        // dialog pick the following step.
        const Step step = steps_[next++];
        // From the event loop, so that a step may open the next modal window and wait for it.
        QTimer::singleShot(0, modal, [step, modal] {
            if (!step.run(*modal)) {
                ADD_FAILURE() << "expected " << step.className << ", got "
                              << modal->metaObject()->className();
                modal->close();
            }
        });
    });
    timer.start();
    action();
    EXPECT_EQ(next, steps_.size()) << "steps that never ran";
}

std::vector<AnsweredBox> AnswerBoxes(
    std::vector<QMessageBox::StandardButton> answers, const std::function<void()> &action)
{
    std::vector<AnsweredBox> boxes;
    size_t next = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes.push_back({box->windowTitle(), box->text()});
        // Boxes beyond the given answers get Cancel: with {No} and two boxes, the second is
        // cancelled. A box without the wanted button is rejected, so the action can still return.
        const QMessageBox::StandardButton answer
            = next < answers.size() ? answers[next++] : QMessageBox::Cancel;
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    });
    timer.start();
    action();
    return boxes;
}

} // namespace velmora::test
