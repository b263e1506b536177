/*
 * Builds the kinds of a scheme library from text lines. TLibrary clears its tables, lets a Loader
 * route each line by the current section and phase, and then adds the closing group of
 * decorations. A TKind stores catalogue indices and gives them slot numbers: 0 is the unique name,
 * then come its own parameters, then the computed ones, with the extra computed ones and the
 * primitive type handled apart. Kinds point at the library's catalogue and group entries point at
 * kinds, so the library has to outlive the use of either.
 */
#include "core/library/Library.h"

#include "core/text/Translation.h"

#include "core/text/Paths.h"
#include "core/text/Strings.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace velmora {

// ---------------------------------------------------------------------------------------------
// Kinds

TKind::TKind(const ParamCatalogue &catalogue, int typeCode)
    : catalogue_(&catalogue), typeCode_(typeCode)
{
    // Builds markHint_ as well. A kind line without "/" sets no name later, so the hint has to
    // exist from here on.
    SetName({});
}

namespace {

// Counts the SetId calls of all kinds together. KindOfId compares it with the count at its last
// indexing to see whether an identifier may have changed since.
std::uint64_t idChanges = 0;

} // namespace

void TKind::SetId(std::string id)
{
    id_ = std::move(id);
    ++idChanges;
}

std::uint64_t TKind::IdChanges()
{
    return idChanges;
}

void TKind::SetName(std::string name)
{
    name_ = std::move(name);
    // The hint contains the name and so is rebuilt with it. Tr runs here, so the hint keeps the
    // language in force when the name was set.
    markHint_ = WithValues(Tr("Library", "метка [%1]"), {name_});
}

// Accepted indices get slots 1, 2, 3 and so on in the order of the calls. A full kind, a repeated
// index or an index outside the catalogue is reported and leaves the kind unchanged.
void TKind::AddParam(int index, UiHost &host)
{
    if (ParamCount() >= kMaxKindParams) {
        host.Error(WithValues(Tr("Library", "Много параметров (%1) вида примитива [%2]"),
                       {std::to_string(kMaxKindParams), name_}),
            MsgButtons::OkHelp);
        return;
    }
    const auto found = std::find(params_.begin(), params_.end(), index);
    if (found != params_.end()) {
        // The number in the message is the slot that already holds the parameter, not its
        // catalogue index.
        host.Error(
            WithValues(Tr("Library", "Двойное определение параметра №\r%1 вида примитива [%2]"),
                {std::to_string(found - params_.begin() + 1), name_}));
        return;
    }
    // Index 0 names no catalogue entry either: positions count from 1.
    if (index < 1 || index > catalogue_->Count()) {
        host.Error(
            WithValues(
                Tr("Library", "Добавление параметра недопустимого индекса %1 примитива вида +[%2]"),
                {std::to_string(index), name_}),
            MsgButtons::OkHelp);
        return;
    }
    params_.push_back(index);
    // slotOfIndex_ is the reverse of params_, with 0 for an index this kind lacks. Adding 30 and
    // then 24 grows it to 31 entries, sets entry 30 to 1 and entry 24 to 2; SlotOfParam then needs
    // no search.
    if (slotOfIndex_.size() <= static_cast<size_t>(index))
        slotOfIndex_.resize(static_cast<size_t>(index) + 1);
    slotOfIndex_[static_cast<size_t>(index)] = ParamCount();
}

void TKind::AddMark(Point offset, std::uint8_t flags, const std::string &mask, UiHost &host)
{
    if (MarkCount() >= kMaxKindMarks) {
        host.Error(WithValues(Tr("Library", "Число меток должно быть не более: %1"),
            {std::to_string(kMaxKindMarks)}));
        return;
    }
    // A longer mask is cut to kMarkMaskChars characters without a message.
    marks_.push_back({offset, flags, LeftChars(mask, kMarkMaskChars)});
}

void TKind::SetTemplate(std::string file, int defaultRow)
{
    templateFile_ = std::move(file);
    defaultRow_ = defaultRow;
}

// Computed parameters hold the first catalogue positions but come after the kind's own parameters
// as slots. With 5 own parameters, slots 1 to 5 are looked up in the kind and slot 6 is catalogue
// index 1. Other slots give 0, which is no catalogue position.
int TKind::CatalogueIndexOfSlot(int slot) const
{
    const int n = ParamCount();
    if (slot >= 1 && slot <= n)
        return Param(slot);
    if (slot > n && slot <= n + ComputedParamCount)
        return slot - n;
    return 0;
}

int TKind::ExtraComputedOfSlot(int slot) const
{
    // k counts the extra computed slots from 1, which leaves 0 free to mean that the slot is not
    // one of them.
    const int k = slot - ExtraComputedSlot(0);
    return k >= 1 && k <= ExtraComputedCount ? k : 0;
}

// k is not checked and must be from 1 to ExtraComputedCount. The identifier comes from the
// built-in table; for the later fields a catalogue entry with the same identifier takes
// precedence, so a library can supply its own digits, unit and name.
std::string TKind::ExtraComputedField(int k, int field) const
{
    const ExtraComputedDefinition &own = kExtraComputed[static_cast<size_t>(k - 1)];
    const int index = catalogue_->IndexOfId(own.id);
    if (index >= 1 && field > 1)
        return catalogue_->ParamField(index, field);
    switch (field) {
    case 1:
        return std::string(own.id);
    case 2:
        return std::string(own.digits);
    case 3:
        return std::string(own.unit);
    default:
        return std::string(own.name);
    }
}

std::string TKind::SlotId(int slot) const
{
    if (slot == 0)
        return std::string(kUniqueNameId);
    // Has to come before the next test, which takes whatever lies past the computed parameters as
    // the primitive type.
    if (const int k = ExtraComputedOfSlot(slot))
        return ExtraComputedField(k, 1);
    if (slot > ParamCount() + ComputedParamCount)
        return std::string(kPrimitiveTypeId);
    return catalogue_->ParamId(CatalogueIndexOfSlot(slot));
}

std::string TKind::SlotName(int slot) const
{
    if (slot == 0)
        return "Уникальное имя";
    if (const int k = ExtraComputedOfSlot(slot))
        return ExtraComputedField(k, 4);
    if (slot > ParamCount() + ComputedParamCount)
        return "Тип примитива";
    return catalogue_->ParamField(CatalogueIndexOfSlot(slot), 4);
}

std::string TKind::SlotUnit(int slot) const
{
    if (const int k = ExtraComputedOfSlot(slot))
        return ExtraComputedField(k, 3);
    return catalogue_->ParamField(CatalogueIndexOfSlot(slot), 3);
}

// Extra computed identifiers are matched first, so one that the catalogue also defines still leads
// to its extra slot. An identifier the catalogue does not know ends as 0, the same number as the
// unique name's slot; a known one that is neither computed nor in this kind gives -1.
int TKind::SlotOfId(std::string_view id) const
{
    for (int k = 1; k <= ExtraComputedCount; ++k) {
        if (kExtraComputed[static_cast<size_t>(k - 1)].id == id)
            return ExtraComputedSlot(k);
    }
    return SlotOfParam(catalogue_->IndexOfId(id));
}

// Puts the standards parameters behind all other slots, so that having them does not shift the
// addresses of the rest. With four parameters, the second a standards one, the list starts 0, 1,
// 3, 4, 5 and ends with 2.
std::vector<int> TKind::SlotsByAddress() const
{
    std::vector<int> slots {0};
    std::vector<int> standards;
    for (int slot = 1; slot <= ParamCount(); ++slot) {
        const bool added = IsStandardsParam(catalogue_->ParamId(Param(slot)));
        (added ? standards : slots).push_back(slot);
    }
    for (int slot = ParamCount() + 1; slot <= LastSlot(); ++slot)
        slots.push_back(slot);
    slots.insert(slots.end(), standards.begin(), standards.end());
    return slots;
}

// Leaves out the parameters that SlotsByAddress moves to the end. Four parameters with one
// standards parameter among them give ComputedParamCount + 2 + 3.
int TKind::ClassicAddressCount() const
{
    int count = ComputedParamCount + 2;
    for (int slot = 1; slot <= ParamCount(); ++slot) {
        if (!IsStandardsParam(catalogue_->ParamId(Param(slot))))
            ++count;
    }
    return count;
}

int TKind::SlotDigits(int slot, UiHost &host) const
{
    if (const int k = ExtraComputedOfSlot(slot)) {
        const int index = catalogue_->IndexOfId(kExtraComputed[static_cast<size_t>(k - 1)].id);
        // Without a catalogue entry there is nothing to ask for digits, so the value gets 0
        // decimals.
        return index >= 1 ? catalogue_->ParamDigits(index, host) : 0;
    }
    return catalogue_->ParamDigits(CatalogueIndexOfSlot(slot), host);
}

std::string TKind::SlotCaption(int slot) const
{
    return SlotId(slot) + " |" + SlotName(slot) + ", " + SlotUnit(slot);
}

// The reverse of CatalogueIndexOfSlot. The kind's own list is searched first, so a computed
// parameter that the kind also lists gives its own slot; otherwise, with 5 own parameters,
// computed index 1 gives slot 6.
int TKind::SlotOfParam(int index) const
{
    if (index <= 0)
        return 0;
    if (static_cast<size_t>(index) < slotOfIndex_.size()
        && slotOfIndex_[static_cast<size_t>(index)] > 0)
        return slotOfIndex_[static_cast<size_t>(index)];
    if (index <= ComputedParamCount)
        return index + ParamCount();
    return -1;
}

void TElemKind::AddPictureLine(const std::string &line, UiHost &host)
{
    ParsePictureLine(line, picture_, host);
}

// ---------------------------------------------------------------------------------------------
// Library

namespace {

// The position in this array becomes the type code in CreateTables, so reordering the names would
// change what each code means.
constexpr std::array<const char *, 10> kTypeNames = {"Простой", "Источник", "Трансформатор",
    "Приемник", "Кабель", "Перемычка", "Точка КЗ", "Комбайн", "Распредшина", "Сборка"};

// The closing group: the decorations the editor places, which are not kinds. Each is shown
// capitalised, as the kinds are and as its dialog is titled, and placed by its keyword.
// These are the program's own words, not the library's, so they follow the interface language.
constexpr const char *kOtherGroup = TrNoop("Library", "Прочее");
// The name is translated when the group is built; the keyword is passed on as it is and so stays
// the same in every language.
struct DecorationEntry
{
    const char *name;
    const char *keyword;
};
constexpr std::array<DecorationEntry, 5> kDecorationEntries
    = {{{TrNoop("Library", "Надпись"), "надпись"}, {TrNoop("Library", "Абзац"), "абзац"},
        {TrNoop("Library", "Рамка"), "рамка"}, {TrNoop("Library", "Таблица"), "таблица"},
        {TrNoop("Library", "Рисунок"), "рисунок"}}};

size_t LeadingHashes(const std::string &line)
{
    const auto first = line.find_first_not_of('#');
    // A line of hashes alone has no other character, so its whole length is the count.
    return first == std::string::npos ? line.size() : first;
}

} // namespace

TLibrary::TLibrary()
{
    CreateTables();
}

void TLibrary::CreateTables()
{
    catalogue_ = ParamCatalogue();
    // Aliases from an earlier load go too; a new load starts with the built-in names alone.
    types_.clear();
    for (size_t code = 0; code < kTypeNames.size(); ++code)
        types_.push_back({static_cast<int>(code), kTypeNames[code]});
}

void TLibrary::SetPath(const std::string &folder)
{
    path_ = EnsureTrailingSeparator(folder);
}

std::string TLibrary::TypeName(int typeCode) const
{
    // Built-in names are entered before aliases, so the first match for a code is its built-in
    // name.
    for (const TypeEntry &t : types_) {
        if (t.code == typeCode)
            return t.name;
    }
    return "Неопределенный";
}

int TLibrary::TypeCode(const std::string &name, UiHost &host) const
{
    for (const TypeEntry &t : types_) {
        if (t.name == name)
            return t.code;
    }
    host.Warning(WithValues(Tr("Library", "Запрошен не определенный тип примитива [%1]"), {name}));
    return kTypeUndefined;
}

// Takes "known name=new name" and gives the new name the code of the known one. The left side may
// itself be an alias from an earlier line.
void TLibrary::AddTypeAlias(const std::string &line, UiHost &host)
{
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
        host.Warning(
            WithValues(Tr("Library", "Неверно задан идентификатор типа примитива [%1]"), {line}));
        return;
    }
    const int code = TypeCode(line.substr(0, eq), host);
    // TypeCode has already warned about the unknown name.
    if (code == kTypeUndefined)
        return;
    const std::string alias = line.substr(eq + 1);
    // TypeCode stops at the first match, so a second entry with the same name could never be
    // reached.
    const bool taken = std::any_of(
        types_.begin(), types_.end(), [&](const TypeEntry &t) { return t.name == alias; });
    if (taken) {
        host.Warning(WithValues(
            Tr("Library", "Двойное определение идентификатора типа примитива [%1]"), {alias}));
        return;
    }
    types_.push_back({code, alias});
}

// The index is rebuilt on the first lookup after a change. The SetId count notices changed
// identifiers, also after a reload that ends with as many kinds as before; the number of kinds
// notices additions and removals.
const TKind *TLibrary::KindOfId(std::string_view id) const
{
    if (kindsIndexedAt_ != TKind::IdChanges() || kindsIndexed_ != kinds_.size()) {
        kindOfId_.clear();
        // emplace does not replace an entry, so of two kinds with the same identifier the earlier
        // one stays.
        for (const auto &kind : kinds_)
            kindOfId_.emplace(kind->Id(), kind.get());
        kindsIndexedAt_ = TKind::IdChanges();
        kindsIndexed_ = kinds_.size();
    }
    const auto found = kindOfId_.find(id);
    return found == kindOfId_.end() ? nullptr : found->second;
}

void TLibrary::Clear()
{
    // Group entries hold plain pointers to the kinds, so they are dropped before the kinds are
    // destroyed.
    groups_.clear();
    kinds_.clear();
    CreateTables();
}

// Does not run Finish, so afterwards there are no groups at all, not even the decorations.
void TLibrary::Reset(UiHost &host)
{
    Clear();
    host.ShowStatus(Tr("Library", "Виды не определены"));
}

// An unreadable file is reported and gives false, but Finish still runs: the library then has no
// kinds, yet the decorations can still be offered.
bool TLibrary::Load(UiHost &host)
{
    host.ShowStatus(Tr("Library", "Загрузка библиотеки..."));
    Clear();
    FileError error;
    const auto lines = ReadTextLines(path_ + baseFile_, kLibraryFileLimit, &error);
    if (lines) {
        ReadLines(*lines, host);
    } else {
        // "Not found" says it all for a missing file; for any other failure the reason follows.
        const std::string file = path_ + baseFile_;
        host.Error(error.number == ENOENT
                ? WithValues(Tr("Library", "Библиотека примитивов %1\rне найдена"), {file})
                : WithValues(Tr("Library", "Библиотека примитивов %1\rне найдена\r%2"),
                    {file, error.reason}),
            MsgButtons::OkHelp);
    }
    Finish(host);
    return lines.has_value();
}

// The same sequence as Load for lines already in memory. Messages about the lines still name path_
// and baseFile_.
void TLibrary::LoadFromLines(const std::vector<std::string> &lines, UiHost &host)
{
    host.ShowStatus(Tr("Library", "Загрузка библиотеки..."));
    Clear();
    ReadLines(lines, host);
    Finish(host);
}

// Must run after all lines are read: KindLine adds to the last group, so a kind read later would
// land among the decorations.
void TLibrary::Finish(UiHost &host)
{
    TKindGroup other {Tr("Library", kOtherGroup), {}};
    // The null kind tells a decoration from a real entry; the keyword says which one it is.
    for (const DecorationEntry &entry : kDecorationEntries)
        other.entries.push_back({Tr("Library", entry.name), nullptr, entry.keyword});
    groups_.push_back(std::move(other));
    host.ShowStatus(
        WithValues(Tr("Library", "Определено видов: %1"), {std::to_string(kinds_.size())}));
}

// Reads the base file line by line. Sections: "параметры" feeds the catalogue, "типы" adds
// type aliases, "виды" defines groups and kinds. A kind's lines after its "#" line are, in
// this order, its picture (elements only), its parameter identifiers up to a "!" line with the
// template reference, and its marks.
class TLibrary::Loader
{
public:
    Loader(TLibrary &library, UiHost &host)
        : library_(library), host_(host),
          prefix_(WithValues(Tr("Library", "Библиотека примитивов %1"),
                      {library.path_ + library.baseFile_})
              + "\r")
    { }

    void Line(const std::string &raw)
    {
        // Everything from the first ";" is a comment. Without one, find gives npos and the whole
        // line is kept.
        const std::string line = TrimSpaces(std::string_view(raw).substr(0, raw.find(';')));
        if (line.empty())
            return;
        // Headers are recognised before the section is looked at, so no content line can start
        // with "["; a kind's type bracket comes after its "#".
        if (line.front() == '[') {
            SectionHeader(line);
            return;
        }
        switch (section_) {
        case Section::None:
            // Lines before the first header or under an unknown one are dropped without a message.
            break;
        case Section::Params:
            library_.catalogue_.AddLine(line);
            break;
        case Section::Types:
            library_.AddTypeAlias(line, host_);
            break;
        case Section::Kinds:
            KindsLine(line);
            break;
        }
    }

private:
    enum class Section
    {
        None,
        Params,
        Types,
        Kinds,
    };
    // Says where the next body line of the current kind goes. It moves from Picture to Params to
    // Marks and is set anew by each kind line.
    enum class Phase
    {
        None,
        Picture,
        Params,
        Marks,
    };

    // The start of every message about the file: which library, which kind.
    std::string Where() const { return prefix_ + kindPrefix_; }

    void SectionHeader(const std::string &line)
    {
        // The header without its first and last character, whatever the last one is.
        const std::string inner = line.substr(1);
        // Counts characters, not bytes, as the names are Cyrillic UTF-8: "[виды]" becomes "виды".
        // A lone "[" leaves inner empty and must not reach the subtraction.
        const std::string name = inner.empty() ? "" : LeftChars(inner, CharCount(inner) - 1);
        if (name == "параметры") {
            section_ = Section::Params;
        } else if (name == "типы") {
            section_ = Section::Types;
        } else if (name == "виды") {
            section_ = Section::Kinds;
        } else {
            host_.Warning(
                WithValues(Tr("Library", "Неизвестная секция [%1]"), {name}), MsgButtons::OkHelp);
            // Keeps the lines of the unknown section from being read as part of the previous one.
            section_ = Section::None;
        }
    }

    void KindsLine(const std::string &line)
    {
        switch (LeadingHashes(line)) {
        case 0:
            KindBodyLine(line);
            break;
        case 1:
            KindLine(line.substr(1));
            break;
        case 2:
            // The phase goes on: lines between a group line and the next kind line still
            // belong to the previous kind.
            library_.groups_.push_back({line.substr(2), {}});
            break;
        // Lines with three or more hashes are skipped.
        default:
            break;
        }
    }

    // Takes "[type]name/identifier" with the type optional. "[Кабель]Линия/L1" gives type Кабель,
    // name "Линия" and identifier "L1"; without "/" the text is the identifier and the name stays
    // empty.
    void KindLine(std::string text)
    {
        int code = kTypeSimple;
        if (!text.empty() && text.front() == '[') {
            const auto close = text.find(']');
            if (close == std::string::npos) {
                host_.Error(Where() + WithValues(Tr("Library", "Неверно задан тип [%1]"), {text}),
                    MsgButtons::OkHelp);
                // The kind is still created, so that its body lines do not end up in the previous
                // kind.
                code = kTypeUndefined;
            } else {
                code = library_.TypeCode(text.substr(1, close - 1), host_);
                text.erase(0, close + 1);
            }
        }
        std::unique_ptr<TKind> kind;
        if (IsWireType(code))
            kind = std::make_unique<TWireKind>(library_.catalogue_, code);
        else
            kind = std::make_unique<TElemKind>(library_.catalogue_, code);
        const auto slash = text.find('/');
        if (slash == std::string::npos) {
            kind->SetId(text);
        } else {
            kind->SetName(text.substr(0, slash));
            kind->SetId(text.substr(slash + 1));
        }
        // A kind defined before the first group line is in no group: it can still be found by
        // its identifier (schemes and templates refer to it), it just is not offered.
        if (!library_.groups_.empty())
            library_.groups_.back().entries.push_back({kind->Name(), kind.get()});
        kindPrefix_ = WithValues(Tr("Library", "Примитив [%1]"), {kind->Name()}) + "\r";
        // A wire has no picture, so its first body line is already a parameter.
        phase_ = kind->IsWireKind() ? Phase::Params : Phase::Picture;
        // Taken before the move below empties the pointer; the kind itself stays at the same
        // address.
        kind_ = kind.get();
        library_.kinds_.push_back(std::move(kind));
    }

    void KindBodyLine(const std::string &line)
    {
        switch (phase_) {
        // No kind line has been read yet, so there is nothing the line could belong to.
        case Phase::None:
            break;
        case Phase::Picture:
            PictureLine(line);
            break;
        case Phase::Params:
            ParamLine(line);
            break;
        case Phase::Marks:
            MarkLine(line);
            break;
        }
    }

    // A picture may take several lines: every line but the last starts its text with ">>".
    void PictureLine(const std::string &line)
    {
        std::string taken = line;
        // The marker is found anywhere in the line, and what stands before it is dropped with it.
        const auto more = line.find(">>");
        // The phase changes before the line is parsed, so a picture that fails does not make the
        // parameter lines count as picture text.
        if (more == std::string::npos)
            phase_ = Phase::Params;
        else
            taken = line.substr(more + 2);
        try {
            // The cast holds because KindLine enters Phase::Picture only for kinds that are not
            // wires.
            static_cast<TElemKind *>(kind_)->AddPictureLine(taken, host_);
        } catch (const std::exception &) {
            host_.Error(
                Where() + WithValues(Tr("Library", "Не могу открыть образ %1"), {ToUpper(line)}),
                MsgButtons::OkHelp);
        }
    }

    // "!FILE/ROW" ends the parameter list; a bare "!" means no template.
    void ParamLine(const std::string &line)
    {
        if (line.front() == '!') {
            phase_ = Phase::Marks;
            const std::string ref = line.substr(1);
            // "!CABLES/3" gives the file "CABLES" and row 3. A missing row, or one that is not a
            // number, becomes 0.
            const auto slash = ref.find('/');
            if (slash == std::string::npos)
                kind_->SetTemplate(ref, 0);
            else
                kind_->SetTemplate(
                    ref.substr(0, slash), ParseInt(ref.substr(slash + 1)).value_or(0));
            return;
        }
        // The catalogue has to know the identifier already, so a parameter's definition must
        // precede the kinds that use it. An unknown one is left out and the parameters after it
        // move up a slot.
        const int index = library_.catalogue_.IndexOfId(line);
        if (index < 0) {
            host_.Error(Where()
                    + WithValues(
                        Tr("Library", "Запрошен неопределенный идентификатор параметра [%1]"),
                        {line}),
                MsgButtons::OkHelp);
            return;
        }
        kind_->AddParam(index, host_);
    }

    // One coordinate of a mark: MAX (any case) for the picture's far edge, or an integer.
    static std::optional<std::int32_t> MarkCoord(const std::string &text, std::int32_t max)
    {
        if (ToUpper(text) == "MAX")
            return max;
        return ParseInt(text);
    }

    // "x,y/flags/mask"
    void MarkLine(const std::string &line)
    {
        const auto slash = line.find('/');
        if (slash == std::string::npos) {
            host_.Warning(
                Where() + WithValues(Tr("Library", "Некорректно задана пометка [%1]"), {line}),
                MsgButtons::OkHelp);
            return;
        }
        // AddMark checks the same limit, but its message does not say which kind is concerned.
        if (kind_->MarkCount() > kMaxKindMarks - 1) {
            host_.Warning(Where() + Tr("Library", "Слишком много пометок"), MsgButtons::OkHelp);
            return;
        }
        // For a wire the bounds stay 0, so MAX means 0 there.
        Rect bounds;
        if (!kind_->IsWireKind())
            bounds = static_cast<const TElemKind *>(kind_)->PictureBounds();
        const std::string pair = line.substr(0, slash);
        const auto comma = pair.find(',');
        if (comma == std::string::npos) {
            host_.Error(WithValues(Tr("Library", "Некорректно задана координата [%1]"), {pair}),
                MsgButtons::OkHelp);
            return;
        }
        const auto x = MarkCoord(pair.substr(0, comma), bounds.right);
        // y is read only if x is valid, so the single test of y below covers both coordinates.
        const auto y = x ? MarkCoord(pair.substr(comma + 1), bounds.bottom) : std::nullopt;
        if (!y) {
            host_.Error(WithValues(Tr("Library", "Некорректная точка координаты [%1]"), {pair}),
                MsgButtons::OkHelp);
            return;
        }
        const std::string rest = line.substr(slash + 1);
        const auto second = rest.find('/');
        // A mark with no mask is left out without a message, as is one whose flags are not an
        // integer.
        if (second == std::string::npos || second + 1 == rest.size())
            return;
        const auto flags = ParseInt(rest.substr(0, second));
        if (!flags)
            return;
        // Flags are a byte; anything above 255 still means a hidden label.
        const auto flagsByte = static_cast<std::uint8_t>(std::clamp(*flags, 0, 255));
        // The mask is all that follows the second slash and may contain slashes itself. With a
        // picture edge at 40, "MAX,0/1/A/B" gives offset (40, 0), flags 1 and mask "A/B".
        kind_->AddMark({*x, *y}, flagsByte, rest.substr(second + 1), host_);
    }

    TLibrary &library_;
    UiHost &host_;
    const std::string prefix_;
    // Empty until the first kind line; from then on it names the current kind in messages.
    std::string kindPrefix_;
    Section section_ = Section::None;
    Phase phase_ = Phase::None;
    // Owned by library_.kinds_. It is null as long as phase_ is None, and in that phase body lines
    // are ignored before they use it.
    TKind *kind_ = nullptr;
};

void TLibrary::ReadLines(const std::vector<std::string> &lines, UiHost &host)
{
    // A new loader for each read makes section, phase and current kind start empty.
    Loader loader(*this, host);
    for (const std::string &line : lines)
        loader.Line(line);
}

} // namespace velmora
