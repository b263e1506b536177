// The window tests run on the offscreen platform. The same program also plays a second
// Velmora process for the single-instance tests:
//   --hand-off NAME FOLDER PATH   start as a later instance would: claim, then hand PATH over
//                                 (exit 0 when the running instance answered, 1 when not,
//                                 3 when this process became the running instance itself);
//   --claim-and-crash NAME FOLDER become the running instance and die without cleaning up.
#include "app/SingleInstance.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

int RunAsSecondProcess(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::string mode = argv[1];
    velmora::SingleInstance instance(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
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
        && (std::string(argv[1]) == "--hand-off" || std::string(argv[1]) == "--claim-and-crash"))
        return RunAsSecondProcess(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
