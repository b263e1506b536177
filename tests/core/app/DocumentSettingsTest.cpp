// What a scheme document takes from the settings, on a document of the small library: the
// calculations' choice of cable factors and the font of new inscriptions, switched both ways.
#include "core/app/DocumentSettings.h"

#include "core/document/DocumentFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class DocumentSettings : public DocumentFixture
{ };

TEST_F(DocumentSettings, ADocumentFollowsTheCableFactorChoiceAndTheInscriptionFontEachTime)
{
    TSettings settings;
    const FontSpec fonts[] = {{"Times New Roman Cyr", 0, -12, 0}, {"Courier New", 2, -20, 255}};
    int turn = 0;
    for (bool analytic : {true, false, true}) {
        SCOPED_TRACE(analytic ? "formula" : "table");
        settings.analyticCableFactor = analytic;
        settings.inscriptionFont = fonts[turn++ % 2];
        ApplySettings(*document, settings);
        EXPECT_EQ(document->Scheme().Calc().analyticCable, analytic);
        EXPECT_EQ(document->Services().inscriptionFont, settings.inscriptionFont);
    }
}

} // namespace
} // namespace velmora::test
