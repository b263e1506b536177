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
    EXPECT_EQ(host.Messages()[0],
        "Kч (Коэффициент чувствительности): ожидается число, например 630 или 0,63k");

    host.Clear();
    TVoltLossAnalysisForm loss = TVoltLossAnalysisForm::Of(settings);
    EXPECT_EQ(loss.voltLoss, "0.1");
    loss.voltLoss = "пять";
    loss.elements = 2;
    loss.ApplyTo(settings, host);
    EXPECT_DOUBLE_EQ(settings.voltLoss, 0.1);
    EXPECT_EQ(settings.voltLossTest, 2);
    ASSERT_EQ(host.Messages().size(), 1U) << host.Dump();
    EXPECT_EQ(host.Messages()[0],
        "dU (Относительная потеря напряжения): ожидается число, например 630 или 0,63k");
    loss.voltLoss = "0.05";
    loss.ApplyTo(settings, host);
    EXPECT_DOUBLE_EQ(settings.voltLoss, 0.05);
}

// Every number of the two forms is reported in the wording of the parameter dialog, naming the
// value as the dialog's row does, with an unknown multiplier after a number named; the other
// numbers of the form are stored all the same.
TEST(AnalysisSettingsForms, EveryUnreadableNumberIsNamedInTheParameterDialogsWording)
{
    struct Case
    {
        int field; // 0 to 2 the protection coefficients, 3 the admissible loss
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {0, "abc", "Kч (Коэффициент чувствительности): ожидается число, например 630 или 0,63k"},
        {1, "1,2x",
            "Kч.рез (Коэффициент чувствительности в резерве): ожидается число, например 630 или "
            "0,63k (неизвестный множитель «x»)"},
        {2, "", "Kнад (Коэффициент надежности): ожидается число, например 630 или 0,63k"},
        {3, "5%", // a sign is no multiplier
            "dU (Относительная потеря напряжения): ожидается число, например 630 или 0,63k"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        test::RecordingHost host;
        TSettings settings = DefaultSettings("/velmora/");
        const TSettings before = settings;
        TSafeCurAnalysisForm protection = TSafeCurAnalysisForm::Of(settings);
        protection.coefficients = {"2", "2", "2"};
        TVoltLossAnalysisForm loss = TVoltLossAnalysisForm::Of(settings);
        loss.voltLoss = "0.05";
        if (c.field < 3)
            protection.coefficients[static_cast<size_t>(c.field)] = c.typed;
        else
            loss.voltLoss = c.typed;
        protection.ApplyTo(settings, host);
        loss.ApplyTo(settings, host);
        ASSERT_EQ(host.Messages().size(), 1U) << host.Dump();
        EXPECT_EQ(host.Messages()[0], c.message);
        const double read[] = {settings.sensitivityFactor, settings.reserveSensitivityFactor,
            settings.overLoadKoef, settings.voltLoss};
        const double kept[] = {before.sensitivityFactor, before.reserveSensitivityFactor,
            before.overLoadKoef, before.voltLoss};
        for (int field = 0; field < 4; ++field)
            EXPECT_DOUBLE_EQ(read[field],
                field == c.field ? kept[field]
                    : field < 3  ? 2
                                 : 0.05)
                << field;
    }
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
