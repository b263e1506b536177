// The painter and the picture files need a QGuiApplication (fonts, image plugins) but no
// screen: the tests run on the offscreen platform, with the fonts the program substitutes.
#include "render/QtFonts.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    velmora::InstallFontSubstitutes();
    return RUN_ALL_TESTS();
}
