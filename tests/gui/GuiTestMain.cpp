// The window tests run on the offscreen platform. The same program also plays a second
// Velmora process for the single-instance tests:
//   --hand-off NAME FOLDER PATH   start as a later instance would: claim, then hand PATH over
//                                 (exit 0 when the running instance answered, 1 when not,
//                                 3 when this process became the running instance itself);
//   --claim-and-crash NAME FOLDER become the running instance and die without cleaning up;
//   --start NAME FOLDER PATH      start as the program does: claim or hand PATH over; the
//                                 running instance takes a while to build its window, then
//                                 prints every path it opens (its own first) and ends after
//                                 the second (exit 0; 1 when neither worked in time).
#include "gui/app/SingleInstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The program entry's order: hand-offs may arrive while the window is being built.
int RunAsProgramStart(velmora::SingleInstance &instance, const QString &path)
{
    switch (instance.ClaimOrHandOff(path)) {
    case velmora::SingleInstance::Start::HandedOver:
        return 0;
    case velmora::SingleInstance::Start::Failed:
        return 1;
    case velmora::SingleInstance::Start::Running:
        break;
    }
    QDeadlineTimer building(300);
    while (!building.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    int opened = 0;
    const auto open = [&opened](const QString &opening) {
        std::printf("opened %s\n", opening.toUtf8().constData());
        std::fflush(stdout);
        if (++opened == 2)
            QCoreApplication::quit();
    };
    QObject::connect(&instance, &velmora::SingleInstance::pathReceived, open);
    open(path);
    instance.StartDelivery();
    QTimer::singleShot(10000, &QCoreApplication::quit);
    return opened == 2 ? 0 : QCoreApplication::exec();
}

int RunAsSecondProcess(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string mode = argv[1];
    velmora::SingleInstance instance(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
    if (mode == "--start")
        return RunAsProgramStart(instance, QString::fromUtf8(argv[4]));
    const bool first = instance.Claim();
    if (mode == "--claim-and-crash")
        std::_Exit(first ? 0 : 1);
    if (first)
        return 3;
    return instance.HandOff(argc > 4 ? QString::fromUtf8(argv[4]) : QString()) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4
        && (std::string(argv[1]) == "--hand-off" || std::string(argv[1]) == "--claim-and-crash"
            || (std::string(argv[1]) == "--start" && argc >= 5)))
        return RunAsSecondProcess(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
