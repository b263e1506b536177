// The folder of recovery copies: what a copy holds, which copies an earlier run left are offered
// at the next start, and how an offered copy reads back as the changed scheme of its file.
#include "core/app/Recovery.h"

#include "core/document/DocumentFixture.h"
#include "core/document/SchemeFile.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

class RecoveryFolderTest : public DocumentFixture
{
protected:
    RecoveryFolderTest() : folder((temp.Path() / "data" / "recovery").string()) { }

    // A document with one element, read from or saved to the path (a new scheme without one).
    std::unique_ptr<TSchemeDocument> Changed(const std::string &path)
    {
        auto changed = NewDocument();
        changed->Scheme().Elems().AddElem(library.KindOfId("Q"), {40, 60});
        changed->SetFileName(path);
        changed->SetSaved(false);
        return changed;
    }

    // Sets a file's time of change to the given seconds from now.
    static void Age(const std::string &path, int seconds)
    {
        fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
    }

    TempFolder temp;
    RecoveryFolder folder;
};

TEST_F(RecoveryFolderTest, ACopyHoldsTheSchemeAndLeavesItsFileAndMarkAlone)
{
    const std::string scheme = temp.PathOf("сеть.vlm");
    ASSERT_TRUE(WriteFileAtomically(scheme, "[примитивы]\r\n"));
    const auto changed = Changed(scheme);
    const std::string id = folder.NewId();
    EXPECT_NE(id, folder.NewId());
    FileError error;
    ASSERT_TRUE(folder.Write(id, *changed, &error)) << error.reason;
    EXPECT_EQ(ReadFileBytes(scheme), "[примитивы]\r\n");
    EXPECT_FALSE(changed->IsSaved());
    EXPECT_EQ(ReadTextLines(folder.CopyPath(id)), SchemeFileLines(changed->Scheme(), [](int) {}));
    EXPECT_NE(folder.CopyPath(id).find("/data/recovery/"), std::string::npos);

    folder.Remove(id);
    EXPECT_TRUE(folder.Left().empty());
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "the path beside the copy goes with it";
}

// Which copies are offered at the next start; those not offered are removed.
TEST_F(RecoveryFolderTest, OnlyCopiesNewerThanTheirSchemesAreOffered)
{
    struct Case
    {
        const char *what;
        std::string scheme;
        int schemeAge; // seconds from now of the scheme file's last change; 0 for none
        bool offered;
    };
    const Case cases[] = {
        {"a scheme saved before the copy", temp.PathOf("a.vlm"), -60, true},
        {"a scheme saved after the copy", temp.PathOf("b.vlm"), 60, false},
        {"a scheme whose file is gone", temp.PathOf("gone.vlm"), 0, true},
        {"a scheme never saved", NewSchemeFileName(), 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.schemeAge != 0) {
            ASSERT_TRUE(WriteFileAtomically(c.scheme, ""));
        }
        const std::string id = folder.NewId();
        ASSERT_TRUE(folder.Write(id, *Changed(c.scheme), nullptr));
        if (c.schemeAge != 0) {
            Age(c.scheme, c.schemeAge);
        }
        const std::vector<RecoveryCopy> left = folder.Left();
        ASSERT_EQ(left.size(), c.offered ? 1u : 0u);
        EXPECT_EQ(fs::exists(folder.CopyPath(id)), c.offered);
        if (c.offered) {
            EXPECT_EQ(left[0].id, id);
            EXPECT_EQ(left[0].schemePath, c.scheme);
            EXPECT_NE(RecoveryQuestion(left[0]).find(c.scheme), std::string::npos);
        }
        folder.Remove(id);
    }

    // A copy whose path was lost says nothing of where it belongs.
    const std::string orphan = folder.NewId();
    ASSERT_TRUE(folder.Write(orphan, *Changed(temp.PathOf("c.vlm")), nullptr));
    fs::remove(fs::path(folder.Path()) / (orphan + ".path"));
    EXPECT_TRUE(folder.Left().empty());
    EXPECT_FALSE(fs::exists(folder.CopyPath(orphan)));
}

TEST_F(RecoveryFolderTest, AnOfferedCopyReadsAsTheChangedSchemeOfItsFile)
{
    const std::string scheme = temp.PathOf("сеть.vlm");
    const auto changed = Changed(scheme);
    ASSERT_TRUE(folder.Write(folder.NewId(), *changed, nullptr));
    const std::vector<RecoveryCopy> left = folder.Left();
    ASSERT_EQ(left.size(), 1u);

    auto recovered = NewDocument();
    ASSERT_TRUE(ReadRecoveryCopy(*recovered, left[0]));
    EXPECT_EQ(recovered->FileName(), scheme) << "saving writes the scheme, not the copy";
    EXPECT_FALSE(recovered->IsSaved());
    EXPECT_EQ(SchemeFileLines(recovered->Scheme(), [](int) {}),
        SchemeFileLines(changed->Scheme(), [](int) {}));

    folder.Remove(left[0].id);
    EXPECT_FALSE(ReadRecoveryCopy(*NewDocument(), left[0]));
}

} // namespace
} // namespace velmora::test
