#pragma once

#include "core/document/SchemeDocument.h"
#include "core/model/PrimitiveRef.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The answer of the question dialog when the user breaks off instead of choosing.
inline constexpr int kAbortChoice = 100;

// What the check does with an element's pin that names a wire or an element which does not name
// the element back. The numbers are the codes the settings file stores and the positions of the
// question dialog's choices.
enum class ElemLinkReaction : std::uint8_t
{
    Ignore = 0,
    Clear = 1, // the pin then links to nothing
    DeletePin = 2,
    Repair = 3, // the other side is made to name the element
    Ask = 4,
};

// What the check does with a wire's start, end or short-circuit point that names an element
// which does not name the wire back; numbered as above.
enum class WireLinkReaction : std::uint8_t
{
    Ignore = 0,
    Clear = 1,
    Repair = 2, // the element gets a pin that names the wire
    Ask = 3,
};

// The reaction a stored code stands for; a code outside the list ignores the link.
ElemLinkReaction ElemLinkReactionOf(int code);
WireLinkReaction WireLinkReactionOf(int code);

// Reactions to a one-sided link, by the kind of link.
struct TLinkCheckOptions
{
    bool testElems = true;
    bool testWires = true;
    bool deleteFreePins = true;
    ElemLinkReaction elemWire = ElemLinkReaction::Repair;
    ElemLinkReaction elemElem = ElemLinkReaction::Repair;
    WireLinkReaction wireElem = WireLinkReaction::Repair;

    // Undoing a deletion repairs every link silently and keeps the free pins.
    static TLinkCheckOptions ForUndo();
};

// What the analysis window shows of a check: its lines and three counters (primitives
// visited, primitives with findings, primitives whose repairs cover their findings).
struct TLinkCheckResult
{
    std::vector<std::string> lines;
    int total = 0;
    int errors = 0;
    int fixed = 0;
    // The user broke off at a question: instead of the summary lines, one line tells where and
    // how far the check had got.
    bool aborted = false;
    // Some repair changed the scheme (also one of a primitive whose other findings stayed, and
    // a deleted free pin).
    bool changed = false;
};

// A question of the check about a one-sided link: what it asks, naming both primitives, the
// choices separated by "|", the default choice, and the two primitives themselves (the one
// checked, then the one its link names), which the window shows while the question is open.
struct TLinkQuestion
{
    std::string text;
    std::string choices;
    int defaultChoice = 0;
    TPrimitive *checked = nullptr;
    TPrimitive *linked = nullptr;
};

// The question dialog; gives the chosen index from 0, or kAbortChoice.
class TChoiceHost
{
public:
    virtual ~TChoiceHost() = default;
    virtual int AskChoice(const TLinkQuestion &question) = 0;
};

// Follows a check as it goes, as the analysis window does: each line as soon as it is made,
// with the primitive it is about (none for the heading and the totals), the counters after every
// primitive, and the window's own gauge over the primitives visited.
class TLinkCheckProgress
{
public:
    virtual ~TLinkCheckProgress() = default;
    virtual void LineAdded(const std::string &line, const std::optional<PrimitiveRef> &subject) = 0;
    virtual void Counted(const TLinkCheckResult &result) = 0;
    virtual void GaugeStart(int maximum) = 0;
    virtual void GaugeStep(int visited) = 0;
    virtual void GaugeStop() = 0;
};

// Finds links that only one side holds and reacts to each as the options say; with free-pin
// deletion on, also removes pins that link to nothing (a finding of their element, repaired). With
// a result (the analysis window) the findings are written to it; without one the check works
// silently. A question is asked only when an option says so and a choice host is given; otherwise
// its default answer is taken. The gauge runs over the primitives checked: the progress's when one
// is given (it follows a check with a result), else the status line's.
void LinkCheck(TSchemeDocument &document, const TLinkCheckOptions &options,
    TLinkCheckResult *result, TChoiceHost *choices = nullptr,
    TLinkCheckProgress *progress = nullptr);

} // namespace velmora
