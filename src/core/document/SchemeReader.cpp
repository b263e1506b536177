#include "core/document/SchemeReader.h"

#include "core/text/Translation.h"

#include "core/decorations/DecorationFactory.h"
#include "core/document/Coordinates.h"
#include "core/document/SchemeText.h"
#include "core/model/Elem.h"
#include "core/model/NameRule.h"
#include "core/model/Wire.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

// The first element and the first wire of each name, in the order the reader must search:
// elements and wires of the scheme in creation order, or, for a paste, the selection in
// selection order (which then holds exactly the pasted objects). The names are the primitives'
// own: nothing renames them while links are read.
//
// A large scheme has hundreds of thousands of names, and a link is resolved for every pin and
// every wire end, so both sorts share one flat table, kept at most four fifths full, of part of
// each name's hash code and its first element and wire: one search mostly reads one or two
// neighbouring slots and answers for the element and the wire of the name at once, and a name
// is compared only where the hash codes match.
class TSchemeReader::NameIndex
{
public:
    NameIndex(const TScheme &scheme, bool selectionOnly)
        : slots_(std::bit_ceil(Entries(scheme, selectionOnly) * 5 / 4 + 16))
    {
        if (selectionOnly) {
            for (TSchemeObject *object : scheme.Selection().Items()) {
                if (TPrimitive *prim = object->AsPrimitive())
                    Add(prim);
            }
            return;
        }
        for (const auto &prim : scheme.Elems().Items())
            Add(prim.get());
        for (const auto &prim : scheme.Wires().Items())
            Add(prim.get());
    }

    // The first element and the first wire of the name; none of either where there is none.
    FirstOfName Find(std::string_view name) const
    {
        const Slot &slot = SlotOf(name, Hash(name));
        return {slot.elem, slot.wire, slot.wireFirst};
    }
    // The first primitive of the name, element or wire, where the order of the search has no
    // sort first (the selection).
    static TPrimitive *Any(const FirstOfName &firsts)
    {
        return firsts.wireFirst || firsts.elem == nullptr ? firsts.wire : firsts.elem;
    }

private:
    // A slot is free while it has neither an element nor a wire.
    struct Slot
    {
        // The hash code's upper half; its lower bits choose the slot.
        std::uint32_t tag = 0;
        bool wireFirst = false;
        TPrimitive *elem = nullptr;
        TPrimitive *wire = nullptr;

        const TPrimitive *Named() const { return elem != nullptr ? elem : wire; }
    };

    static size_t Entries(const TScheme &scheme, bool selectionOnly)
    {
        return selectionOnly ? scheme.Selection().Items().size()
                             : static_cast<size_t>(scheme.Elems().Count() + scheme.Wires().Count());
    }
    static size_t Hash(std::string_view name) { return std::hash<std::string_view> {}(name); }
    static std::uint32_t Tag(size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    size_t Mask() const { return slots_.size() - 1; }

    // The slot of the name, or the free slot where it would go.
    Slot &SlotOf(std::string_view name, size_t hash)
    {
        size_t i = hash & Mask();
        for (; slots_[i].Named() != nullptr; i = (i + 1) & Mask()) {
            if (slots_[i].tag == Tag(hash) && slots_[i].Named()->Name() == name)
                break;
        }
        return slots_[i];
    }
    const Slot &SlotOf(std::string_view name, size_t hash) const
    {
        return const_cast<NameIndex *>(this)->SlotOf(name, hash);
    }

    void Add(TPrimitive *prim)
    {
        const size_t hash = Hash(prim->Name());
        Slot &slot = SlotOf(prim->Name(), hash);
        slot.tag = Tag(hash);
        if (prim->AsElem() != nullptr) {
            if (slot.elem == nullptr)
                slot.elem = prim;
        } else if (slot.wire == nullptr) {
            slot.wire = prim;
            slot.wireFirst = slot.elem == nullptr;
        }
    }

    std::vector<Slot> slots_;
};

namespace {

// A name as the report shows it.
std::string Shown(const std::string &name)
{
    return "[" + ShortenedName(name) + "]";
}

bool EndsWithColon(std::string_view line)
{
    return !line.empty() && line.back() == ':';
}

// A line of a primitive's block, for a kind the reader does not know: a parameter line (an
// identifier without ":" before "="), a mark, pin or segment line (no ":"), but no section
// line. A header line always has ":" after its coordinates.
bool IsBlockLine(std::string_view line)
{
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos && line.substr(0, eq).find(':') == std::string_view::npos)
        return true;
    const bool sectionLine = !line.empty() && line.front() == '[' && line.back() == ']';
    return line.find(':') == std::string_view::npos && !sectionLine;
}

} // namespace

TSchemeReader::TSchemeReader(TSchemeDocument &document, TReadMode mode)
    : document_(document), scheme_(document.Scheme()), host_(document.Host()), mode_(mode)
{ }

TSchemeReader::~TSchemeReader() = default;

void TSchemeReader::Read(TLineSource &source)
{
    std::string line(source.Next());
    while (!source.Exhausted()) {
        EnterSection(line);
        line = source.Next();
        if (section_ == Section::Primitives) {
            while (line.find(':') != std::string::npos) {
                line = ReadObjectRecord(line, source);
                Step(source);
            }
        } else if (section_ == Section::Links) {
            while (EndsWithColon(line)) {
                line = ReadLinkRecord(line, source);
                Step(source);
            }
        }
        Step(source);
    }
    // The last line of a file is handed back by every block reader: an empty scheme's link
    // section header is met only here.
    if (line == kLinksSection)
        sawLinks_ = true;
    SettleSharedNames();
    if (mode_ == TReadMode::File) {
        CheckSharedNames();
        CheckCompleteness();
    }
}

void TSchemeReader::Fault(const std::string &text)
{
    host_.ShowStatusError(text);
    if (report_ != nullptr)
        report_->Fault(text);
}

void TSchemeReader::CheckCompleteness()
{
    // The program writes both sections and a link record for every primitive: a file that
    // lacks any of them ends early.
    if (!sawPrimitives_)
        Fault(WithValues(Tr("SchemeReader", "Нет секции %1: файл пуст или оборван"),
            {std::string(kPrimitivesSection)}));
    const bool anyPrimitive = scheme_.Elems().Count() + scheme_.Wires().Count() > 0;
    if (!sawLinks_ && (sawPrimitives_ || anyPrimitive || !scheme_.Kept().Empty())) {
        Fault(WithValues(
            Tr("SchemeReader", "Нет секции %1: файл оборван"), {std::string(kLinksSection)}));
        return;
    }
    // A file cut inside its link section can lack the records of most of a large scheme:
    // the first few are named, the rest counted.
    constexpr size_t kNamed = 20;
    size_t missing = 0;
    const std::initializer_list<const TPrimitives *> collections
        = {&scheme_.Elems(), &scheme_.Wires()};
    for (const TPrimitives *collection : collections) {
        for (const auto &prim : collection->Items()) {
            if (linked_.Contains(prim.get()))
                continue;
            if (++missing <= kNamed)
                Fault(WithValues(
                    Tr("SchemeReader", "Нет записи ссылок примитива [%1]"), {prim->Name()}));
        }
    }
    if (missing > kNamed)
        Fault(WithValues(Tr("SchemeReader", "Нет записей ссылок ещё у %1 примитивов"),
            {std::to_string(missing - kNamed)}));
}

void TSchemeReader::CheckName(const TPrimitive &prim, const std::string &storedName)
{
    if (storedName.empty()) {
        Fault(WithValues(
            Tr("SchemeReader", "Примитив вида [%1] записан без имени: ему дано имя [%2]"),
            {prim.Kind().Id(), prim.Name()}));
        return;
    }
    // Files written before names were checked may hold any of these; the name is what links
    // find the primitive by, so it stays. Length is a rule for new names only.
    if (report_ != nullptr) {
        if (const auto fault = NameFormatFault(storedName))
            report_->OddName(Shown(storedName) + ": " + *fault);
    }
}

void TSchemeReader::CheckSharedNames()
{
    // Links name primitives: of two elements (or two wires) of one name the links reach only
    // the first. An element and a wire of one name are told apart by the order of their link
    // records and the wires' ends, as files of older programs need; a new primitive could not
    // be given such a name.
    const TPrimitives &elems = scheme_.Elems();
    const TPrimitives &wires = scheme_.Wires();
    const KeptRecords &kept = scheme_.Kept();
    // Nearly every file has none of them, and the walk below looks every name up.
    if (kept.Empty() && NamesUnique())
        return;
    std::unordered_set<std::string_view> reported;
    const auto check = [&](const TPrimitives &own, const char *twiceText, bool withOther) {
        reported.clear();
        for (const auto &prim : own.Items()) {
            const std::string &name = prim->Name();
            const bool twice = own.NameTaken(name, prim.get());
            const bool shared = withOther && wires.NameTaken(name, nullptr);
            const bool keptToo = kept.HoldsName(name);
            if ((!twice && !shared && !keptToo) || !reported.insert(name).second)
                continue;
            if (twice) {
                Fault(WithValues(Tr("SchemeReader", twiceText), {Shown(name)}));
            } else if (keptToo) {
                Fault(WithValues(
                    Tr("SchemeReader",
                        "Имя %1 носят примитив и запись вида, которого нет в библиотеке: ссылки по "
                        "нему ведут к примитиву"),
                    {Shown(name)}));
            }
            if (shared && report_ != nullptr)
                report_->OddName(
                    WithValues(Tr("SchemeReader", "%1: это имя носят и элемент, и соединитель"),
                        {Shown(name)}));
        }
    };
    check(elems,
        TrNoop("SchemeReader", "Имя %1 носят несколько элементов: ссылки по нему ведут к первому"),
        true);
    check(wires,
        TrNoop(
            "SchemeReader", "Имя %1 носят несколько соединителей: ссылки по нему ведут к первому"),
        false);
}

void TSchemeReader::Step(const TLineSource &source)
{
    if (progress_)
        progress_(source.Taken());
}

void TSchemeReader::EnterSection(const std::string &line)
{
    const bool file = mode_ == TReadMode::File;
    if (line == kPrimitivesSection) {
        section_ = Section::Primitives;
        sawPrimitives_ = true;
        if (file)
            host_.ShowStatus(Tr("SchemeReader", "Чтение секции примитивов..."));
        else if (mode_ == TReadMode::Paste)
            host_.ShowStatus(Tr("SchemeReader", "Вставка примитивов..."));
    } else if (line == kLinksSection) {
        section_ = Section::Links;
        sawLinks_ = true;
        if (file) {
            linked_.Reserve(static_cast<size_t>(scheme_.Elems().Count())
                + static_cast<size_t>(scheme_.Wires().Count()));
            host_.ShowStatus(Tr("SchemeReader", "Чтение секции взаимосвязей..."));
        } else if (mode_ == TReadMode::Paste)
            host_.ShowStatus(Tr("SchemeReader", "Расстановка взаимосвязей..."));
    } else if (file) {
        Fault(WithValues(Tr("SchemeReader", "Неизвестная секция [%1]..."), {line}));
    } else {
        host_.ShowStatusError(WithValues(Tr("SchemeReader", "Неучтенная строка [%1]"), {line}));
    }
}

std::string TSchemeReader::ReadObjectRecord(const std::string &header, TLineSource &source)
{
    const size_t colon = header.find(':');
    const std::string coordinates = header.substr(0, colon);
    std::string identifier = header.substr(colon + 1);
    std::string name;
    if (const size_t second = identifier.find(':'); second != std::string::npos) {
        name = identifier.substr(second + 1);
        identifier.resize(second);
    }
    // A record that cannot be read leaves its identifier as the current line; the block's
    // lines are then met one by one as lines of no section.
    const size_t comma = coordinates.find(',');
    if (comma == std::string::npos) {
        Fault(WithValues(
            Tr("SchemeReader", "Неверно задана базовая координата [%1]"), {coordinates}));
        return identifier;
    }
    const std::string_view text(coordinates);
    Point at {LeadingInt(text.substr(0, comma)), LeadingInt(text.substr(comma + 1))};
    if (mode_ == TReadMode::Paste)
        at = ClampedSum(at, insertionPoint_);
    at = WithinObjectRange(at);

    if (const TKind *kind = scheme_.Library().KindOfId(identifier))
        return ReadPrimitiveRecord(*kind, at, name, identifier, source);
    if (!IsDecorationKeyword(identifier)) {
        // No kind has an empty identifier: such a header is a broken line, not a record of
        // another library.
        if (mode_ == TReadMode::File && !identifier.empty())
            return KeepRecord(header, identifier, name, source);
        const std::string unknown
            = WithValues(Tr("SchemeReader", "Неизвестный тип примитива [%1]"), {identifier});
        if (mode_ == TReadMode::File)
            Fault(unknown);
        else
            host_.ShowStatusError(unknown);
        return identifier;
    }
    std::unique_ptr<TDecoration> created
        = CreateDecoration(identifier, scheme_, at, document_.Services());
    TDecoration &decoration = *scheme_.AddDecoration(std::move(created));
    decoration.SetSelected(mode_ == TReadMode::Paste);
    Created(decoration);
    return decoration.ReadText(source, mode_ == TReadMode::Paste);
}

std::string TSchemeReader::ReadPrimitiveRecord(const TKind &kind, Point at, const std::string &name,
    const std::string &identifier, TLineSource &source)
{
    const bool wireKind = kind.AsElemKind() == nullptr;
    TPrimitives &collection
        = wireKind ? static_cast<TPrimitives &>(scheme_.Wires()) : scheme_.Elems();
    // A file and a paste keep the names as written (a paste renames its group afterwards); a
    // restored object takes its old name only where it is still free. A free name is given at
    // creation, as a file's is: a name generated first would only be replaced, and undoing the
    // deletion of a large scheme would generate hundreds of thousands of them.
    const bool restore = mode_ == TReadMode::Restore;
    const bool renameLater = restore && (name.empty() || NameTaken(name));
    TPrimitive *prim = collection.AddPrimitive(&kind, at, renameLater ? std::string_view {} : name);
    if (prim == nullptr) {
        if (mode_ == TReadMode::File) {
            Fault(wireKind
                    ? WithValues(Tr("SchemeReader", "Не могу создать соединитель [%1]"), {name})
                    : WithValues(Tr("SchemeReader", "Не могу создать элемент [%1]"), {name}));
        } else {
            host_.ShowStatusError(wireKind
                    ? Tr("SchemeReader", "Попытка создания соединителя недопустимого типа")
                    : Tr("SchemeReader", "Попытка создания элемента недопустимого типа"));
        }
        return identifier;
    }
    std::string next = prim->ReadText(source, mode_ == TReadMode::Paste);
    if (mode_ == TReadMode::File)
        CheckName(*prim, name);
    if (report_ != nullptr) {
        for (const TPrimitive::UnreadValue &unread : prim->UnreadValues())
            report_->UnreadValue(prim->Name(),
                prim->Kind().SlotId(unread.slot) + "=" + unread.text + " ("
                    + prim->Kind().Catalogue().ParamField(prim->Kind().Param(unread.slot), 4)
                    + ")");
        for (const TPrimitive::KeptParamLine &kept : prim->KeptParamLines())
            report_->KeptParam(prim->Name(), kept.line);
        for (size_t i = 0; i < prim->KeptMarks().size(); ++i)
            report_->KeptParam(prim->Name(),
                WithValues(Tr("SchemeReader", "пометка %1"),
                    {std::to_string(prim->LabelCount() + 1 + static_cast<int>(i))}));
    }
    // A record without a name keeps the one the primitive was created with.
    if (renameLater && !name.empty())
        prim->SetUniqueName(name);
    if (mode_ == TReadMode::Paste)
        prim->SetSelected(true);
    Created(*prim);
    return next;
}

std::string TSchemeReader::KeepRecord(const std::string &header, const std::string &identifier,
    const std::string &name, TLineSource &source)
{
    // A scheme opened with a library that lacks a kind keeps the kind's records as written,
    // so that saving it loses nothing the right library would read.
    std::vector<std::string> lines {header};
    std::string_view line = source.Next();
    while (!source.Exhausted() && IsBlockLine(line)) {
        lines.emplace_back(line);
        line = source.Next();
    }
    scheme_.Kept().AddRecord(lastCreated_, name, std::move(lines));
    if (report_ != nullptr)
        report_->KeptRecord(identifier, name);
    return std::string(line);
}

void TSchemeReader::Created(TSchemeObject &object)
{
    lastCreated_ = &object;
    index_.reset();
    namesUnique_.reset();
    if (collect_ != nullptr)
        collect_->push_back(&object);
}

bool TSchemeReader::NameTaken(std::string_view name) const
{
    // As TPrimitive::NameTaken sees it for a primitive not yet created.
    return scheme_.Elems().NameTaken(name, nullptr) || scheme_.Wires().NameTaken(name, nullptr)
        || scheme_.Kept().HoldsName(name);
}

TSchemeReader::FirstOfName TSchemeReader::Find(std::string_view name)
{
    // Where every name is borne once, the collections' own name tables answer and no index
    // need be built; a link at a pin mostly names a wire.
    if (NamesFromCollections()) {
        if (TPrimitive *wire = scheme_.Wires().PrimOfName(name))
            return {nullptr, wire, false};
        return {scheme_.Elems().PrimOfName(name), nullptr, false};
    }
    if (!index_)
        index_ = std::make_unique<NameIndex>(scheme_, SearchesMixed());
    return index_->Find(name);
}

TPrimitive *TSchemeReader::FindOwner(const std::string &name)
{
    if (TPrimitive *next = NextOwnerInOrder(); next != nullptr && next->Name() == name)
        return next;
    const FirstOfName firsts = Find(name);
    if (SearchesMixed())
        return NameIndex::Any(firsts);
    // An element and a wire of one name (a file made by hand or by an older program): the
    // elements' records come first, so a second record of the name is the wire's.
    if (firsts.elem != nullptr
        && (firsts.wire == nullptr || ownersRead_.insert(firsts.elem).second))
        return firsts.elem;
    return firsts.wire != nullptr ? firsts.wire : firsts.elem;
}

TPrimitive *TSchemeReader::NextOwnerInOrder()
{
    // The program writes the link records in the order of the primitives, elements first, so
    // the owner of a record is nearly always the primitive after the last one's: where every
    // name is borne once, that one is the owner if its name matches, with no look-up.
    if (mode_ != TReadMode::File || !NamesUnique())
        return nullptr;
    const int elems = scheme_.Elems().Count();
    const int next = nextOwner_++;
    if (next < elems)
        return &scheme_.Elems().At(next);
    return next - elems < scheme_.Wires().Count() ? &scheme_.Wires().At(next - elems) : nullptr;
}

bool TSchemeReader::NamesUnique()
{
    if (!namesUnique_) {
        const TPrimitives &elems = scheme_.Elems();
        const TPrimitives &wires = scheme_.Wires();
        namesUnique_ = !elems.AnyNameRepeated() && !wires.AnyNameRepeated()
            && !elems.SharesAnyNameWith(wires);
    }
    return *namesUnique_;
}

TPrimitive *TSchemeReader::FindElemLink(const FirstOfName &firsts) const
{
    if (SearchesMixed())
        return NameIndex::Any(firsts);
    return firsts.wire != nullptr ? firsts.wire : firsts.elem;
}

void TSchemeReader::NoteSharedName(
    const FirstOfName &firsts, TElem &elem, int pin, TPrimitive *link)
{
    if (link == nullptr || link->AsWire() == nullptr || SearchesMixed())
        return;
    if (firsts.elem != nullptr)
        sharedNamePins_.push_back({&elem, pin, firsts.elem->AsElem()});
}

void TSchemeReader::SettleSharedNames()
{
    // A pin whose link named both a wire and an element was linked to the wire. A wire at a pin
    // names the element at one of its ends (or as its short-circuit point); when the wire does
    // not, the link was the element's.
    for (const SharedNamePin &shared : sharedNamePins_) {
        const TWire *wire = shared.elem->PinLink(shared.pin) != nullptr
            ? shared.elem->PinLink(shared.pin)->AsWire()
            : nullptr;
        if (wire != nullptr && wire->StartElem() != shared.elem && wire->EndElem() != shared.elem
            && wire->ShortPoint() != shared.elem)
            shared.elem->SetPinLink(shared.pin, shared.namesake);
    }
    sharedNamePins_.clear();
}

TElem *TSchemeReader::FindElem(std::string_view name)
{
    // A wire's ends name elements: where names are borne once, the wires need not be asked.
    TPrimitive *prim = NamesFromCollections() ? scheme_.Elems().PrimOfName(name) : Find(name).elem;
    return prim != nullptr ? prim->AsElem() : nullptr;
}

std::string TSchemeReader::ReadLinkRecord(const std::string &line, TLineSource &source)
{
    std::string name = line.substr(0, line.size() - 1);
    TPrimitive *prim = FindOwner(name);
    if (prim == nullptr && mode_ == TReadMode::File && scheme_.Kept().HoldsName(name))
        return KeepLinkRecord(line, source);
    if (prim == nullptr || source.Exhausted()) {
        const std::string text = WithValues(
            Tr("SchemeReader", "Определение ссылок несуществующего примитива [%1]"), {name});
        if (mode_ == TReadMode::File)
            Fault(text);
        else
            host_.ShowStatusError(text);
        // A name made of colons would otherwise be taken apart one colon per pass.
        while (EndsWithColon(name))
            name.pop_back();
        return name;
    }
    if (mode_ == TReadMode::File) {
        linked_.Insert(prim);
        lastLinked_ = prim;
    }
    if (TElem *elem = prim->AsElem())
        return ReadElemLinks(*elem, source);
    return ReadWireLinks(*prim->AsWire(), source);
}

std::string TSchemeReader::KeepLinkRecord(const std::string &line, TLineSource &source)
{
    std::vector<std::string> lines {line};
    std::string_view next = source.Next();
    for (; !next.empty() && !EndsWithColon(next); next = source.Next())
        lines.emplace_back(next);
    scheme_.Kept().AddLinkRecord(lastLinked_, std::move(lines));
    return std::string(next);
}

void TSchemeReader::NoteMissingLink(const TPrimitive &prim, int index, std::string_view name)
{
    if (mode_ == TReadMode::Paste)
        return;
    // A restored object names what it was linked to; only a kept primitive is looked for.
    if (scheme_.Kept().HoldsName(name)) {
        scheme_.Kept().AddLink(prim, index, std::string(name));
    } else if (mode_ == TReadMode::File) {
        Fault(
            WithValues(Tr("SchemeReader", "Ссылка примитива [%1] на несуществующий примитив [%2]"),
                {prim.Name(), std::string(name)}));
    }
}

std::string TSchemeReader::ReadElemLinks(TElem &elem, TLineSource &source)
{
    std::string_view line = source.Next();
    int linesRead = 0;
    for (int i = 1; !line.empty() && !EndsWithColon(line); ++i) {
        const FirstOfName firsts = line == kNoLink ? FirstOfName {} : Find(line);
        TPrimitive *link = FindElemLink(firsts);
        int pin = i;
        // A file names every pin; pasted and restored text adds only pins that link to
        // something, so the pin to link is the one just added.
        if (elem.PinCount() < i && (mode_ == TReadMode::File || link != nullptr)) {
            pin = elem.AddPin({1, 1});
            if (const TWire *wire = link != nullptr ? link->AsWire() : nullptr) {
                const Point start = wire->PointAt(0);
                const Point end = wire->PointAt(wire->SegmentCount());
                const Point near
                    = SquaredDistance(elem.Pos(), end) < SquaredDistance(elem.Pos(), start) ? end
                                                                                            : start;
                elem.SetPinPos(pin, ClampedDifference(near, elem.Pos()));
            }
        }
        elem.SetPinLink(pin, link);
        NoteSharedName(firsts, elem, pin, link);
        if (link == nullptr && line != kNoLink && firsts.elem == nullptr && firsts.wire == nullptr
            && pin <= elem.PinCount())
            NoteMissingLink(elem, pin, line);
        line = source.Next();
        linesRead = i;
    }
    if (mode_ == TReadMode::File && linesRead < elem.PinCount())
        Fault(WithValues(
            Tr("SchemeReader", "Ссылки примитива [%1] оборваны: файл оборван"), {elem.Name()}));
    return std::string(line);
}

std::string TSchemeReader::ReadWireLinks(TWire &wire, TLineSource &source)
{
    std::string_view line = source.Next();
    int linesRead = 0;
    for (int i = 1; !line.empty() && !EndsWithColon(line); ++i) {
        TElem *elem = line == kNoLink ? nullptr : FindElem(line);
        if (i == 1)
            wire.SetStartElem(elem);
        else if (i == 2)
            wire.SetEndElem(elem);
        else if (i == 3)
            wire.SetShortPoint(elem);
        if (elem == nullptr && line != kNoLink && i <= 3) {
            const FirstOfName firsts = Find(line);
            if (firsts.elem == nullptr && firsts.wire == nullptr)
                NoteMissingLink(wire, i, line);
        }
        line = source.Next();
        linesRead = i;
    }
    if (mode_ == TReadMode::File && linesRead < 3)
        Fault(WithValues(
            Tr("SchemeReader", "Ссылки примитива [%1] оборваны: файл оборван"), {wire.Name()}));
    return std::string(line);
}

} // namespace velmora
