// The two option dialogs' rules, without their windows: what the editor options take from and
// store into the settings, within the ranges of their boxes, and when the library options load
// the library again. Runs on settings values, a temporary library folder and the recording host.
#include "core/app/EditorOptions.h"
#include "core/app/LibraryOptions.h"
#include "core/app/Settings.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

TEST(EditorOptions, EverySettingGoesBackAsChanged)
{
    // Starts from the default settings; a field that ApplyTo or From left out would come back as
    // its default and differ from any other value set here.
    TEditorOptions options = TEditorOptions::From(TSettings {});
    options.faultPointColor = 65280;
    options.backColor = 16777215;
    options.pictureColorDepth = 6;
    options.showScale = true;
    options.delWithWire = false;
    options.moveWithWire = false;
    options.showPageGrid = false;
    options.wireWidth = 5;
    options.elemWidth = 2;
    options.historyCount = 30;
    options.gridStepX = 12;
    options.gridStepY = 16;
    options.markFont = {"Times New Roman Cyr", 2, -13, 128};
    options.inscriptionFont = {"Courier New", 0, -20, 255};

    // Fresh settings, so whatever differs from the defaults afterwards was written by ApplyTo.
    TSettings settings;
    options.ApplyTo(settings);
    EXPECT_EQ(TEditorOptions::From(settings), options);

    // Settings of other dialogs stay as they were.
    EXPECT_EQ(settings.voltLoss, TSettings {}.voltLoss);
    // The neighbour of pictureColorDepth, which the options do change: the two depths are stored
    // apart.
    EXPECT_EQ(settings.printColorDepth, TSettings {}.printColorDepth);
}

TEST(EditorOptions, ValuesAreHeldWithinTheBoxesRanges)
{
    // Pairs an option, held as an int, with the byte it is stored in. A plain conversion would
    // wrap: 300 would become 44, -1 would become 255 and 256 would become 0. The values must
    // therefore be clamped while they are still ints.
    struct Case
    {
        const char *what;
        int TEditorOptions::*option;
        int value;
        std::uint8_t TSettings::*setting;
        int stored;
    };
    // The limits differ by field: line widths may go down to 0, grid steps only to 1, and the
    // picture's colour depth stops at 7.
    const Case cases[] = {
        {"a wire width past a byte", &TEditorOptions::wireWidth, 300, &TSettings::wireWidth, 255},
        {"a negative line width", &TEditorOptions::elemWidth, -1, &TSettings::elemWidth, 0},
        {"a grid step of 256 would be kept as no step", &TEditorOptions::gridStepX, 256,
            &TSettings::gridStepX, 255},
        {"a grid step of 0 leaves no grid to draw", &TEditorOptions::gridStepY, 0,
            &TSettings::gridStepY, 1},
        {"a colour depth past the list", &TEditorOptions::pictureColorDepth, 8,
            &TSettings::pictureColorDepth, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from defaults again, so just one value is out of range at a time.
        TEditorOptions options = TEditorOptions::From(TSettings {});
        options.*c.option = c.value;
        TSettings settings;
        options.ApplyTo(settings);
        EXPECT_EQ(settings.*c.setting, c.stored);
    }
}

class LibraryOptionsTest : public ::testing::Test
{
protected:
    // Points the library at a temporary folder and a file that isn't there, and loads nothing. A
    // test that needs kinds has to set a real place and load it itself.
    void SetUp() override
    {
        library_.SetPath(folder_.Path().string());
        library_.SetBaseFile("MISSING.INI");
    }

    test::TempFolder folder_;
    test::RecordingHost host_;
    TLibrary library_;
    TSettings settings_;
};

TEST_F(LibraryOptionsTest, WithASchemeOpenTheReloadIsOffAndOKOnlyStoresThePlace)
{
    // The second argument says whether a scheme is open, and that alone turns the reload off here.
    TLibraryOptions options = TLibraryOptions::From(library_, true);
    EXPECT_FALSE(options.rereadEnabled);
    // Ticked by hand although the box is disabled: Apply has to go by rereadEnabled too, or it
    // would load from the new place.
    options.reread = true;
    options.path = "/elsewhere";
    options.baseFile = "OTHER.INI";
    EXPECT_FALSE(options.Apply(library_, settings_, host_));
    // The library adds the closing slash, and the settings take the path in that form, not as
    // typed.
    EXPECT_EQ(library_.Path(), "/elsewhere/");
    EXPECT_EQ(settings_.libraryPath, "/elsewhere/");
    EXPECT_EQ(settings_.libraryBaseFile, "OTHER.INI");
    EXPECT_TRUE(host_.events.empty()) << "nothing was loaded";
}

TEST_F(LibraryOptionsTest, TheReloadReadsTheNewPlaceAndReportsItsKinds)
{
    TLibraryOptions options = TLibraryOptions::From(library_, false);
    ASSERT_TRUE(options.rereadEnabled);
    EXPECT_FALSE(options.reread) << "the box starts unticked";
    options.reread = true;
    options.path = VELMORA_DATA_DIR "/LIBRARY";
    options.baseFile = "LIBRARY.INI";
    EXPECT_TRUE(options.Apply(library_, settings_, host_));
    EXPECT_NE(library_.KindOfId("К"), nullptr);
    EXPECT_EQ(settings_.libraryPath, VELMORA_DATA_DIR "/LIBRARY/");
    const auto status = host_.StatusTexts();
    // Guards front() and back() below, which are undefined on an empty vector.
    ASSERT_GE(status.size(), 2u);
    EXPECT_EQ(status.front(), "Виды не определены");
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // number of kinds open.
    EXPECT_EQ(status.back().rfind("Определено видов: ", 0), 0u) << status.back();
    EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(LibraryOptionsTest, AReloadFromAPlaceWithoutALibraryKeepsTheLoadedOneAndSaysWhy)
{
    library_.SetPath(VELMORA_DATA_DIR "/LIBRARY");
    library_.SetBaseFile("LIBRARY.INI");
    ASSERT_TRUE(library_.Load(host_));
    const size_t kinds = library_.Kinds().size();
    // Kept as a pointer, to tell the loaded kinds from equal ones read anew: the count alone would
    // be the same after a second load of the same library.
    const TKind *cable = library_.KindOfId("К");
    // The settings don't follow the library by themselves. They get the loaded place here so that
    // the checks below can show a failed reload leaves it there.
    settings_.libraryPath = library_.Path();
    settings_.libraryBaseFile = library_.BaseFile();
    // A file that reads but defines no kind empties the library just as a missing one does.
    const std::string noKinds = folder_.PathOf("EMPTY.INI");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Apply reads it.
    std::ofstream(noKinds) << "; nothing\n";
    struct Case
    {
        const char *name;
        std::string path;
        std::string baseFile;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a folder that does not exist", folder_.PathOf("missing"), "LIBRARY.INI", "не найдена"},
        {"a file without kinds", folder_.Path().string(), "EMPTY.INI",
            "в ней не определено ни одного вида"},
    };
    for (const Case &c : cases) {
        // Drops what the first load or the previous case recorded; the count of exactly one
        // message depends on it.
        host_.Clear();
        TLibraryOptions options = TLibraryOptions::From(library_, false);
        options.reread = true;
        options.path = c.path;
        options.baseFile = c.baseFile;
        // False is also the answer when no reload was asked for, so the message checked below is
        // what tells a failed reload apart.
        EXPECT_FALSE(options.Apply(library_, settings_, host_)) << c.name;
        EXPECT_EQ(library_.Kinds().size(), kinds) << c.name;
        EXPECT_EQ(library_.KindOfId("К"), cable) << c.name << ": the kinds schemes refer to stay";
        EXPECT_EQ(library_.Path(), VELMORA_DATA_DIR "/LIBRARY/") << c.name;
        EXPECT_EQ(settings_.libraryPath, VELMORA_DATA_DIR "/LIBRARY/") << c.name;
        EXPECT_EQ(settings_.libraryBaseFile, "LIBRARY.INI") << c.name;
        const auto messages = host_.Messages();
        ASSERT_EQ(messages.size(), 1u) << c.name << host_.Dump();
        EXPECT_NE(messages[0].find(c.reason), std::string::npos) << c.name << messages[0];
        // The message must also name the library that stays and its number of kinds, taken from
        // the count before the attempt.
        EXPECT_NE(messages[0].find("Остается загруженная библиотека " VELMORA_DATA_DIR
                                   "/LIBRARY/LIBRARY.INI (определено видов: "
                      + std::to_string(kinds) + ")"),
            std::string::npos)
            << messages[0];
        // A failed reload leaves no status text, whereas the successful one above sends at least
        // two.
        EXPECT_EQ(host_.StatusTexts(), std::vector<std::string> {}) << c.name;
    }
}

TEST_F(LibraryOptionsTest, AnEmptyFolderAndFileAreStoredEmpty)
{
    TLibraryOptions options = TLibraryOptions::From(library_, true);
    options.path.clear();
    options.baseFile.clear();
    options.Apply(library_, settings_, host_);
    // The closing slash is added only to a path that has some text; an empty one would otherwise
    // turn into "/", the root folder.
    EXPECT_EQ(settings_.libraryPath, "");
    EXPECT_EQ(settings_.libraryBaseFile, "");
}

} // namespace
} // namespace velmora
