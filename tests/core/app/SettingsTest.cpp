// The settings file: its "key=value" lines in a fixed order, code page 1251 with CR LF. The
// default file is pinned line by line because users keep and edit these files. Runs on the
// record and a temporary folder; the recording host catches the error box.
#include "core/app/Settings.h"
#include "core/text/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::RecordingHost;

// Checks the settings record against its text in both directions: lines applied over the defaults,
// the record turned back into lines, and both again through a file on disk. This list pins the
// values and the order of a saved default record. Other tests compare its size or use positions in
// it, such as 12 for OxScale, so a key added or moved here affects them too. The fixture supplies
// the file path and a host whose recorded events show whether reading raised an error box.
const std::vector<std::string> kDefaultFile = {
    "ToolsPanel=TRUE",
    "StatusPanel=TRUE",
    "PictureColorDepth=0",
    "PrintColorDepth=0",
    "AnaliticCableCalc=FALSE",
    "DelWithWire=TRUE",
    "MoveWithWire=TRUE",
    "ShowScale=FALSE",
    "ShowPageGrid=TRUE",
    "BeginOnShow=TRUE",
    "WorkFilesMaxCount=5",
    "HistoriesCount=10",
    "OxScale=8",
    "OyScale=8",
    "WireWidth=3",
    "PageMarginOnMM.Left=20",
    "PageMarginOnMM.Right=10",
    "PageMarginOnMM.Top=10",
    "PageMarginOnMM.Bottom=10",
    "PageScalePerCent.X=100",
    "PageScalePerCent.Y=100",
    "Library.Path=/opt/velmora/LIBRARY/",
    "Library.BaseFile=LIBRARY.INI",
    "MarkFont=Arial Cyr|\x01|-11|0",
    "InscrFont=Arial Cyr|\x01|-15|8388608",
    "FormMaximized=FALSE",
    "ShowPageMargins=TRUE",
    "FreeElemPins=TRUE",
    "TestElems=TRUE",
    "TestWires=TRUE",
    "ElemWireTest=3",
    "ElemElemTest=3",
    "WireWireTest=1",
    "WireElemTest=2",
    "SafeTest=7",
    "SensKoef=1.5",
    "SensKoef2=1.25",
    "OverLoadKoef=1.1",
    "VoltLoss=0.1",
    "SafeCorr=0",
    "VoltLossTest=0",
    "ElemWidth=1",
    "HistoryCount=10",
    "BackColor=12632256",
    "KZPointColor=255",
    "AutosaveMinutes=5",
    "FaultCurrentMethod=0",
    "HotConductorTemp=80",
    "FaultClearTime=0.1",
    "PaperSize=A4",
    "PaperLandscape=FALSE",
    "FitSheets.Across=0",
    "FitSheets.Down=0",
    "ChosenAnalysis=000000",
    "Language=ru",
};

// Puts each line on a row of its own, so that a failed comparison of whole files prints something
// readable.
std::string Join(const std::vector<std::string> &lines)
{
    std::string all;
    for (const auto &l : lines)
        all += l + "\n";
    return all;
}

class SettingsFile : public ::testing::Test
{
protected:
    void SetUp() override { path_ = folder_.PathOf("Velmora.ini"); }

    // The line a key is written as after the settings read `fileLines` over the defaults.
    std::string WrittenAfter(const std::vector<std::string> &fileLines, const std::string &key)
    {
        // Fresh defaults on every call keep one case from leaking into the next. No file is
        // touched here; path_ is only handed on to the reader.
        TSettings s = DefaultSettings("/opt/velmora");
        ApplySettingsLines(fileLines, path_, s, host_);
        // The "=" belongs to the match: without it a search for SensKoef could also accept the
        // SensKoef2 line, and Library.Path its escaped companion.
        for (const auto &line : SettingsLines(s))
            if (line.rfind(key + "=", 0) == 0)
                return line;
        // No expected line looks like this text, so a missing key fails the caller's comparison
        // and is named in the output.
        return "(no line for " + key + ")";
    }

    test::TempFolder folder_;
    std::string path_;
    RecordingHost host_;
};

TEST_F(SettingsFile, AnEmptyFileGivesTheDefaultsAndTheirFullFile)
{
    // An empty file that exists, as opposed to a missing one, takes the reader through a
    // successful open with no lines to apply.
    ASSERT_TRUE(WriteFileAtomically(path_, ""));
    TSettings s = DefaultSettings("/opt/velmora");
    LoadSettings(path_, s, host_);
    EXPECT_EQ(s, DefaultSettings("/opt/velmora"));
    EXPECT_TRUE(host_.events.empty()) << host_.Dump();

    ASSERT_TRUE(SaveSettings(path_, s));
    EXPECT_EQ(*ReadTextLines(path_), kDefaultFile) << Join(*ReadTextLines(path_));
    const std::string bytes = *ReadFileBytes(path_);
    // Raw bytes are compared because a list of lines does not show how they end: 15 characters of
    // the first line plus CR LF make 17. The last line must end in CR LF as well.
    EXPECT_EQ(bytes.substr(0, 17), "ToolsPanel=TRUE\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(SettingsFile, AMissingFileChangesNothingSilently)
{
    TSettings s = DefaultSettings("/opt/velmora");
    // 12 is not the default of 8, so a reader that reset the record on failure would be caught.
    s.gridStepX = 12;
    LoadSettings(folder_.PathOf("none.ini"), s, host_);
    LoadSettings(folder_.Path().string(), s, host_); // a folder cannot be read as a file
    EXPECT_EQ(s.gridStepX, 12);
    EXPECT_TRUE(host_.events.empty()) << host_.Dump();
}

TEST_F(SettingsFile, ValuesAreReadByTheFormOfTheirKey)
{
    struct Case
    {
        const char *line;
        const char *key;
        const char *written;
    };
    // Many rows expect the default back, which shows that the line had no effect. An unknown word
    // for a boolean is no such case: "yes" turns a default TRUE into FALSE. Only the first "="
    // splits a line, so a=b.ini stays whole. A path gets a "/" unless it is empty or already ends
    // in a slash or backslash. Font sizes wrap at 16 bits: 70000 - 65536 = 4464. The recent-files
    // count is held to 1..5, while HistoriesCount keeps even -7.
    const Case cases[] = {
        {"ToolsPanel=true", "ToolsPanel", "ToolsPanel=TRUE"},
        {"ToolsPanel=yes", "ToolsPanel", "ToolsPanel=FALSE"},
        {"ShowScale=TrUe", "ShowScale", "ShowScale=TRUE"},
        {"toolspanel=FALSE", "ToolsPanel", "ToolsPanel=TRUE"}, // keys are case-sensitive
        {"ToolsPanel =FALSE", "ToolsPanel", "ToolsPanel=TRUE"}, // and not trimmed
        {"ToolsPanel FALSE", "ToolsPanel", "ToolsPanel=TRUE"}, // no "=": ignored
        {"ToolsPanel= TRUE", "ToolsPanel", "ToolsPanel=FALSE"}, // values are not trimmed
        {"Library.Path=C:\\Lib", "Library.Path", "Library.Path=C:\\Lib/"},
        {"Library.Path=/opt/lib", "Library.Path", "Library.Path=/opt/lib/"},
        {"Library.Path=C:\\Lib\\", "Library.Path", "Library.Path=C:\\Lib\\"},
        {"Library.Path=", "Library.Path", "Library.Path="}, // the current folder
        {"Library.BaseFile=a=b.ini", "Library.BaseFile", "Library.BaseFile=a=b.ini"},
        {"Library.BaseFile=Схемы.ini", "Library.BaseFile", "Library.BaseFile=Схемы.ini"},
        {"VoltLoss=0.05", "VoltLoss", "VoltLoss=0.05"},
        {"VoltLoss=1.0", "VoltLoss", "VoltLoss=1"},
        {"VoltLoss=5e-2", "VoltLoss", "VoltLoss=0.05"},
        {"SensKoef=1.123456789", "SensKoef", "SensKoef=1.1234568"},
        {"VoltLoss=abc", "VoltLoss", "VoltLoss=0.1"}, // a malformed real keeps its value
        {"VoltLoss=1e999", "VoltLoss", "VoltLoss=0.1"}, // and so does one out of range
        {"VoltLoss=0,05", "VoltLoss", "VoltLoss=0.1"},
        {"OxScale=264", "OxScale", "OxScale=8"}, // an 8-bit value keeps its low 8 bits
        {"OxScale=-1", "OxScale", "OxScale=255"},
        {"HistoriesCount=-7", "HistoriesCount", "HistoriesCount=-7"},
        {"PageMarginOnMM.Left=+15", "PageMarginOnMM.Left", "PageMarginOnMM.Left=15"},
        {"WorkFilesMaxCount=9", "WorkFilesMaxCount", "WorkFilesMaxCount=5"},
        {"WorkFilesMaxCount=0", "WorkFilesMaxCount", "WorkFilesMaxCount=1"},
        {"WorkFilesMaxCount=3", "WorkFilesMaxCount", "WorkFilesMaxCount=3"},
        {"BackColor=16777215", "BackColor", "BackColor=16777215"},
        {"BackColor=-1", "BackColor", "BackColor=4294967295"}, // a signed colour of old files
        {"MarkFont=Times New Roman|\x02|-20|255", "MarkFont",
            "MarkFont=Times New Roman|\x02|-20|255"},
        {"MarkFont=Courier", "MarkFont", "MarkFont=Courier|\x01|-11|0"}, // only the fields present
        {"MarkFont=Courier|\x04|x|y", "MarkFont", "MarkFont=Courier|\x04|-11|0"},
        {"MarkFont=Courier||-13", "MarkFont", "MarkFont=Courier|\x01|-13|0"}, // empty style: kept
        {"MarkFont=Courier|\x03\x05|-13", "MarkFont", "MarkFont=Courier|\x03|-13|0"},
        {"MarkFont=Courier|\x01|70000|1|extra", "MarkFont", "MarkFont=Courier|\x01|4464|1"},
        {"InscrFont=", "InscrFont", "InscrFont=|\x01|-15|8388608"},
    };
    for (const auto &c : cases) {
        // Cleared for each case, so that a recorded event is blamed on the line that raised it.
        host_.Clear();
        EXPECT_EQ(WrittenAfter({c.line}, c.key), c.written) << "line [" << c.line << "]";
        EXPECT_TRUE(host_.events.empty()) << c.line << "\n" << host_.Dump();
    }
}

TEST_F(SettingsFile, TheLastOfRepeatedKeysWinsAndUnknownKeysAreDropped)
{
    TSettings s = DefaultSettings("/opt/velmora");
    // The blank line and the lone "=" must be passed over like the unknown key, without stopping
    // the reader before the last OxScale.
    ApplySettingsLines({"OxScale=5", "Unknown=1", "", "=", "OxScale=6"}, path_, s, host_);
    EXPECT_EQ(s.gridStepX, 6);
    ASSERT_TRUE(SaveSettings(path_, s));
    const auto lines = *ReadTextLines(path_);
    // An unchanged line count shows that Unknown=1 was not carried into the saved file.
    EXPECT_EQ(lines.size(), kDefaultFile.size());
    EXPECT_EQ(lines[12], "OxScale=6");
}

// A file written before the autosave key existed reads as it always did, the new key taking
// its default; written back, the key follows every older one.
TEST_F(SettingsFile, AnOlderFileWithoutTheAutosaveKeyKeepsReading)
{
    std::vector<std::string> older(kDefaultFile.begin(), kDefaultFile.end() - 1);
    older[12] = "OxScale=6";
    TSettings s = DefaultSettings("/opt/velmora");
    ApplySettingsLines(older, path_, s, host_);
    EXPECT_TRUE(host_.events.empty()) << host_.Dump();
    EXPECT_EQ(s.gridStepX, 6);
    EXPECT_EQ(s.autosaveMinutes, 5);
    EXPECT_EQ(WrittenAfter(older, "AutosaveMinutes"), "AutosaveMinutes=5");
    older.push_back("AutosaveMinutes=0");
    EXPECT_EQ(WrittenAfter(older, "AutosaveMinutes"), "AutosaveMinutes=0") << "0 is off";
}

// The language is read twice: alone before the window is built, and with every other key.
// Both readings agree on every value a file may hold, and anything but English is Russian.
TEST_F(SettingsFile, TheLanguageIsRussianUnlessTheFileSaysEnglish)
{
    struct Case
    {
        std::vector<std::string> lines;
        std::string language;
    };
    // The value matches in either letter case but is not trimmed, and the key is case-sensitive.
    // The rows with two Language lines matter most for the early reading: one that stopped at the
    // first match would answer "en" and "ru" where the full reading gives "ru" and "en".
    const Case cases[] = {
        {{}, "ru"},
        {{"Language=en"}, "en"},
        {{"Language=EN"}, "en"},
        {{"Language=ru"}, "ru"},
        {{"Language=de"}, "ru"},
        {{"Language="}, "ru"},
        {{"Language= en"}, "ru"},
        {{"Language=en", "Language=ru"}, "ru"},
        {{"Language=ru", "OxScale=6", "Language=en"}, "en"},
        {{"language=en"}, "ru"},
    };
    for (const Case &c : cases) {
        std::string text;
        for (const auto &line : c.lines)
            text += line + "\r\n";
        ASSERT_TRUE(WriteFileAtomically(path_, text));
        // The early reading needs only the path, and has to agree with the full LoadSettings below
        // on the same bytes.
        EXPECT_EQ(SettingsLanguage(path_), c.language) << text;
        TSettings s = DefaultSettings("/opt/velmora");
        LoadSettings(path_, s, host_);
        EXPECT_EQ(s.language, c.language) << text;
        EXPECT_EQ(WrittenAfter(c.lines, "Language"), "Language=" + c.language) << text;
    }
    // A file that is missing or cannot be read must still yield a language, since this call takes
    // no host through which to report a failure.
    EXPECT_EQ(SettingsLanguage(folder_.PathOf("none.ini")), "ru");
    EXPECT_EQ(SettingsLanguage(folder_.Path().string()), "ru") << "a folder";
    EXPECT_TRUE(host_.events.empty()) << host_.Dump();
}

TEST_F(SettingsFile, ABadIntegerIsReportedOnceAndReadingGoesOn)
{
    TSettings s = DefaultSettings("/opt/velmora");
    // Three values here are bad integers: abc, a number too large for 32 bits and an empty one.
    // Good lines stand before, between and after them, so both halting at a fault and losing
    // earlier values would show.
    ApplySettingsLines({"OxScale=5", "OyScale=abc", "WireWidth=7", "ElemWidth=99999999999",
                           "BackColor=", "SensKoef=2"},
        path_, s, host_);
    EXPECT_EQ(s.gridStepX, 5);
    EXPECT_EQ(s.gridStepY, 8) << "a key with a bad value keeps its value";
    EXPECT_EQ(s.wireWidth, 7) << "reading goes on after the faulty line";
    EXPECT_EQ(s.elemWidth, 1) << "a number beyond 32 bits is not an integer";
    // An empty value is a fault and not a zero, so the default colour stays.
    EXPECT_EQ(s.backColor, 12632256u);
    EXPECT_EQ(s.sensitivityFactor, 2);
    // Three faults give one message, so a badly damaged file does not bring up a row of boxes. The
    // check must stop the test on failure because the message pointer is dereferenced next.
    ASSERT_EQ(host_.Messages().size(), 1u) << host_.Dump();
    const auto *m = host_.LastMessage();
    EXPECT_EQ(m->kind, MsgKind::Error);
    EXPECT_EQ(m->buttons, MsgButtons::Ok);
    // The message describes the first fault only. Its line number counts from one: OyScale=abc is
    // the second line.
    EXPECT_EQ(m->text,
        "Ошибка чтения файла настроек " + path_
            + "\r\nстрока 2: OyScale=abc\r\nНеверное целое значение ключа OyScale");
}

TEST_F(SettingsFile, EveryFontStyleSurvivesTheFile)
{
    // Sixteen values cover every combination of four style bits. The second font takes 15 - style,
    // which never equals style, so fonts swapped on the way through the file would be noticed.
    for (int style = 0; style < 16; ++style) {
        TSettings s = DefaultSettings("/opt/velmora");
        s.markFont = {"Arial Cyr", style, -13, 255};
        s.inscriptionFont = {"Times", 15 - style, -20, 65535};
        ASSERT_TRUE(SaveSettings(path_, s));
        const auto lines = *ReadTextLines(path_);
        // Styles 10 and 13 are the codes of LF and CR. Written as they are, they would cut the
        // font line in two and raise the line count.
        ASSERT_EQ(lines.size(), kDefaultFile.size()) << "style " << style << " broke a line";
        TSettings read = DefaultSettings("/opt/velmora");
        LoadSettings(path_, read, host_);
        EXPECT_EQ(read.markFont, s.markFont) << "style " << style;
        EXPECT_EQ(read.inscriptionFont, s.inscriptionFont) << "style " << 15 - style;
    }
    EXPECT_TRUE(host_.events.empty()) << host_.Dump();
}

TEST_F(SettingsFile, EveryPathReadsBackExactlyThroughTheFile)
{
    struct Case
    {
        const char *what;
        std::string folder;
        std::string baseFile;
        // The lines the file holds for the two paths.
        std::vector<std::string> written;
    };
    // The plain line is always written, with "?" for what it cannot hold; the escaped line follows
    // only when something was lost. It spells the UTF-8 bytes of the lost letter in hex, so Ә
    // becomes %D3%98, while letters the code page has stay readable. In the escaped form "%"
    // itself becomes %25, or reading could not tell it from an escape. A line end is treated as
    // lost too, being %0A there.
    const Case cases[] = {
        {"what the code page spells", "/home/Алия/LIBRARY/", "БАЗА.INI",
            {"Library.Path=/home/Алия/LIBRARY/", "Library.BaseFile=БАЗА.INI"}},
        {"a letter the code page lacks", "/home/Әлия/LIBRARY/", "LIBRARY.INI",
            {"Library.Path=/home/?лия/LIBRARY/", "Library.Path.Escaped=/home/%D3%98лия/LIBRARY/",
                "Library.BaseFile=LIBRARY.INI"}},
        {"a per cent sign beside it", "/srv/100%/Ә/", "Ә%.ini",
            {"Library.Path=/srv/100%/?/", "Library.Path.Escaped=/srv/100%25/%D3%98/",
                "Library.BaseFile=?%.ini", "Library.BaseFile.Escaped=%D3%98%25.ini"}},
        {"a line end in a name", "/srv/two\nlines/", "LIBRARY.INI",
            {"Library.Path=/srv/two?lines/", "Library.Path.Escaped=/srv/two%0Alines/",
                "Library.BaseFile=LIBRARY.INI"}},
    };
    for (const Case &c : cases) {
        TSettings s = DefaultSettings("/opt/velmora");
        s.libraryPath = c.folder;
        s.libraryBaseFile = c.baseFile;
        ASSERT_TRUE(SaveSettings(path_, s));
        std::vector<std::string> paths;
        // Kept in a variable because the result of ReadTextLines is a temporary: before C++23,
        // looping straight over its dereferenced content would use lines already destroyed.
        const std::vector<std::string> file = *ReadTextLines(path_);
        // The prefix picks up plain and escaped lines alike in file order, so the comparison also
        // pins each escaped line right after its plain one.
        for (const std::string &line : file)
            if (line.starts_with("Library."))
                paths.push_back(line);
        EXPECT_EQ(paths, c.written) << c.what;
        TSettings read = DefaultSettings("/opt/velmora");
        LoadSettings(path_, read, host_);
        EXPECT_EQ(read.libraryPath, c.folder) << c.what;
        EXPECT_EQ(read.libraryBaseFile, c.baseFile) << c.what;
    }
    EXPECT_TRUE(host_.events.empty()) << host_.Dump();
}

TEST_F(SettingsFile, AFileWrittenBeforeReadsAsItDid)
{
    struct Case
    {
        const char *what;
        std::vector<std::string> lines;
        std::string folder;
    };
    // The plain line decides, and the escaped one counts only while it still fits it.
    // /home/%D3%98лия/ would be spelled /home/?лия/ in the code page, not /opt/other/, so it is
    // passed over. An escape without two hex digits, as in %D/, leaves the plain path standing.
    // Escapes are never decoded in the plain line itself, so older paths containing "%" keep their
    // meaning.
    const Case cases[] = {
        {"per cent signs of a plain path stay", {"Library.Path=/srv/a%D3%98b/"}, "/srv/a%D3%98b/"},
        {"the question marks of a path written before stay", {"Library.Path=/home/?лия/"},
            "/home/?лия/"},
        // A path changed since the exact form was written (by hand, or saved by a program that
        // drops the line it does not know).
        {"an exact form that is no longer the path's",
            {"Library.Path=/opt/other/", "Library.Path.Escaped=/home/%D3%98лия/"}, "/opt/other/"},
        {"a broken escape", {"Library.Path=/home/?/", "Library.Path.Escaped=/home/%D/"},
            "/home/?/"},
        {"the escaped form of a key that is no path",
            {"OxScale=5", "OxScale.Escaped=7", "Library.Path=/opt/a/"}, "/opt/a/"},
    };
    for (const Case &c : cases) {
        TSettings s = DefaultSettings("/opt/velmora");
        ApplySettingsLines(c.lines, path_, s, host_);
        EXPECT_EQ(s.libraryPath, c.folder) << c.what;
    }
    EXPECT_TRUE(host_.events.empty()) << host_.Dump();
}

TEST_F(SettingsFile, LineEndStylesAreWrittenOffTheLineEndCodes)
{
    // The two styles that collide with line ends are moved up by 16: 10 becomes 26 (0x1A) and 13
    // becomes 29 (0x1D). Both stay outside 0..15, so they cannot be mistaken for another style.
    EXPECT_EQ(FontToText({"A", 10, -1, 0}), "A|\x1A|-1|0");
    EXPECT_EQ(FontToText({"A", 13, -1, 0}), "A|\x1D|-1|0");
    // Style 0 puts a NUL byte inside the text. The length of 8 is given because a string built
    // from the bare literal would end after "A|".
    EXPECT_EQ(FontToText({"A", 0, -1, 0}), std::string("A|\0|-1|0", 8));
}

TEST_F(SettingsFile, AFailedSaveLeavesThePreviousFile)
{
    // A disk that takes no more than a few bytes: the new file cannot be written whole.
    const std::string path = (folder_.Path() / "Velmora.ini").string();
    // The unnamed stream closes at the end of this statement, so the old content is on disk before
    // the save starts.
    std::ofstream(path, std::ios::binary) << "OxScale=9\r\n";
    TSettings s = DefaultSettings("/opt/velmora");
    {
        // 16 bytes cannot hold even the first line, which takes 17 with its CR LF. The block ends
        // the guard's life before the file is read back.
        const test::FileSizeLimit full(16);
        EXPECT_FALSE(SaveSettings(path, s));
    }
    EXPECT_EQ(*ReadFileBytes(path), "OxScale=9\r\n");
    // The second way to fail: the folder does not exist, so no file can be created in it.
    EXPECT_FALSE(SaveSettings((folder_.Path() / "missing" / "Velmora.ini").string(), s));
}

TEST(SettingsNames, KeysFileNameAndBooleans)
{
    // Indexes count from one in the order of the default file, so Library.Path, at position 21 of
    // the list above, has index 22. An unknown key gives no index at all, not 0.
    EXPECT_EQ(SettingKeyIndex("ToolsPanel"), 1);
    EXPECT_EQ(SettingKeyIndex("Library.Path"), 22);
    EXPECT_EQ(SettingKeyIndex("KZPointColor"), 45);
    EXPECT_EQ(SettingKeyIndex("AutosaveMinutes"), 46) << "after every older key";
    EXPECT_EQ(SettingKeyIndex("FaultCurrentMethod"), 47);
    EXPECT_EQ(SettingKeyIndex("kzpointcolor"), std::nullopt);
    EXPECT_EQ(SettingKeyIndex(""), std::nullopt);
    EXPECT_EQ(SettingsFilePath("/opt/velmora/velmora"), "/opt/velmora/velmora.ini");
    EXPECT_EQ(SettingsFilePath("D:\\Tools\\Velmora.exe"), "D:\\Tools\\Velmora.ini");
    // Only a dot in the last path component starts an extension; cutting at the last dot of the
    // whole path would turn this into /opt/v.ini.
    EXPECT_EQ(SettingsFilePath("/opt/v.1/velmora"), "/opt/v.1/velmora.ini");
    EXPECT_EQ(BoolToText(true), "TRUE");
    EXPECT_EQ(BoolToText(false), "FALSE");
    EXPECT_TRUE(TextToBool("tRuE"));
    EXPECT_FALSE(TextToBool("1"));
    // An empty program folder gives a relative path. A "/" put in front without a check would
    // point to the root of the file system. The next line shows that a slash already present is
    // not doubled.
    EXPECT_EQ(DefaultSettings("").libraryPath, "LIBRARY/");
    EXPECT_EQ(DefaultSettings("/opt/velmora/").libraryPath, "/opt/velmora/LIBRARY/");
}

} // namespace
} // namespace velmora
