// The settings dialogs of the analysis as values: what each shows of the settings, what OK
// stores (the bit set of the protection tests, the choices, the coefficients) and what an
// unreadable coefficient does. Model level: TSettings and a recording host, no dialog.

#include "core/analysis/AnalysisSettingsForms.h"
#include "core/app/Settings.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(AnalysisSettingsForms, LinkFormStoresEveryControlAlsoOfAGreyedGroup)
{
    TSettings settings = DefaultSettings("/velmora/");
    TLinkAnalysisForm form = TLinkAnalysisForm::Of(settings);
    EXPECT_EQ(form.elemWire, 3);
    EXPECT_EQ(form.wireElem, 2);
    form = {false, false, 4, 0, false, 0, 3};
    form.ApplyTo(settings);
    EXPECT_FALSE(settings.testElems);
    EXPECT_FALSE(settings.freeElemPins);
    EXPECT_EQ(settings.elemWireTest, 4);
    EXPECT_EQ(settings.elemElemTest, 0);
    EXPECT_FALSE(settings.testWires);
    EXPECT_EQ(settings.wireWireTest, 0);
    EXPECT_EQ(settings.wireElemTest, 3);
    // A choice beyond its list is its list's last.
    form.wireWire = 7;
    form.ApplyTo(settings);
    EXPECT_EQ(settings.wireWireTest, 1);
    EXPECT_EQ(TLinkAnalysisForm::Of(settings).elemWire, 4);
}

TEST(AnalysisSettingsForms, SafeCurFormRebuildsTheBitSetAndReadsTheCoefficients)
{
    test::RecordingHost host;
    TSettings settings = DefaultSettings("/velmora/");
    settings.protectionCheck = 5;
    TSafeCurAnalysisForm form = TSafeCurAnalysisForm::Of(settings);
    EXPECT_EQ(form.tests, (std::array<bool, 3> {true, false, true}));
    EXPECT_EQ(form.coefficients, (std::array<std::string, 3> {"1.5", "1.25", "1.1"}));
    EXPECT_TRUE(form.OkEnabled());
    EXPECT_FALSE(form.CoefficientEnabled(TSafeCurAnalysisForm::BackupSensitivity));

    form.tests = {false, true, false};
    form.coefficients = {"2", "1.3", "1k"};
    form.correction = 4;
    form.ApplyTo(settings, host);
    EXPECT_EQ(settings.protectionCheck, 2);
    EXPECT_DOUBLE_EQ(settings.sensitivityFactor, 2);
    EXPECT_DOUBLE_EQ(settings.reserveSensitivityFactor, 1.3);
    EXPECT_DOUBLE_EQ(settings.overLoadKoef, 1000);
    EXPECT_EQ(settings.safeCorr, 4);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();

    form.tests = {};
    EXPECT_FALSE(form.OkEnabled());
}

TEST(AnalysisSettingsForms, AnUnreadableCoefficientIsReportedAndKeepsTheSetting)
{
    test::RecordingHost host;
    TSettings settings = DefaultSettings("/velmora/");
    TSafeCurAnalysisForm form = TSafeCurAnalysisForm::Of(settings);
    form.coefficients[TSafeCurAnalysisForm::Sensitivity] = "1,5,0";
    form.ApplyTo(settings, host);
    EXPECT_DOUBLE_EQ(settings.sensitivityFactor, 1.5);
    ASSERT_EQ(host.Messages().size(), 1U) << host.Dump();
    EXPECT_NE(host.Messages()[0].find("Коэф. чувствительности"), std::string::npos);

    host.Clear();
    TVoltLossAnalysisForm loss = TVoltLossAnalysisForm::Of(settings);
    EXPECT_EQ(loss.voltLoss, "0.1");
    loss.voltLoss = "пять";
    loss.elements = 2;
    loss.ApplyTo(settings, host);
    EXPECT_DOUBLE_EQ(settings.voltLoss, 0.1);
    EXPECT_EQ(settings.voltLossTest, 2);
    ASSERT_EQ(host.Messages().size(), 1U) << host.Dump();
    EXPECT_NE(host.Messages()[0].find("Коэф. потери напряжения"), std::string::npos);
    loss.voltLoss = "0.05";
    loss.ApplyTo(settings, host);
    EXPECT_DOUBLE_EQ(settings.voltLoss, 0.05);
}

TEST(AnalysisSettingsForms, AnalyzerFormTellsWhenTheCableFactorsChangeTheirWay)
{
    TSettings settings = DefaultSettings("/velmora/");
    TAnalyzerForm form = TAnalyzerForm::Of(settings);
    EXPECT_TRUE(form.beginOnShow);
    EXPECT_TRUE(form.cableByTable); // the formula is off by default
    EXPECT_FALSE(form.ApplyTo(settings));
    form = {false, false};
    EXPECT_TRUE(form.ApplyTo(settings));
    EXPECT_FALSE(settings.beginOnShow);
    EXPECT_TRUE(settings.analyticCableFactor);
    EXPECT_FALSE(form.ApplyTo(settings));
}

TEST(AnalysisSettingsForms, AnalyzerFormTellsWhenTheFaultValuesMayChange)
{
    // The method and the conductor temperature change computed values; the clearing time only
    // what the cable check compares with.
    const struct
    {
        const char *name;
        std::uint8_t method;
        double temperature;
        double time;
        bool changed;
    } cases[] = {
        {"the method", 1, 80, 0.1, true},
        {"the temperature", 0, 90, 0.1, true},
        {"the clearing time", 0, 80, 0.2, false},
    };
    for (const auto &c : cases) {
        TSettings settings = DefaultSettings("/velmora/");
        TAnalyzerForm form = TAnalyzerForm::Of(settings);
        EXPECT_EQ(form.faultMethod, 0) << "classic by default";
        form.faultMethod = c.method;
        form.hotConductorTemperature = c.temperature;
        form.faultClearingTime = c.time;
        EXPECT_EQ(form.ApplyTo(settings), c.changed) << c.name;
        EXPECT_EQ(settings.faultMethod, c.method) << c.name;
        EXPECT_EQ(settings.hotConductorTemperature, c.temperature) << c.name;
        EXPECT_EQ(settings.faultClearingTime, c.time) << c.name;
    }
}

} // namespace
} // namespace velmora
