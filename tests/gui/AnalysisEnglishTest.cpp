// The analysis window and its dialogs in English, with the English translation file of the
// analysis installed as the program installs its translations (a translator for the windows'
// texts, the core's hook for the checks'): every caption, hint and choice of these windows is
// English, the access letters of each window stay apart, and a run lists its findings, its
// step and its caption in English. The texts of other parts of the program (the OK, cancel and
// help buttons, the names of the fault methods) are theirs to translate and are left out.
#include "GuiTestSupport.h"
#include "TsTranslator.h"
#include "core/app/Settings.h"
#include "core/text/Translation.h"
#include "gui/analysis/AnalyserOptionsDialog.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/AnswerDialog.h"
#include "gui/analysis/LinkCheckOptionsDialog.h"
#include "gui/analysis/ProtectionCheckOptionsDialog.h"
#include "gui/analysis/SettingQuestionDialog.h"
#include "gui/analysis/VoltageLossOptionsDialog.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/widgets/DialogButtons.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace velmora::test {
namespace {

// The texts of the window's own that the user reads: its title, the captions of its buttons,
// boxes, groups and labels, the choices of its lists and the hints; the button row's OK,
// cancel and help belong to the dialogs' common row.
QStringList OwnTexts(QWidget &window)
{
    QStringList texts {window.windowTitle()};
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->toolTip().isEmpty())
            texts << widget->toolTip();
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            const QString caption = button->text();
            if (caption != kOkCaption && caption != kCancelCaption && caption != kHelpCaption)
                texts << caption;
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            texts << group->title();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            texts << label->text();
        } else if (auto *list = qobject_cast<QComboBox *>(widget);
                   list && list->objectName() != "FaultMethodBox") {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The captions whose access letters another caption of the window has too.
QStringList AccessClashes(QWidget &window)
{
    std::map<QChar, QStringList> byLetter;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        QString caption;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            caption = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            caption = label->text();
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1] != QLatin1Char('&'))
            byLetter[caption[amp + 1].toUpper()] << caption;
    }
    QStringList clashes;
    for (const auto &[letter, sharing] : byLetter)
        if (sharing.size() > 1)
            clashes << sharing.join(QStringLiteral(" / "));
    return clashes;
}

void ExpectEnglish(QWidget &window)
{
    const QStringList texts = OwnTexts(window);
    EXPECT_FALSE(texts.isEmpty());
    for (const QString &text : texts)
        EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
    EXPECT_EQ(AccessClashes(window).join(QStringLiteral(", ")).toStdString(), "");
}

class AnalysisEnglishTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(english.Loaded()); }

    MainWindowFixture fixture;
    EnglishInstalled english;
};

TEST_F(AnalysisEnglishTest, EveryDialogOfTheAnalysisIsEnglish)
{
    TSettings &settings = fixture.Form().Program().Settings();
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QDialog>()>>> dialogs
        = {
            {"analyser options",
                [&] {
                    return std::make_unique<AnalyserOptionsDialog>(TAnalyzerForm::Of(settings));
                }},
            {"link check options",
                [&] {
                    return std::make_unique<LinkCheckOptionsDialog>(
                        TLinkAnalysisForm::Of(settings));
                }},
            {"protection check options",
                [&] {
                    return std::make_unique<ProtectionCheckOptionsDialog>(
                        TSafeCurAnalysisForm::Of(settings));
                }},
            {"voltage loss options",
                [&] {
                    return std::make_unique<VoltageLossOptionsDialog>(
                        TVoltLossAnalysisForm::Of(settings));
                }},
            {"link question",
                [] {
                    return std::make_unique<AnswerDialog>(
                        "One-sided link", "Ignore|Clear|Delete the pin|Repair", 0);
                }},
            {"setting question",
                [] {
                    return std::make_unique<SettingQuestionDialog>(
                        TSettingQuestion {nullptr, "QF1", "900", "700", "120", "5000"});
                }},
            {"analysis window",
                [this] {
                    return std::make_unique<AnalysisWindow>(
                        fixture.Form().Program(), fixture.Form());
                }},
        };
    for (const auto &[name, open] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> dialog = open();
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        ExpectEnglish(*dialog);
    }
}

// The test scheme whose cable names an element that does not name it back, checked by every
// check: the list, the caption and the step panel as an English user reads them.
TEST_F(AnalysisEnglishTest, ARunListsItsFindingsInEnglish)
{
    const QString target = fixture.Folder() + QStringLiteral("/analysis-one-sided-link.vlm");
    QFile::copy(
        QStringLiteral(VELMORA_TEST_DATA_DIR "/schemes/analysis-one-sided-link.vlm"), target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    fixture.Form().OpenHandedOver(target);
    ASSERT_NE(fixture.Form().ActiveChild(), nullptr);
    // Nothing repaired: the list shows what the scheme holds.
    TSettings &settings = fixture.Form().Program().Settings();
    settings.wireElemTest = 0;
    settings.freeElemPins = false;
    MenuItem(fixture.Form(), "FullItem")->trigger();
    auto *window = fixture.Form().findChild<AnalysisWindow *>();
    ASSERT_NE(window, nullptr);
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        if (!box->isChecked())
            box->click();
    window->findChild<QPushButton *>("TestBtn")->click();

    EXPECT_EQ(window->windowTitle(), "Analysis [analysis-one-sided-link.vlm]");
    EXPECT_EQ(window->findChild<QLabel *>("ProcessPanel")->text(), "Analysis complete");
    QStringList lines;
    const QListWidget *list = window->findChild<QListWidget *>("TestingListBox");
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    EXPECT_EQ(lines.join('\n').toStdString(),
        QStringList(
            {
                "===Link check===",
                "К2(2): one-sided link to element M1... ignored",
                "Primitives checked: 9",
                "Primitives with errors: 1",
                "Primitives repaired: 0",
                "===Protection settings check===",
                "QF1 - too high: Kч=0; too high: Kч.рез=0... protection impossible... backup "
                "protection impossible... ignored",
                "Protective devices: 1",
                "Weak protective devices: 1",
                "Protective devices corrected: 0",
                "===Voltage loss check===",
                "Elements checked: 1",
                "Elements over the limit: 0",
                "===Disconnection conditions check===",
                "Disconnection conditions are checked by single-phase short-circuit currents: "
                "choose "
                "the short-circuit calculation method GOST 28249-93 or IEC 60909-0 in the analyser "
                "settings",
                "===Breaking capacity check===",
                "QF1 - Iотк not given",
                "Devices checked: 1",
                "Insufficient breaking capacity: 0",
                "Iотк not given: 1",
                "===Cable check===",
                "К2 - thermal withstand: tдоп=0.053 s < t=0.1 s",
                "Cables checked: 2",
                "Cables with violations: 1",
                "Without Iдоп (load and protection not checked): 2",
            })
            .join('\n')
            .toStdString());
    ExpectEnglish(*window);
}

} // namespace
} // namespace velmora::test
