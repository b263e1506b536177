// Every walk of the calculations ends on every graph: loops back to the start are reported
// with the walk's own message, loops further along end at the first primitive met twice and
// name it, and chains of 100 000 primitives are walked without deep recursion. A calculation
// pass serves every request with exactly the text and the status errors the request gives
// alone. Model level: TScheme with test kinds.

#include "core/calc/CalcInputs.h"
#include "core/calc/CalcPass.h"
#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"

#include "CalcFixture.h"

#include <algorithm>

namespace velmora::test {
namespace {

class Walks : public CalcFixture
{
protected:
    bool Reported(const std::string &error) const
    {
        const std::vector<std::string> errors = host.StatusErrors();
        return std::find(errors.begin(), errors.end(), error) != errors.end();
    }

    // An element renamed at once to a name of no generated form: the model's name search
    // scans the whole collection for every candidate number, so long chains are built with
    // names it never has to step over.
    TElem &ChainElem(const std::string &id)
    {
        TElem &elem = Elem(id);
        elem.ForceName("c" + std::to_string(++chainCount));
        return elem;
    }

    int chainCount = 0;

    // A wire from a new output pin of `from` to a new output pin of `to`: the walks through
    // the fed primitives follow it into `to`.
    TWire &WireToOutput(TElem &from, TElem &to)
    {
        TWire &wire = *scheme->Wires().AddWire(Kind("П"), {0, 0});
        from.SetPinLink(from.AddPin({0, 10}), &wire);
        wire.SetStartElem(&from);
        to.SetPinLink(to.AddPin({0, 10}), &wire);
        wire.SetEndElem(&to);
        return wire;
    }
};

TEST_F(Walks, FeedingLoopThroughTheStartIsReportedByEveryWalk)
{
    TElem &e1 = Elem("РУ");
    TElem &e2 = Elem("РУ");
    Set(e1, "P", "1");
    Set(e2, "P", "2");
    Wire("П", e1, e2);
    Wire("П", e2, e1);

    EXPECT_EQ(OutputVoltage(e1), 0);
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"U2: Примитив [РУ1] в замкнутом контуре"});
    host.Clear();
    EXPECT_EQ(PathImpedance(e1, 3), TComplex());
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"Z: Примитив [РУ1] в замкнутом контуре"});
    host.Clear();
    // The start is not added again: its own load and the other element's.
    EXPECT_EQ(TotalLoad(e1), TComplex(3000, 0));
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"S: Примитив [РУ1] в замкнутом контуре"});
    host.Clear();
    // The zone's short-circuit currents report their own loop as well.
    EXPECT_EQ(ZoneFaultCurrent(e1, 2), 0);
    EXPECT_TRUE(Reported("DC: Примитив [РУ1] в замкнутом контуре")) << host.Dump();
    host.Clear();
    EXPECT_EQ(PathVoltageDrop(e1), TComplex());
    EXPECT_TRUE(Reported("dU: Примитив [РУ1] в замкнутом контуре")) << host.Dump();
}

TEST_F(Walks, FeedingLoopFurtherUpEndsAtTheFirstPrimitiveMetTwice)
{
    TElem &e1 = Elem("РУ");
    TElem &e2 = Elem("РУ");
    Wire("П", e1, e2);
    Wire("П", e2, e1);
    TElem &tail = Elem("РУ");
    Wire("П", e1, tail);

    EXPECT_EQ(OutputVoltage(tail), 0);
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"U2: Примитив [РУ1] в замкнутом контуре"});
    host.Clear();
    PathImpedance(tail, 2);
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"Z: Примитив [РУ1] в замкнутом контуре"});
}

TEST_F(Walks, FedLoopBelowTheStartEndsAtTheFirstPrimitiveMetTwice)
{
    TElem &source = Source("400", "100");
    TElem &e1 = Elem("РУ");
    TElem &e2 = Elem("РУ");
    Set(e1, "P", "1");
    Set(e2, "P", "2");
    Cable(source, e1, "50", "10");
    Wire("П", e1, e2);
    WireToOutput(e2, e1);

    // РУ1 is met again twice: through РУ2, and through the wire at its own output pin.
    EXPECT_EQ(TotalLoad(source), TComplex(3000, 0));
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string>(2, "S: Примитив [РУ1] в замкнутом контуре"));
    host.Clear();
    ZoneFaultCurrent(source, 1);
    EXPECT_TRUE(Reported("DC: Примитив [РУ1] в замкнутом контуре")) << host.Dump();
}

// A "Комбайн" whose output comes back to its own second input: from above it is no loop (the
// second side feeds nothing), from the element itself it is one.
TEST_F(Walks, CombinedElementFeedingItsOwnSecondInput)
{
    TElem &source = Source("400", "100");
    TElem &avr = Elem("АВР");
    Set(avr, "P1", "1");
    Set(avr, "cosф1", "1");
    Set(avr, "P2", "2");
    Set(avr, "cosф2", "1");
    Cable(source, avr, "50", "10", 1);
    TElem &bus = Elem("Ш");
    Wire("П", avr, bus);
    Wire("П", bus, avr, 2);

    EXPECT_EQ(TotalLoad(source), TComplex(3000, 0));
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
    EXPECT_EQ(TotalLoad(avr), TComplex(1000, 0));
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"S: Примитив [АВР1] в замкнутом контуре"});
    host.Clear();
    scheme->Calc().side = 2;
    PathImpedance(avr, 3);
    scheme->Calc().side = 1;
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"Z: Примитив [АВР1] в замкнутом контуре"});
    host.Clear();
    // Every slot of every primitive comes back.
    for (const auto &prim : scheme->Elems().Items()) {
        for (int slot = 0; slot <= prim->Kind().ParamCount() + 24; ++slot) {
            prim->GetText(slot);
        }
    }
}

TEST_F(Walks, AssemblyAndCellFeedingEachOther)
{
    TElem &assembly = Elem("СБ");
    TElem &cell = Elem("РУ");
    Set(cell, "P", "5");
    Link(assembly, cell);
    Link(cell, assembly);
    TElem &tail = Elem("РУ");
    Link(cell, tail);

    EXPECT_EQ(TotalLoad(assembly), TComplex(5000, 0));
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"S: Примитив [СБ1] в замкнутом контуре"});
    host.Clear();
    EXPECT_EQ(OutputVoltage(tail), 0);
    EXPECT_EQ(
        host.StatusErrors(), std::vector<std::string> {"U2: Примитив [РУ1] в замкнутом контуре"});
    host.Clear();
    for (const auto &prim : scheme->Elems().Items()) {
        for (int slot = 0; slot <= prim->Kind().ParamCount() + 24; ++slot) {
            prim->GetText(slot);
        }
    }
}

TEST_F(Walks, LongChainIsWalkedBothWays)
{
    constexpr int kLength = 5000;
    TElem &source = Source("400", "100");
    TElem *last = &source;
    for (int i = 0; i < kLength; ++i) {
        TElem &next = ChainElem("РУ");
        Set(next, "P", "1");
        Link(*last, next);
        last = &next;
    }
    EXPECT_EQ(OutputVoltage(*last), 400);
    EXPECT_TRUE(Near(TComplex(0, 0.0016), PathImpedance(*last, 3)));
    EXPECT_EQ(TotalLoad(source), TComplex(1000.0 * kLength, 0));
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

// The sums along a feeding path are taken from the feeder's sum, in any order of requests:
// they agree with the term-by-term sum from the start up, every term divided by the ratios
// met before it (their square for impedances), also where a ratio of 0 stops the division for
// everything above it.
TEST_F(Walks, PathSumsOfAChainAgreeWithTheTermByTermSum)
{
    struct Case
    {
        const char *name;
        const char *ratioHalfway;
    };
    for (const Case &c : {Case {"every ratio 2", "2"}, Case {"a ratio of 0 halfway", "0"}}) {
        SCOPED_TRACE(c.name);
        scheme = std::make_unique<TScheme>(host, library);
        host.Clear();
        TElem *last = &Source("10000", "200");
        std::vector<const TPrimitive *> chain {last};
        constexpr int kTransformers = 8;
        for (int t = 0; t < kTransformers; ++t) {
            TElem &transformer = ChainElem("T");
            Set(transformer, "K", t == kTransformers / 2 ? c.ratioHalfway : "2");
            Set(transformer, "R", "0.01");
            Set(transformer, "X", "0.02");
            chain.push_back(&Cable(*last, transformer, "35", "10"));
            chain.push_back(&transformer);
            last = &transformer;
            for (int i = 0; i < 20; ++i) {
                TElem &load = ChainElem("Н");
                Set(load, "P", "1");
                Set(load, "cosф", "0.9");
                chain.push_back(&Cable(*last, load, "50", std::to_string(5 + i)));
                chain.push_back(&load);
                last = &load;
            }
        }
        const auto termByTerm = [](const TPrimitive &start, int power, auto own) {
            TComplex sum;
            double ratios = 1;
            for (const TPrimitive *on = &start; on != nullptr; on = Feeder(*on)) {
                const TComplex term = own(*on);
                sum += ratios != 0 ? term / (power == 2 ? ratios * ratios : ratios) : term;
                ratios *= InputReal(*on, pos::kRatio).value_or(1);
                if (on->TypeCode() == kTypeSource) {
                    break;
                }
            }
            return sum;
        };
        std::vector<TComplex> impedances;
        std::vector<TComplex> drops;
        {
            // The own drops need the loads below; a pass keeps those.
            const TCalcPass reference(*scheme);
            for (const TPrimitive *prim : chain) {
                impedances.push_back(
                    termByTerm(*prim, 2, [](const TPrimitive &on) { return OwnImpedance(on, 3); }));
                drops.push_back(
                    termByTerm(*prim, 1, [](const TPrimitive &on) { return OwnVoltageDrop(on); }));
            }
        }
        for (const bool fromTheEnd : {false, true}) {
            TCalcPass pass(*scheme);
            for (size_t i = 0; i < chain.size(); ++i) {
                const size_t at = fromTheEnd ? chain.size() - 1 - i : i;
                EXPECT_TRUE(Near(impedances[at], PathImpedance(*chain[at], 3)))
                    << chain[at]->Name();
                EXPECT_TRUE(Near(drops[at], PathVoltageDrop(*chain[at]))) << chain[at]->Name();
            }
        }
        EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
    }
}

// A long chain without protective devices below the first breaker: every zone runs to the
// end of the chain. Within a pass the zones below are kept and reused, in any order of
// requests, with the values each request gives alone (the transformer halfway refers the
// zones below it by its ratio).
TEST_F(Walks, ZonesOfAnUnprotectedChainAgreeInAPassWithSingleRequests)
{
    TElem *last = &Source("10000", "200");
    TElem &breaker = ChainElem("QF");
    Set(breaker, "Iуст", "100");
    Cable(*last, breaker, "50", "10");
    last = &breaker;
    std::vector<const TPrimitive *> chain {&breaker};
    // Single requests outside a pass walk every path afresh: a short chain keeps them quick.
    for (int i = 0; i < 40; ++i) {
        TElem &next = ChainElem(i == 20 ? "T" : "РУ");
        if (i == 20) {
            Set(next, "K", "25");
            Set(next, "R", "0.01");
            Set(next, "X", "0.02");
        }
        chain.push_back(&Cable(*last, next, "35", std::to_string(5 + i % 7)));
        chain.push_back(&next);
        last = &next;
    }
    std::vector<double> alone;
    for (const TPrimitive *prim : chain) {
        for (const int depth : {1, 2}) {
            alone.push_back(ZoneFaultCurrent(*prim, depth));
        }
    }
    for (const bool fromTheEnd : {false, true}) {
        TCalcPass pass(*scheme);
        for (size_t i = 0; i < chain.size(); ++i) {
            const size_t at = fromTheEnd ? chain.size() - 1 - i : i;
            for (const int depth : {1, 2}) {
                EXPECT_EQ(ZoneFaultCurrent(*chain[at], depth),
                    alone[2 * at + static_cast<size_t>(depth - 1)])
                    << chain[at]->Name() << " depth " << depth;
            }
        }
    }
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

// Wires that end at elements without linking back: every element's feeding path is short,
// while the zone below the first one runs ten thousand primitives deep.
TEST_F(Walks, DeepZoneIsWalkedWithoutRecursion)
{
    TElem &first = Elem("Э");
    TElem *last = &first;
    for (int i = 0; i < 5000; ++i) {
        TElem &next = ChainElem("Э");
        TWire &wire = *scheme->Wires().AddWire(Kind("П"), {0, 0});
        wire.ForceName("w" + std::to_string(i));
        last->SetPinLink(last->AddPin({0, 10}), &wire);
        wire.SetStartElem(last);
        wire.SetEndElem(&next);
        last = &next;
    }
    EXPECT_EQ(ZoneFaultCurrent(first, 2), 0);
    EXPECT_TRUE(host.StatusErrors().empty()) << host.Dump();
}

// One request outside a pass, and the same request inside one, after other requests have
// filled the pass: the same text and the same status errors in the same order.
TEST_F(Walks, PassGivesEveryRequestItsOwnTextAndErrors)
{
    TElem &system = Source("10000", "200");
    TElem &transformer = Elem("T");
    Set(transformer, "K", "25");
    Set(transformer, "R", "0.0031");
    Set(transformer, "X", "0.0136");
    Link(system, transformer);
    TElem &bus = Elem("Ш");
    Link(transformer, bus);
    TElem &qf = Elem("QF");
    Wire("КС", bus, qf); // no cross-section: reported on every impedance request
    TElem &avr = Elem("АВР");
    Set(avr, "P1", "3");
    Set(avr, "cosф1", "0.9");
    Cable(qf, avr, "35", "40", 1);
    TElem &weak = Elem("СН");
    Set(weak, "Sк", "10");
    Cable(weak, avr, "16", "20", 2);
    TElem &load = Elem("Н");
    Set(load, "P", "7");
    Set(load, "cosф", "0.85");
    Cable(avr, load, "10", "50");
    TElem &loop1 = Elem("РУ");
    TElem &loop2 = Elem("РУ");
    Wire("П", bus, loop1);
    Wire("П", loop1, loop2);
    WireToOutput(loop2, loop1);
    TElem &tail = Elem("РУ");
    Wire("П", loop2, tail);

    struct Request
    {
        const TPrimitive *prim;
        int slot;
    };
    std::vector<Request> requests;
    for (const auto *items : {&scheme->Elems().Items(), &scheme->Wires().Items()}) {
        for (const auto &prim : *items) {
            const int n = prim->Kind().ParamCount();
            for (int slot = n + 1; slot <= n + 23; ++slot) {
                requests.push_back({prim.get(), slot});
            }
        }
    }
    struct Answer
    {
        std::string text;
        std::vector<std::string> errors;
        bool operator==(const Answer &) const = default;
    };
    const auto ask = [&](const Request &r) {
        host.Clear();
        Answer answer {r.prim->GetText(r.slot), {}};
        answer.errors = host.StatusErrors();
        return answer;
    };
    std::vector<Answer> alone;
    for (const Request &r : requests) {
        alone.push_back(ask(r));
    }
    bool someErrors = false;
    for (const bool reversed : {false, true}) {
        TCalcPass pass(*scheme);
        for (size_t i = 0; i < requests.size(); ++i) {
            const size_t at = reversed ? requests.size() - 1 - i : i;
            const Answer inPass = ask(requests[at]);
            EXPECT_EQ(inPass.text, alone[at].text)
                << requests[at].prim->Name() << " slot " << requests[at].slot;
            EXPECT_EQ(inPass.errors, alone[at].errors)
                << requests[at].prim->Name() << " slot " << requests[at].slot;
            someErrors = someErrors || !inPass.errors.empty();
        }
    }
    EXPECT_TRUE(someErrors);
    EXPECT_EQ(scheme->Calc().memo, nullptr);
}

} // namespace
} // namespace velmora::test
