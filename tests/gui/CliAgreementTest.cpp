// The program and velmora-cli give one set of answers: a scheme the program wrote comes out of
// the command-line tool byte for byte the same, also when its texts size themselves with the
// fonts (an auto-sized table) and its pictures are read by the toolkit (a PNG picture), and
// when the tool is given the scheme by a bare file name in the scheme's folder.
#include "GuiTestSupport.h"

#include "core/text/Cp1251.h"
#include "gui/editor/SchemeWindow.h"
#include "render/QtFonts.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The decorations example with its table sizing itself and its picture a PNG.
QByteArray WithAutoSizedTableAndPngPicture(const QByteArray &scheme)
{
    QList<QByteArray> lines = scheme.split('\n');
    const QByteArray table = QByteArray::fromStdString(Utf8ToCp1251(":таблица\r"));
    const QByteArray picture = QByteArray::fromStdString(Utf8ToCp1251(":рисунок\r"));
    for (qsizetype i = 0; i + 9 < lines.size(); ++i) {
        if (lines[i].endsWith(table))
            lines[i + 9] = "1\r"; // the auto-size flag
        if (lines[i].endsWith(picture)) {
            lines[i + 1] = "logo.png\r";
            lines[i + 2] = "\x01\r"; // auto-size: the picture's own size
        }
    }
    return lines.join('\n');
}

TEST(CliAgreement, AProgramSavedSchemeRoundTripsByteForByteThroughTheCli)
{
    // The fonts the program draws and measures with (its entry installs them).
    InstallFontSubstitutes();
    MainWindowFixture fixture;
    const QString example = fixture.CopyOfExample("decorations.vlm");
    const QString folder = fixture.Folder();
    ASSERT_TRUE(QImage(QStringLiteral(VELMORA_EXAMPLES_DIR "/logo.bmp"))
                    .save(folder + QStringLiteral("/logo.png"), "PNG"));
    QFile edited(example);
    const QByteArray original = ReadBytes(example);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write(WithAutoSizedTableAndPngPicture(original));
    edited.close();

    const QString saved = folder + QStringLiteral("/saved.vlm");
    fixture.Form().OpenHandedOver(example);
    SchemeWindow *child = fixture.Form().ActiveChild();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->SaveFile(saved));
    const QByteArray programWrote = ReadBytes(saved);
    ASSERT_TRUE(programWrote.contains("logo.png\r\n\x01\r\n")) << programWrote.toStdString();

    // Bare names, run in the scheme's folder: the picture is found beside the scheme.
    QProcess cli;
    cli.setWorkingDirectory(folder);
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
        {QStringLiteral("roundtrip"), QStringLiteral("saved.vlm"), QStringLiteral("out.vlm")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QByteArray err = cli.readAllStandardError();
    EXPECT_EQ(cli.exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(err.contains("error:")) << err.toStdString();
    EXPECT_EQ(
        ReadBytes(folder + QStringLiteral("/out.vlm")).toStdString(), programWrote.toStdString())
        << "the tool measured or read differently from the program";
}

// "Файл → Экспорт" writes the drawings velmora-cli export writes, byte for byte.
TEST(CliAgreement, TheExportMenuWritesTheDrawingsTheCliWrites)
{
    InstallFontSubstitutes();
    MainWindowFixture fixture;
    const QString example = fixture.CopyOfExample("decorations.vlm");
    fixture.CopyOfExample("logo.bmp");
    const QString folder = fixture.Folder();
    fixture.Form().OpenHandedOver(example);
    ASSERT_NE(fixture.Form().ActiveChild(), nullptr);
    for (const char *item : {"ExportDxfItem", "ExportSvgItem"}) {
        SCOPED_TRACE(item);
        const QString suffix = QString::fromUtf8(item).contains("Dxf") ? "dxf" : "svg";
        const QString programFile = folder + "/program." + suffix;
        DialogScript script;
        script.Then<QFileDialog>([&](QFileDialog &files) {
            EXPECT_EQ(files.defaultSuffix(), suffix);
            auto *name = qobject_cast<QLineEdit *>(files.focusWidget());
            ASSERT_NE(name, nullptr);
            name->setText(programFile);
            static_cast<QDialog &>(files).accept();
        });
        script.Run([&] { MenuItem(fixture.Form(), item)->trigger(); });

        const QString cliFile = folder + "/cli." + suffix;
        QProcess cli;
        cli.start(QStringLiteral(VELMORA_CLI_PATH), {QStringLiteral("export"), example, cliFile});
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QByteArray programWrote = ReadBytes(programFile);
        EXPECT_GT(programWrote.size(), 1000);
        EXPECT_EQ(programWrote.toStdString(), ReadBytes(cliFile).toStdString());
    }
}

} // namespace
} // namespace velmora::test
