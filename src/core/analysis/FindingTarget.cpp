/*
 * Finds the primitive a log line is about by comparing display labels with the start of the line,
 * and gives null when none fits.
 */
#include "core/analysis/FindingTarget.h"

#include "core/model/Scheme.h"

#include <string>

namespace velmora {

namespace {

// The label followed by what a finding puts after it.
bool BeginsFinding(std::string_view line, const std::string &label)
{
    if (label.empty() || line.size() <= label.size() || line.substr(0, label.size()) != label)
        return false;
    // The separator keeps the label Q1 from matching a line about Q10.
    const std::string_view rest = line.substr(label.size());
    return rest.starts_with('(') || rest.starts_with(": ") || rest.starts_with(" - ");
}

} // namespace

TPrimitive *FindingPrimitive(TScheme &scheme, std::string_view line)
{
    TPrimitive *found = nullptr;
    size_t foundLength = 0;
    const TPrimitives *const collections[] = {&scheme.Elems(), &scheme.Wires()};
    for (const TPrimitives *collection : collections) {
        for (const auto &prim : collection->Items()) {
            const std::string label = prim->DisplayLabel();
            // The longest label wins, so "A - B" beats "A" on a line starting "A - B: ". Between
            // equal labels the first stays, elements before wires.
            if (label.size() > foundLength && BeginsFinding(line, label)) {
                found = prim.get();
                foundLength = label.size();
            }
        }
    }
    return found;
}

} // namespace velmora
