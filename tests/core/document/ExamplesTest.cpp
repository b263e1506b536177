// The example schemes: each opens with the bundled library without a single message, saves
// back to exactly the bytes it was read from, and shows the engineering values its drawing
// stands for (short-circuit currents of a 630 kVA and two 400 kVA 10/0.4 kV transformers).
#include "DocumentFixture.h"

#include "core/document/SchemeFile.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Any file that exists is a 120 x 60 picture.
class AnyPicture : public ImageProbe
{
public:
    std::optional<ImageSize> Probe(const std::string &path) const override
    {
        std::error_code ec;
        return fs::is_regular_file(path, ec) ? std::optional<ImageSize>({120, 60}) : std::nullopt;
    }
};

struct ExampleCase
{
    const char *file;
    // Primitive, mark number, caption after loading.
    std::vector<std::tuple<const char *, int, const char *>> marks;
};

class Example : public test::DocumentFixture, public ::testing::WithParamInterface<ExampleCase>
{
protected:
    Example() : DocumentFixture(true)
    {
        document = std::make_unique<TSchemeDocument>(host, library,
            TDecorationServices {metrics, pictures, FontSpec {}, {}, {}, {}}, events);
    }
    std::string Path() const { return std::string(VELMORA_EXAMPLES_DIR) + "/" + GetParam().file; }

    AnyPicture pictures;
};

TEST_P(Example, LoadsSilentlyAndSavesTheSameBytes)
{
    ASSERT_EQ(LoadScheme(*document, Path()), 0);
    for (const auto &event : host.events) {
        EXPECT_NE(event.type, test::HostEvent::Type::StatusError) << event.text;
        EXPECT_NE(event.type, test::HostEvent::Type::Message) << event.text;
    }
    EXPECT_EQ(EncodeTextLines(SavedLines()), ReadFileBytes(Path()));
}

TEST_P(Example, ShowsItsComputedValues)
{
    ASSERT_EQ(LoadScheme(*document, Path()), 0);
    for (const auto &[name, mark, caption] : GetParam().marks) {
        const TPrimitive *prim = Scheme().Elems().PrimOfName(name);
        if (prim == nullptr)
            prim = Scheme().Wires().PrimOfName(name);
        ASSERT_NE(prim, nullptr) << name;
        EXPECT_EQ(prim->Label(mark).caption, caption) << name << " mark " << mark;
    }
}

// The program writes link records in the order of the primitives and a block's parameters in
// its kind's order, and reads such files without looking most names up; a file written by
// hand or by another program may list both in any order and must read the same.
TEST_P(Example, ReadsTheSameWithItsRecordsInAnotherOrder)
{
    const std::optional<std::vector<std::string>> lines = ReadTextLines(Path());
    ASSERT_TRUE(lines);
    const auto links = std::find(lines->begin(), lines->end(), "[ссылки]");
    ASSERT_NE(links, lines->end());
    std::vector<std::string> shuffled(lines->begin(), links + 1);
    // Each primitive's run of parameter lines backwards.
    bool inPrimitive = false;
    for (auto line = shuffled.begin() + 1; line != shuffled.end(); ++line) {
        const std::vector<std::string> fields = SplitAll(*line, ':');
        if (fields.size() >= 3 && line->find('=') == std::string::npos) {
            inPrimitive = library.KindOfId(fields[1]) != nullptr;
            continue;
        }
        if (!inPrimitive || line->find('=') == std::string::npos)
            continue;
        auto end = line;
        while (end != shuffled.end() && end->find('=') != std::string::npos)
            ++end;
        std::reverse(line, end);
        line = end - 1;
    }
    // The link records last first.
    std::vector<std::vector<std::string>> records;
    for (auto line = links + 1; line != lines->end(); ++line) {
        if (line->ends_with(':'))
            records.emplace_back();
        ASSERT_FALSE(records.empty());
        records.back().push_back(*line);
    }
    ASSERT_GT(records.size(), 2u);
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        shuffled.insert(shuffled.end(), record->begin(), record->end());
    ASSERT_NE(shuffled, *lines);

    ReadLines(shuffled);
    EXPECT_EQ(host.StatusErrors(), std::vector<std::string> {}) << host.Dump();
    EXPECT_EQ(test::Joined(SavedLines()), test::Joined(*lines));
}

INSTANTIATE_TEST_SUITE_P(Bundled, Example,
    ::testing::Values(
        ExampleCase {"substation.vlm",
            {{"T1", 4, "Iкз3=16397 А"}, {"Ш1", 2, "Iкз3=16397 А"}, {"Ш1", 3, "Iкз2=12491 А"},
                {"КЗ1", 2, "Iкз3=2340 А"}, {"КЗ2", 3, "Iкз2=1919 А"}, {"M1", 3, "Iн=50.4 А"},
                {"T1", 5, "Iн=174.7 А"}}},
        ExampleCase {"two-inputs.vlm",
            {{"Ш1", 2, "Iкз3=12983 А"}, {"Ш2", 2, "Iкз3=12792 А"}, {"АВР1", 3, "Iкз3=9830/9345 А"},
                {"РУ1", 3, "Iн=37.4 А"}}},
        ExampleCase {"decorations.vlm", {{"T1", 4, "Iкз3=16397 А"}}},
        // The standards methods' marks are empty in the classic method.
        ExampleCase {"standards.vlm",
            {{"КЗО1", 2, "Iкз3=7414 А"}, {"КЗО1", 3, "Iкз1= А"}, {"КЗО3", 5, "iуд= А"}}}),
    [](const auto &test) {
        std::string name = fs::path(test.param.file).stem().string();
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace velmora
