// The settings dialogs of the analysis as the user meets them: every control starts from the
// settings, OK stores it in memory and the settings file keeps it (written and read back),
// Cancel stores nothing; the enabling rules of the controls; each help button's topic; and
// "Анализатор" switching the cable factors of every open scheme at once.
#include "GuiTestSupport.h"
#include "core/app/Settings.h"
#include "gui/analysis/AnalyserOptionsDialog.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/LinkCheckOptionsDialog.h"
#include "gui/analysis/ProtectionCheckOptionsDialog.h"
#include "gui/analysis/VoltageLossOptionsDialog.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "support/RecordingHost.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Drives the settings dialogs through their named controls and checks what reaches the settings in
// memory and in the file. The fixture opens a scheme and the analysis window first, because the
// buttons that open most of the dialogs belong to that window. Edit clicks such a button, lets the
// test change the controls, then presses the given button; Reloaded saves the program's settings
// and reads them back over the defaults. The round-trip tests therefore compare the copy that has
// been through the file, not the one the dialog wrote to.
template<typename T>
T *Child(QWidget &dialog, const char *name)
{
    T *child = dialog.findChild<T *>(QString::fromLatin1(name));
    // An ASSERT cannot be used in a function that returns a value, so a wrong name is reported
    // here and the caller still gets null.
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Brings the box to the wanted state by a click, so the signals of a user's click are sent too. A
// click toggles, hence the test of the state first; on a disabled box it does nothing.
void Check(QWidget &dialog, const char *name, bool on)
{
    QCheckBox *box = Child<QCheckBox>(dialog, name);
    if (box->isChecked() != on)
        box->click();
}

void Choose(QWidget &dialog, const char *name, int index)
{
    Child<QComboBox>(dialog, name)->setCurrentIndex(index);
}

// Replaces the whole text at once. Qt sends textChanged for this but not textEdited, so a rule
// tied to textEdited would not run here.
void Type(QWidget &dialog, const char *name, const char *text)
{
    Child<QLineEdit>(dialog, name)->setText(QString::fromUtf8(text));
}

class AnalysisSettings : public ::testing::Test
{
protected:
    // The scheme has to come first, as the window opens on the active scheme. FullItem opens it
    // without starting a run.
    AnalysisSettings()
    {
        fixture.Form().NewChild();
        MenuItem(fixture.Form(), "FullItem")->trigger();
    }

    TSettings &Settings() { return fixture.Form().Program().Settings(); }
    // Looks the window up on each call and needs it to be open; without it the second search would
    // go through a null pointer.
    QPushButton *Button(const char *name)
    {
        return fixture.Form().findChild<AnalysisWindow *>()->findChild<QPushButton *>(name);
    }

    // Opens the settings dialog of the button, sets it up and presses one of its buttons.
    template<typename Dialog>
    void Edit(const char *button, const std::function<void(Dialog &)> &setUp, const char *press)
    {
        SCOPED_TRACE(button);
        // The handler is registered before the click that opens the dialog. Both lambdas hold
        // references to the arguments, so they must be done before Edit returns.
        DialogScript()
            .Then<Dialog>([&](Dialog &dialog) {
                setUp(dialog);
                Child<QPushButton>(dialog, press)->click();
            })
            .Run([&] { Button(button)->click(); });
    }

    // The settings as the next start of the program reads them.
    TSettings Reloaded()
    {
        const std::string path = (fixture.Folder() + "/round-trip.ini").toStdString();
        EXPECT_TRUE(SaveSettings(path, Settings()));
        // Starts from the defaults and not from the current settings, so a value the file fails to
        // keep comes back as its default and shows up in the tests.
        TSettings loaded = DefaultSettings(fixture.Folder().toStdString());
        RecordingHost host;
        LoadSettings(path, loaded, host);
        // Any message from the loader fails the test, even if the values came through.
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
        return loaded;
    }

    MainWindowFixture fixture;
};

TEST_F(AnalysisSettings, LinkSettingsRoundTripThroughTheSettingsFile)
{
    // One set-up serves both the cancelled and the accepted pass, so the button pressed is the
    // only difference between them.
    const auto setUp = [](LinkCheckOptionsDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Анализ взаимосвязей");
        Check(dialog, "FreeElemPinsBox", false);
        Choose(dialog, "SDElemWireBox", 4);
        Choose(dialog, "SDElemElemBox", 1);
        Choose(dialog, "SDWireWireBox", 0);
        Choose(dialog, "SDWireElemBox", 3);
        Check(dialog, "ElemsCheckBox", false);
        // The group is greyed out; its values are stored all the same.
        EXPECT_FALSE(Child<QGroupBox>(dialog, "ElemsBox")->isEnabled());
        // The list is disabled through its group: in Qt a child of a disabled widget reports
        // itself disabled too.
        EXPECT_FALSE(Child<QComboBox>(dialog, "SDElemWireBox")->isEnabled());
        EXPECT_TRUE(Child<QGroupBox>(dialog, "WiresBox")->isEnabled());
    };
    // Cancel goes first, while the settings still hold their starting values. Had it stored
    // anything, testElems would be false and elemWireTest 4 instead of 3.
    Edit<LinkCheckOptionsDialog>("LinksSetBtn", setUp, "CancelBtn");
    EXPECT_TRUE(Settings().testElems);
    EXPECT_EQ(Settings().elemWireTest, 3);

    Edit<LinkCheckOptionsDialog>("LinksSetBtn", setUp, "OKBtn");
    const TSettings loaded = Reloaded();
    EXPECT_FALSE(loaded.testElems);
    EXPECT_FALSE(loaded.freeElemPins);
    EXPECT_EQ(loaded.elemWireTest, 4);
    EXPECT_EQ(loaded.elemElemTest, 1);
    EXPECT_TRUE(loaded.testWires);
    EXPECT_EQ(loaded.wireWireTest, 0);
    EXPECT_EQ(loaded.wireElemTest, 3);

    // Opened again, the dialog shows what was stored.
    const LinkCheckOptionsDialog again(TLinkAnalysisForm::Of(loaded));
    // Child takes a widget that is not const, so findChild is called directly on this one.
    EXPECT_FALSE(again.findChild<QGroupBox *>("ElemsBox")->isEnabled());
    // The same caption stands at index 4 in this list and at index 3 in the next, so a stored
    // number has a meaning only for its own list.
    EXPECT_EQ(again.findChild<QComboBox *>("SDElemWireBox")->currentText(), "Спрашивать");
    EXPECT_EQ(again.findChild<QComboBox *>("SDWireElemBox")->currentText(), "Спрашивать");
}

TEST_F(AnalysisSettings, ProtectionSettingsRoundTripThroughTheSettingsFile)
{
    Edit<ProtectionCheckOptionsDialog>(
        "SafeCurSetBtn",
        [](ProtectionCheckOptionsDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Анализ уставок защиты");
            EXPECT_EQ(Child<QLineEdit>(dialog, "SensKoefEdit")->text(), "1.5");
            Type(dialog, "SensKoefEdit", "1.75");
            Type(dialog, "SensKoef2Edit", "1.3");
            Type(dialog, "OverWorkKoefEdit", "1.2");
            Check(dialog, "SensKoef2Box", false);
            // The field is greyed out with its box, yet the 1.3 typed before is still expected in
            // the file below.
            EXPECT_FALSE(Child<QLineEdit>(dialog, "SensKoef2Edit")->isEnabled());
            Choose(dialog, "SafeCorrBox", 3);
        },
        "OKBtn");
    const TSettings loaded = Reloaded();
    // With SensKoef2Box off and the other two boxes on, the number is 5, that is 1 + 4 with the
    // bit of value 2 clear.
    EXPECT_EQ(loaded.protectionCheck, 5);
    EXPECT_DOUBLE_EQ(loaded.sensitivityFactor, 1.75);
    EXPECT_DOUBLE_EQ(loaded.reserveSensitivityFactor, 1.3);
    EXPECT_DOUBLE_EQ(loaded.overLoadKoef, 1.2);
    EXPECT_EQ(loaded.safeCorr, 3);

    // No test left: OK is disabled until one is checked again.
    ProtectionCheckOptionsDialog shown(TSafeCurAnalysisForm::Of(loaded));
    // SensKoef2Box is already off in the loaded settings, so clearing these two leaves no test
    // chosen. The dialog is never shown; its rules work without that.
    Check(shown, "SensKoefBox", false);
    Check(shown, "OverWorkKoefBox", false);
    EXPECT_FALSE(Child<QPushButton>(shown, "OKBtn")->isEnabled());
    Check(shown, "OverWorkKoefBox", true);
    EXPECT_TRUE(Child<QPushButton>(shown, "OKBtn")->isEnabled());
}

TEST_F(AnalysisSettings, VoltageAndAnalyzerSettingsRoundTripThroughTheSettingsFile)
{
    Edit<VoltageLossOptionsDialog>(
        "VoltLossSetBtn",
        [](VoltageLossOptionsDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Анализ потерь напряжения");
            EXPECT_EQ(Child<QLineEdit>(dialog, "VoltLossEdit")->text(), "0.1");
            // The number is stored as typed, without scaling: 0.05 in the field is 0.05 in
            // voltLoss.
            Type(dialog, "VoltLossEdit", "0.05");
            Choose(dialog, "VoltLossTestBox", 1);
        },
        "OKBtn");
    // This dialog opens from the main menu and not from a button of the analysis window, so Edit
    // cannot be used for it.
    DialogScript()
        .Then<AnalyserOptionsDialog>([](AnalyserOptionsDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Анализатор");
            Check(dialog, "BeginOnShowBox", false);
            Check(dialog, "CabTabCheckBox", false);
            Child<QPushButton>(dialog, "OKBtn")->click();
        })
        .Run([&] { MenuItem(fixture.Form(), "AnalyzatorItem")->trigger(); });
    const TSettings loaded = Reloaded();
    EXPECT_DOUBLE_EQ(loaded.voltLoss, 0.05);
    EXPECT_EQ(loaded.voltLossTest, 1);
    EXPECT_FALSE(loaded.beginOnShow);
    // The setting is the opposite of the box: clearing CabTabCheckBox turns the analytic factor
    // on.
    EXPECT_TRUE(loaded.analyticCableFactor);
}

TEST_F(AnalysisSettings, CableFactorsByFormulaApplyToEveryOpenSchemeAtOnce)
{
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    fixture.Form().OpenHandedOver(fixture.CopyOfExample("two-inputs.vlm"));
    // Two and not three: the empty scheme made by the fixture no longer counts once the files are
    // open.
    ASSERT_EQ(fixture.Form().Children().size(), 2);
    // Each pass expects the opposite of what it sets. The first needs the box to start ticked and
    // clears it; the second finds it cleared and ticks it again, so the order matters.
    for (const bool byTable : {false, true}) {
        DialogScript()
            .Then<AnalyserOptionsDialog>([&](AnalyserOptionsDialog &dialog) {
                EXPECT_EQ(Child<QCheckBox>(dialog, "CabTabCheckBox")->isChecked(), !byTable);
                Check(dialog, "CabTabCheckBox", byTable);
                Child<QPushButton>(dialog, "OKBtn")->click();
            })
            .Run([&] { MenuItem(fixture.Form(), "AnalyzatorItem")->trigger(); });
        EXPECT_EQ(Settings().analyticCableFactor, !byTable);
        // Read from each scheme's own calculation right after OK, without reopening anything, so a
        // scheme that was not told of the change fails here.
        for (SchemeWindow *child : fixture.Form().Children())
            EXPECT_EQ(child->Document().Scheme().Calc().analyticCable, !byTable);
    }
}

TEST_F(AnalysisSettings, EachHelpButtonAsksForItsTopic)
{
    std::vector<int> topics;
    // The clicks are recorded as numbers by this handler. It refers to the local vector, so the
    // previous handler must be put back before the test ends.
    const auto previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    // The forms are made from a copy, which keeps the program's own settings out of this test.
    TSettings settings = Settings();
    LinkCheckOptionsDialog links(TLinkAnalysisForm::Of(settings));
    ProtectionCheckOptionsDialog protection(TSafeCurAnalysisForm::Of(settings));
    VoltageLossOptionsDialog voltage(TVoltLossAnalysisForm::Of(settings));
    AnalyserOptionsDialog analyzer(TAnalyzerForm::Of(settings));
    // The list type is written out because the four pointers have different types and none could
    // be deduced from them.
    for (QDialog *dialog :
        std::initializer_list<QDialog *> {&links, &protection, &voltage, &analyzer})
        Child<QPushButton>(*dialog, "HelpBtn")->click();
    Button("HelpBtn")->click();
    ReplaceHelpTopicHandler(previous);
    // The topics stand in the order of the clicks: links, protection, voltage loss, analyser, and
    // last the analysis window itself.
    EXPECT_EQ(topics, (std::vector<int> {65, 70, 75, 55, 25}));
}

} // namespace
} // namespace velmora::test
