// The bundled library's template tables, as the editor uses them when a primitive is placed:
// every kind's default row must apply without a single message, and the values a new
// primitive then shows must be the row's own, kept to the decimals the scheme file stores.
// Model level: a TScheme over the real library in data/.

#include "core/model/Templates.h"

#include "core/model/Scheme.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"
#include "support/BundledLibrary.h"
#include "support/ModelInvariants.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {
namespace {

class BundledTemplates : public ::testing::Test
{
protected:
    BundledTemplates()
    {
        EXPECT_TRUE(LoadBundledLibrary(library, host)) << host.Dump();
        host.Clear();
        scheme = std::make_unique<TScheme>(host, library);
    }

    TPrimitive *NewPrimitive(const TKind &kind)
    {
        TPrimitives &collection = kind.IsWireKind() ? static_cast<TPrimitives &>(scheme->Wires())
                                                    : static_cast<TPrimitives &>(scheme->Elems());
        return collection.AddPrimitive(&kind, {100, 100});
    }

    // A new primitive of the kind with its default row applied.
    TPrimitive *Placed(const std::string &id)
    {
        const TKind *kind = library.KindOfId(id);
        EXPECT_NE(kind, nullptr) << "no kind " << id;
        if (kind == nullptr)
            return nullptr;
        TPrimitive *prim = NewPrimitive(*kind);
        ApplyDefaultTemplateRow(*prim);
        return prim;
    }

    std::string Value(const TPrimitive &prim, const std::string &paramId)
    {
        const int slot = prim.Kind().SlotOfParam(library.Catalogue().IndexOfId(paramId));
        EXPECT_GT(slot, 0) << prim.Kind().Id() << " carries no " << paramId;
        return slot > 0 ? prim.GetText(slot) : "";
    }

    RecordingHost host;
    TLibrary library;
    std::unique_ptr<TScheme> scheme;
};

TEST_F(BundledTemplates, EveryDefaultRowAppliesSilentlyAndShowsItsOwnValues)
{
    int withTemplate = 0;
    for (const auto &kind : library.Kinds()) {
        if (kind->TemplateFile().empty())
            continue;
        ++withTemplate;
        SCOPED_TRACE(
            kind->Id() + " " + kind->TemplateFile() + "/" + std::to_string(kind->DefaultRow()));
        TPrimitive *prim = NewPrimitive(*kind);
        ASSERT_NE(prim, nullptr);
        ApplyDefaultTemplateRow(*prim);
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
        host.Clear();

        const auto lines = ReadTextLines(library.Path() + kind->TemplateFile());
        ASSERT_TRUE(lines);
        const TTemplateText text = ParseTemplate(*lines);
        ASSERT_GE(static_cast<int>(text.rows.size()), kind->DefaultRow());
        ASSERT_GT(kind->DefaultRow(), 0);
        const auto &row = text.rows[static_cast<size_t>(kind->DefaultRow() - 1)];
        const std::vector<int> params = TemplateColumnParams(*kind, text.header);
        for (size_t column = 0; column < row.size() && column < params.size(); ++column) {
            if (params[column] == 0 || row[column] == kEmptyCell)
                continue;
            SCOPED_TRACE(text.header[column]);
            const std::string shown = prim->GetText(params[column]);
            const auto shownNumber = ParseReal(shown);
            const auto cellNumber = ParseReal(row[column]);
            // A number printed with fewer decimals than the row gives would lose them when
            // the scheme is saved.
            if (shownNumber && cellNumber)
                EXPECT_DOUBLE_EQ(*shownNumber, *cellNumber) << "shown " << shown;
            else
                EXPECT_EQ(shown, row[column]);
        }
    }
    EXPECT_GE(withTemplate, 2) << "the bundled library has catalogue tables";
    EXPECT_MODEL_SOUND(*scheme);
}

TEST_F(BundledTemplates, ANewTransformerIsTheCatalogues630kVA)
{
    const TPrimitive *transformer = Placed("T");
    ASSERT_NE(transformer, nullptr);
    EXPECT_EQ(Value(*transformer, "МАРКА"), "ТМГ-630/10");
    EXPECT_EQ(Value(*transformer, "Sном"), "630");
    EXPECT_EQ(Value(*transformer, "K"), "25");
    EXPECT_EQ(Value(*transformer, "R"), "0.003064");
    EXPECT_EQ(Value(*transformer, "X"), "0.013628");
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(BundledTemplates, ANewCableIsA50SquareMillimetreCable)
{
    const TPrimitive *cable = Placed("К");
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(Value(*cable, "МАРКА"), "ВВГ 4х50");
    EXPECT_EQ(Value(*cable, "F"), "50");
    // The length is not in the table: it keeps the catalogue default.
    EXPECT_EQ(Value(*cable, "L"), "10");
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

} // namespace
} // namespace velmora::test
