// A run of the program that the recovery test kills: the main window from a program folder of
// the test's, a scheme opened and changed there, the autosave every few hundred milliseconds,
// and the scheme's changed text written where the test can compare it. Then it waits for the
// kill in the event loop, as the program does.
//
//   velmora_killed_program <program folder> <scheme> <changed text file> <interval ms>
#include "core/document/SchemeFile.h"
#include "core/editor/Deletion.h"
#include "core/text/TextFile.h"
#include "gui/app/MainWindow.h"
#include "gui/editor/SchemeWindow.h"

#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: velmora_killed_program FOLDER SCHEME CHANGED INTERVAL_MS\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    velmora::MainWindow form(velmora::ProgramFiles(QDir(folder).filePath("velmora"),
        QDir(folder).filePath("config"), QDir(folder).filePath("data")));
    form.show();
    form.OpenHandedOver(QString::fromLocal8Bit(argv[2]));
    velmora::SchemeWindow *window = form.ActiveChild();
    if (window == nullptr || window->Document().Scheme().Elems().Count() == 0)
        return 3;

    // The change: the first element goes, with the wires at its pins as the settings say.
    velmora::TSchemeEditor &editor = window->Editor();
    editor.Scheme().Elems().Elem(0).SetSelected(true);
    velmora::DeleteSelected(editor);
    if (editor.IsSaved())
        return 4;
    const auto changed = velmora::SchemeFileLines(editor.Scheme(), [](int) {});
    if (!velmora::WriteTextLines(argv[3], changed).ok)
        return 5;

    form.SetAutosaveInterval(std::chrono::milliseconds(std::atoi(argv[4])));
    return QApplication::exec();
}
