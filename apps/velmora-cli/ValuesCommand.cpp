// velmora-cli values: every value slot of the scheme's primitives as the program shows it, one
// line per slot: name, slot address, slot identifier and text, separated by tabs. Slots are
// listed and numbered by address (see TKind), so a script reading them by number keeps
// working when a kind gains the standards methods' parameters.
#include "ValuesCommand.h"

#include "CliSession.h"
#include "core/calc/CalcPass.h"
#include "core/model/ComputedSlots.h"
#include "core/model/Scheme.h"

#include <unordered_map>
#include <vector>

namespace velmora::cli {

namespace {

// One line per address; slots[a] is the slot of address a.
void PrintValues(const TPrimitive &prim, const std::vector<int> &slots, std::ostream &out)
{
    const TKind &kind = prim.Kind();
    for (size_t address = 0; address < slots.size(); ++address) {
        out << prim.Name() << '\t' << address << '\t' << kind.SlotId(slots[address]) << '\t'
            << prim.GetText(slots[address]) << '\n';
    }
}

} // namespace

int RunValuesCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream &out, std::ostream &err)
{
    if (args.empty()) {
        err << "velmora-cli: values needs a scheme file\n";
        return kExitUsage;
    }
    CliSession session;
    const auto document = OpenCliScheme(options, session, args.front(), host, err);
    if (!document)
        return kExitUsage;
    const TScheme &scheme = document->Scheme();
    std::vector<const TPrimitive *> prims;
    if (args.size() == 1) {
        for (const auto &prim : scheme.Elems().Items())
            prims.push_back(prim.get());
        for (const auto &prim : scheme.Wires().Items())
            prims.push_back(prim.get());
    }
    for (size_t i = 1; i < args.size(); ++i) {
        const TPrimitive *prim = scheme.Elems().PrimOfName(args[i]);
        if (prim == nullptr)
            prim = scheme.Wires().PrimOfName(args[i]);
        if (prim == nullptr) {
            err << "velmora-cli: no primitive named " << args[i] << '\n';
            return kExitUsage;
        }
        prims.push_back(prim);
    }
    TCalcPass pass(scheme);
    // The slots every kind prints, in address order: the classic addresses, 0 (the name) to
    // n + 24 (the type name) of a kind with n own parameters besides the standards ones; by a
    // standards method also the extra computed values and the standards parameters after them.
    std::unordered_map<const TKind *, std::vector<int>> slotsOfKind;
    for (const TPrimitive *prim : prims) {
        const TKind &kind = prim->Kind();
        auto [found, added] = slotsOfKind.try_emplace(&kind);
        if (added) {
            found->second = kind.SlotsByAddress();
            if (scheme.Calc().method == FaultMethod::Classic)
                found->second.resize(static_cast<size_t>(kind.ClassicAddressCount()));
        }
        PrintValues(*prim, found->second, out);
    }
    return kExitOk;
}

} // namespace velmora::cli
