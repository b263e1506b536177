#pragma once

// Schemes for the checks: the calculation test kinds with a few more that the checks tell
// apart, and an analysis window host that records what the window would show and answers
// the setting question from a script.

#include "core/analysis/AnalysisLog.h"
#include "core/app/Settings.h"
#include "core/calc/CalcFixture.h"
#include "core/document/DocumentFixture.h"
#include "core/document/SchemeDocument.h"

#include <deque>
#include <sstream>

namespace velmora::test {

inline std::vector<std::string> AnalysisTestLibraryLines()
{
    std::vector<std::string> lines = CalcTestLibraryLines();
    const std::vector<std::string> kinds = {
        "#[Точка КЗ]Точка КЗ/КЗ",
        "RECT(0,0,4,4)",
        "!",
        "#[Трансформатор]Трансформатор с нагрузкой/ТН",
        "RECT(0,0,10,10)",
        "K",
        "R",
        "X",
        "P",
        "cosф",
        "!",
        "#[Приемник]Нагрузка без мощности/НБ",
        "RECT(0,0,10,10)",
        "cosф",
        "!",
    };
    lines.insert(lines.end(), kinds.begin(), kinds.end());
    return lines;
}

class RecordingAnalysisHost : public TAnalysisHost
{
public:
    void LineAdded(const std::string &line) override { shown.push_back(line); }
    void ListCleared() override { shown.clear(); }
    void CountersChanged(const TCheckCounters &c) override { counters = c; }
    void StepChanged(const std::string &text) override { steps.push_back(text); }
    void GaugeStart(int maximum) override
    {
        gauge << "start " << maximum << ";";
        gaugeVisible = true;
    }
    void GaugeStep(int position) override { gauge << position << ";"; }
    void GaugeStop() override
    {
        gauge << "stop;";
        gaugeVisible = false;
    }
    TSettingAnswer AskSetting(const TSettingQuestion &question) override
    {
        questions.push_back(question);
        if (answers.empty()) {
            return TAnalysisHost::AskSetting(question);
        }
        TSettingAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> shown;
    TCheckCounters counters;
    std::vector<std::string> steps;
    std::ostringstream gauge;
    bool gaugeVisible = false;
    std::vector<TSettingQuestion> questions;
    std::deque<TSettingAnswer> answers;
};

// A scheme document over the analysis kinds, with the helpers that build networks the way
// the editor links them.
class AnalysisFixture : public ::testing::Test
{
protected:
    AnalysisFixture()
    {
        library.LoadFromLines(AnalysisTestLibraryLines(), host);
        document = std::make_unique<TSchemeDocument>(
            host, library, TDecorationServices {metrics, images, {}, {}, {}, {}}, events);
        scheme = &document->Scheme();
        settings = DefaultSettings("/velmora/");
    }

    void SetUp() override
    {
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
        host.Clear();
    }

    // An element of the kind with its input pins already there.
    TElem &Elem(const std::string &id)
    {
        TElem *elem = scheme->Elems().AddElem(library.KindOfId(id), {0, 0});
        EXPECT_NE(elem, nullptr) << id;
        for (int i = 0; i < elem->InputCount(); ++i)
            elem->AddPin({0, 0});
        return *elem;
    }

    // A new output pin of one element linked straight to pin `pin` of another.
    static void Link(TElem &from, TElem &to, int pin = 1)
    {
        from.SetPinLink(from.AddPin({0, 10}), &to);
        to.SetPinLink(pin, &from);
    }

    // A cable from a new output pin of one element to input pin `input` of another.
    TWire &Cable(TElem &from, TElem &to, const std::string &section, const std::string &length,
        int input = 1)
    {
        TWire &cable = *scheme->Wires().AddWire(library.KindOfId("К"), {0, 0});
        from.SetPinLink(from.AddPin({0, 10}), &cable);
        cable.SetStartElem(&from);
        to.SetPinLink(input, &cable);
        cable.SetEndElem(&to);
        Set(cable, "F", section);
        Set(cable, "L", length);
        return cable;
    }

    static void Set(TPrimitive &prim, const std::string &id, const std::string &value)
    {
        const int slot = prim.Kind().SlotOfParam(prim.Kind().Catalogue().IndexOfId(id));
        ASSERT_GE(slot, 1) << prim.Name() << " has no " << id;
        prim.SetParam(slot, value);
    }

    TElem &Source(const std::string &u, const std::string &sk)
    {
        TElem &source = Elem("С");
        Set(source, "U", u);
        Set(source, "Sк", sk);
        return source;
    }

    // Everything the list shows, one line each, for failure messages.
    std::string Listing() const
    {
        std::string text;
        for (const std::string &line : log.Lines())
            text += line + "\n";
        return text;
    }

    RecordingHost host;
    FixedMetrics metrics;
    NullImageProbe images;
    TDocumentEvents events;
    TLibrary library;
    std::unique_ptr<TSchemeDocument> document;
    TScheme *scheme = nullptr;
    TSettings settings;
    RecordingAnalysisHost window;
    TAnalysisLog log {window};
};

} // namespace velmora::test
