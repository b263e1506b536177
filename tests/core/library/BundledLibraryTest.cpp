// The library shipped with the program is the first thing every engineer sees: it must load
// without a single message box, carry the inputs the calculations read at their fixed
// positions, show marks that resolve to real parameters, and point at template tables whose
// columns and default rows fit the kinds. Library level: TLibrary on the real files in data/.

#include "support/BundledLibrary.h"
#include "core/library/Library.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

class BundledLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::LoadBundledLibrary(library, host)) << host.Dump(); }

    const TKind &KindWithId(const std::string &id)
    {
        const TKind *kind = library.KindOfId(id);
        if (kind == nullptr) {
            ADD_FAILURE() << "no kind " << id;
            static const TWireKind none(library.Catalogue(), kTypeJumper);
            return none;
        }
        return *kind;
    }

    test::RecordingHost host;
    TLibrary library;
};

TEST_F(BundledLibraryTest, LoadsWithoutAnyMessageAndCountsItsKinds)
{
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
    ASSERT_FALSE(host.StatusTexts().empty());
    EXPECT_EQ(
        host.StatusTexts().back(), "Определено видов: " + std::to_string(library.Kinds().size()));
    EXPECT_GE(library.Kinds().size(), 10u);
}

TEST_F(BundledLibraryTest, EveryCatalogueEntryHasReadableDigits)
{
    // A printed value of an entry without digits raises a warning box each time.
    for (int k = 1; k <= library.Catalogue().Count(); ++k)
        library.Catalogue().ParamDigits(k, host);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    EXPECT_EQ(library.Catalogue().LineCount(), library.Catalogue().Count());
}

TEST_F(BundledLibraryTest, KindsTheProgramLooksUpExistWithTheirTypes)
{
    const struct
    {
        const char *id;
        int typeCode;
    } cases[] = {
        {"К", kTypeCable},
        {"КЗ", kTypeShortCircuit},
        {"СБ", kTypeAssembly},
        {"РУ", kTypeSimple},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(KindWithId(c.id).TypeCode(), c.typeCode);
    }
}

TEST_F(BundledLibraryTest, SummariesFindTheColumnsTheyWereBuiltFor)
{
    // The cable journal shows marks, cross-section, length and the parallel count; the
    // short-circuit table the designation. Both find them by identifier.
    for (const char *id : {"МАРКА", "F", "L", "N"})
        EXPECT_GE(KindWithId("К").SlotOfId(id), 1) << id;
    EXPECT_GE(KindWithId("КЗ").SlotOfId("Обозн"), 1);
}

TEST_F(BundledLibraryTest, KindsStayWithinTheParameterAndMarkLimits)
{
    for (const auto &kind : library.Kinds()) {
        SCOPED_TRACE(kind->Id());
        EXPECT_LE(kind->ParamCount(), kMaxKindParams);
        EXPECT_LE(kind->MarkCount(), kMaxKindMarks);
        EXPECT_NE(kind->TypeCode(), kTypeUndefined);
    }
}

TEST_F(BundledLibraryTest, CalculationInputsSitAtTheirFixedPositions)
{
    const ParamCatalogue &catalogue = library.Catalogue();
    // The positions the calculations read, by kind: a kind that lacks one gets a status error
    // or silently no impedance, load or protection.
    const struct
    {
        const char *id;
        std::vector<int> positions;
    } cases[] = {
        {"С", {24, 25}},
        {"G", {24, 25}},
        {"T", {26, 27, 28}},
        {"К", {32, 33, 51}},
        {"QF", {29}},
        {"FU", {29}},
        {"АВР", {42, 43, 44, 45, 46, 47}},
        {"M", {30, 31, 41}},
        {"Н", {30, 31, 41}},
        {"EL", {30, 31, 41}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const TKind &kind = KindWithId(c.id);
        for (int position : c.positions)
            EXPECT_GT(kind.SlotOfParam(position), 0) << catalogue.ParamId(position);
    }
    // A switch does not protect: with a setting current it would cut the protected zones.
    EXPECT_EQ(KindWithId("QS").SlotOfParam(29), -1);
    EXPECT_EQ(catalogue.ParamType(52), kParamString);
}

TEST_F(BundledLibraryTest, KindsCarryTheStandardsMethodsDataAfterTheirClassicParameters)
{
    // What the two standards methods read of each kind, listed last so that the classic
    // parameters keep their addresses and their order in the files.
    const struct
    {
        const char *id;
        std::vector<std::string> added;
    } cases[] = {
        {"С", {"Sкмин", "RXс"}},
        {"G", {"Sкмин", "RXс"}},
        {"T", {"R0", "X0"}},
        {"К", {"МАТ", "ИЗОЛ", "r1", "x1", "Fn", "Iдоп"}},
        {"QF", {"Кмгн", "Rкв", "Xкв"}},
        {"FU", {"Rкв", "Xкв"}},
    };
    const ParamCatalogue &catalogue = library.Catalogue();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const TKind &kind = KindWithId(c.id);
        std::vector<std::string> last;
        for (int i = kind.ParamCount() - static_cast<int>(c.added.size()) + 1;
             i <= kind.ParamCount(); ++i)
            last.push_back(catalogue.ParamId(kind.Param(i)));
        EXPECT_EQ(last, c.added);
        EXPECT_EQ(kind.ClassicAddressCount(),
            kind.ParamCount() - static_cast<int>(c.added.size()) + ComputedParamCount + 2);
    }
}

// The identifiers a mask asks for: parts that are neither literal text nor "SN", with the
// brackets of a name request removed.
std::vector<std::string> MaskIdentifiers(const std::string &mask)
{
    std::vector<std::string> ids;
    for (const std::string &raw : SplitAll(mask, '+')) {
        std::string part = TrimSpaces(raw);
        if (part.empty() || part[0] == '\'' || part[0] == '"' || part == kUniqueNameId)
            continue;
        if (part[0] == '[')
            part = part.substr(1, part.size() - 2);
        ids.push_back(part);
    }
    return ids;
}

TEST_F(BundledLibraryTest, EveryMarkShowsAParameterOfItsKind)
{
    // A misspelt identifier (a Latin letter for a Cyrillic one) would silently show the
    // unique name or the identifier itself instead of the value.
    for (const auto &kind : library.Kinds()) {
        for (int i = 1; i <= kind->MarkCount(); ++i) {
            for (const std::string &id : MaskIdentifiers(kind->Mark(i).mask)) {
                SCOPED_TRACE(kind->Id() + ": " + kind->Mark(i).mask);
                ASSERT_GT(library.Catalogue().IndexOfId(id), 0) << id;
                // As the marks resolve it: the extra computed values by identifier too.
                EXPECT_GT(kind->SlotOfId(id), 0) << id;
            }
        }
    }
}

// A template file as the template reader sees it: comment lines dropped, a header and data
// rows whose cells are separated by tabs (leading spaces and tabs of a cell skipped).
struct TemplateTable
{
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

std::vector<std::string> TemplateCells(const std::string &line)
{
    std::vector<std::string> cells;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos)
            return cells;
        size_t end = line.find('\t', at);
        cells.push_back(line.substr(at, end - at));
        if (end == std::string::npos)
            return cells;
        at = end;
    }
}

TemplateTable ReadTemplate(const std::vector<std::string> &lines)
{
    TemplateTable table;
    bool haveHeader = false;
    for (const std::string &raw : lines) {
        std::string line = raw.substr(std::min(raw.find_first_not_of(' '), raw.size()));
        if (line.empty() || line[0] == ';')
            continue;
        if (!haveHeader) {
            table.header = TemplateCells(line);
            haveHeader = true;
        } else {
            table.rows.push_back(TemplateCells(line));
        }
    }
    return table;
}

TEST_F(BundledLibraryTest, TemplatesFitTheirKinds)
{
    const ParamCatalogue &catalogue = library.Catalogue();
    int templates = 0;
    for (const auto &kind : library.Kinds()) {
        if (kind->TemplateFile().empty())
            continue;
        ++templates;
        SCOPED_TRACE(kind->Id() + " " + kind->TemplateFile());
        auto lines = ReadTextLines(library.Path() + kind->TemplateFile());
        ASSERT_TRUE(lines.has_value());
        TemplateTable table = ReadTemplate(*lines);

        ASSERT_FALSE(table.header.empty());
        EXPECT_LE(table.header.size(), 12u);
        std::vector<int> columnType;
        for (const std::string &id : table.header) {
            int index = catalogue.IndexOfId(id);
            // A column the kind does not carry would be dropped without a word.
            EXPECT_GT(kind->SlotOfParam(index), 0) << id;
            columnType.push_back(catalogue.ParamType(index));
        }

        EXPECT_GE(kind->DefaultRow(), 1);
        EXPECT_LE(kind->DefaultRow(), static_cast<int>(table.rows.size()));
        for (const auto &row : table.rows) {
            ASSERT_EQ(row.size(), table.header.size()) << row.front();
            for (size_t c = 0; c < row.size(); ++c) {
                SCOPED_TRACE(row.front() + " / " + table.header[c]);
                EXPECT_EQ(row[c], TrimSpaces(row[c]));
                if (columnType[c] == kParamReal) {
                    EXPECT_TRUE(ParseReal(row[c]).has_value()) << row[c];
                }
                if (columnType[c] == kParamInteger) {
                    EXPECT_TRUE(ParseInt(row[c]).has_value()) << row[c];
                }
            }
        }
    }
    EXPECT_GE(templates, 4);
}

TEST_F(BundledLibraryTest, AssemblyPictureHoldsItsInputPin)
{
    // A new assembly gets its input pin at (5, 2) of its picture.
    const auto *assembly = dynamic_cast<const TElemKind *>(&KindWithId("СБ"));
    ASSERT_NE(assembly, nullptr);
    Rect bounds = assembly->PictureBounds();
    EXPECT_GT(bounds.right, 5);
    EXPECT_GT(bounds.bottom, 2);
}

} // namespace
} // namespace velmora
