/*
 * Gives the calculation tests a fresh scheme and tolerant comparisons for its results. The
 * constructor loads a library text and builds the scheme on it, and SetUp checks that loading
 * reported no message before the test body runs. A test then adds elements, joins them from the
 * feed towards the load, sets parameters as text, and reads results through the calculation
 * functions or Text.
 */
#pragma once

// Schemes built by hand for the calculation tests: the bundled catalogue (its identifiers and
// digits) with small test kinds of every type the calculations tell apart, and helpers that
// link pins and wires the way the editor does.

#include "core/model/Scheme.h"
#include "core/text/NumberText.h"
#include "core/text/TextFile.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

// Keeps the bundled file up to its kinds section and puts the test kinds in place of the rest, so
// edits to the bundled kinds leave these tests alone while catalogue edits reach them.
inline std::vector<std::string> CalcTestLibraryLines()
{
    std::vector<std::string> lines;
    for (const std::string &line : ReadTextLines(VELMORA_DATA_DIR "/LIBRARY/LIBRARY.INI")
                                       .value_or(std::vector<std::string> {})) {
        if (line == "[виды]") {
            break;
        }
        lines.push_back(line);
    }
    // A kind runs from its # line to the closing !, and the helpers look it up by the identifier
    // after the slash. СН has no U, ТБ no X and КС no F: tests rely on those gaps to provoke the
    // missing-parameter reports.
    const std::vector<std::string> kinds = {
        "[виды]",
        "##Тест",
        "#[Источник]Источник/С",
        "RECT(0,0,10,10)",
        "U",
        "Sк",
        "!",
        "#[Источник]Источник без U/СН",
        "RECT(0,0,10,10)",
        "Sк",
        "!",
        "#[Трансформатор]Трансформатор/T",
        "RECT(0,0,10,10)",
        "K",
        "R",
        "X",
        "!",
        "#[Трансформатор]Трансформатор без X/ТБ",
        "RECT(0,0,10,10)",
        "K",
        "R",
        "!",
        "#[Кабель]Кабель/К",
        "F",
        "L",
        "N",
        "!",
        "#[Кабель]Кабель без сечения/КС",
        "L",
        "!",
        "#[Перемычка]Перемычка/П",
        "!",
        "#[Приемник]Нагрузка/Н",
        "RECT(0,0,10,10)",
        "P",
        "cosф",
        "Кз",
        "!",
        "#[Приемник]Нагрузка PQ/НQ",
        "RECT(0,0,10,10)",
        "P",
        "Q",
        "!",
        "#[Приемник]Нагрузка PQcos/НПQ",
        "RECT(0,0,10,10)",
        "P",
        "cosф",
        "Q",
        "!",
        "#Автомат/QF",
        "RECT(0,0,10,10)",
        "Iуст",
        "!",
        "#Элемент/Э",
        "RECT(0,0,10,10)",
        "!",
        "#[Распредшина]Шина/Ш",
        "RECT(0,0,10,10)",
        "!",
        "#[Комбайн]АВР/АВР",
        "RECT(0,0,10,10)",
        "P1",
        "P2",
        "cosф1",
        "cosф2",
        "Кз1",
        "Кз2",
        "!",
        "#[Сборка]Сборка/СБ",
        "RECT(0,0,10,10)",
        "!",
        "#Распределительное устройство/РУ",
        "RECT(0,0,10,10)",
        "P",
        "!",
    };
    lines.insert(lines.end(), kinds.begin(), kinds.end());
    return lines;
}

class CalcFixture : public ::testing::Test
{
protected:
    explicit CalcFixture(const std::vector<std::string> &libraryLines = CalcTestLibraryLines())
    {
        library.LoadFromLines(libraryLines, host);
        scheme = std::make_unique<TScheme>(host, library);
    }

    void SetUp() override
    {
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
        // Tests compare the whole list of status errors, so nothing recorded during loading may
        // remain.
        host.Clear();
    }

    const TKind *Kind(const std::string &id) const
    {
        const TKind *kind = library.KindOfId(id);
        // A fatal assertion needs a void function, so a failed lookup is recorded here and the
        // null is still returned.
        EXPECT_NE(kind, nullptr) << id;
        return kind;
    }

    // An element of the kind with its input pins already there.
    TElem &Elem(const std::string &id)
    {
        TElem *elem = scheme->Elems().AddElem(Kind(id), {0, 0});
        // Inputs come first because Wire and Link address them from pin 1 up and append output
        // pins after them.
        for (int i = 0; i < elem->InputCount(); ++i) {
            elem->AddPin({0, 0});
        }
        return *elem;
    }

    // A wire of the kind from a new output pin of one element to input pin `input` of another.
    TWire &Wire(const std::string &id, TElem &from, TElem &to, int input = 1)
    {
        TWire &wire = *scheme->Wires().AddWire(Kind(id), {0, 0});
        // The connection is stored on both sides: the pins name the wire, and the wire names its
        // two elements. Each call appends an output pin, so repeated calls from one element make
        // branches.
        from.SetPinLink(from.AddPin({0, 10}), &wire);
        wire.SetStartElem(&from);
        to.SetPinLink(input, &wire);
        wire.SetEndElem(&to);
        return wire;
    }

    // A new output pin of one element linked straight to pin `pin` of another.
    void Link(TElem &from, TElem &to, int pin = 1)
    {
        from.SetPinLink(from.AddPin({0, 10}), &to);
        to.SetPinLink(pin, &from);
    }

    static void Set(TPrimitive &prim, const std::string &id, const std::string &value)
    {
        const int index = prim.Kind().Catalogue().IndexOfId(id);
        const int slot = prim.Kind().SlotOfParam(index);
        // Stops only this helper; the test itself goes on with the parameter unset.
        ASSERT_GE(slot, 1) << prim.Name() << " has no " << id;
        prim.SetParam(slot, value);
    }

    // The text of a computed parameter by its catalogue identifier ("Iкз3").
    static std::string Text(const TPrimitive &prim, const std::string &id)
    {
        return prim.GetText(prim.Kind().SlotOfParam(prim.Kind().Catalogue().IndexOfId(id)));
    }

    // Voltage is in volts and power in MVA: "400" and "100" give a reactance of 400² / 100e6 =
    // 0.0016 ohm.
    TElem &Source(const std::string &u, const std::string &sk)
    {
        TElem &source = Elem("С");
        Set(source, "U", u);
        Set(source, "Sк", sk);
        return source;
    }

    TWire &Cable(TElem &from, TElem &to, const std::string &section, const std::string &length,
        int input = 1)
    {
        TWire &cable = Wire("К", from, to, input);
        Set(cable, "F", section);
        Set(cable, "L", length);
        return cable;
    }

    RecordingHost host;
    TLibrary library;
    // Declared last so that it is destroyed first, while the host and library it was built on
    // still exist.
    std::unique_ptr<TScheme> scheme;
};

// Equal within a relative 1e-9, or exactly at zero.
inline ::testing::AssertionResult Near(double expected, double actual)
{
    // The tolerance follows the expected value, so argument order matters: 400 allows a difference
    // of 4e-7.
    const double scale = std::max(std::abs(expected), 1e-300);
    if (std::abs(expected - actual) <= 1e-9 * scale) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

inline ::testing::AssertionResult Near(TComplex expected, TComplex actual)
{
    // Parts are compared separately, so a large reactance cannot hide an error in a small
    // resistance.
    const auto re = Near(expected.real(), actual.real());
    const auto im = Near(expected.imag(), actual.imag());
    if (re && im) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
        << "expected (" << expected.real() << ", " << expected.imag() << "), got (" << actual.real()
        << ", " << actual.imag() << ")";
}

} // namespace velmora::test
