#pragma once

#include "core/host/UiHost.h"
#include "core/library/Geometry.h"
#include "core/library/ParamCatalogue.h"
#include "core/library/PictureShapes.h"
#include "core/text/Strings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// Primitive type codes. Cables and jumpers are wires; every other code is an element.
inline constexpr int kTypeSimple = 0; // "Простой"
inline constexpr int kTypeSource = 1; // "Источник": no input pins, every pin feeds
inline constexpr int kTypeTransformer = 2; // "Трансформатор"
inline constexpr int kTypeConsumer = 3; // "Приемник"
inline constexpr int kTypeCable = 4; // "Кабель"
inline constexpr int kTypeJumper = 5; // "Перемычка"
inline constexpr int kTypeShortCircuit = 6; // "Точка КЗ"
inline constexpr int kTypeCombine = 7; // "Комбайн": two inputs, values shown for both sides
inline constexpr int kTypeBus = 8; // "Распредшина"
inline constexpr int kTypeAssembly = 9; // "Сборка": built from other elements, never placed
inline constexpr int kTypeUndefined = 10; // a kind whose type name the library does not know

inline constexpr bool IsWireType(int typeCode)
{
    return typeCode == kTypeCable || typeCode == kTypeJumper;
}

inline constexpr int kMaxKindParams = 16;
inline constexpr int kMaxKindMarks = 6;
inline constexpr size_t kMarkMaskChars = 64;

// Identifiers of the value slots that are not catalogue parameters.
inline constexpr std::string_view kUniqueNameId = "SN";
inline constexpr std::string_view kPrimitiveTypeId = "PT";

// A mark the kind puts beside each of its primitives: where (offset from the primitive's
// position), its initial label state (flags: 0 enabled and shown, 1 shown only, 2 or more
// hidden) and what its text is made of (the mask).
class TElemKind;

struct TMarkDef
{
    Point offset;
    std::uint8_t flags = 0;
    std::string mask;
};

// A kind of primitive: its type, names, own parameters (catalogue indexes), marks and
// template. A primitive of a kind with n own parameters has the value slots 0 (unique name),
// 1..n (own parameters), n+1..n+23 (computed parameters 1..23), n+24 (the type name) and
// n+25..n+27 (the extra computed values, see kExtraComputed).
//
// Column masks, the values command and the column chooser count the slots by their address
// instead, which a kind keeps when it gains the standards methods' parameters
// (kStandardsParamIds): 0 the unique name, then the own parameters that are not standards
// parameters in the kind's order, the 23 computed parameters and the type name (these are the
// classic addresses); then the extra computed values and last the standards parameters in the
// kind's order. A mask stored in a file or a script reading the values command thus means the
// same slots as before the kind carried those parameters. For a kind without them an address
// is its slot.
class TKind
{
public:
    TKind(const ParamCatalogue &catalogue, int typeCode);
    virtual ~TKind() = default;
    TKind(const TKind &) = delete;
    TKind &operator=(const TKind &) = delete;

    int TypeCode() const { return typeCode_; }
    bool IsWireKind() const { return IsWireType(typeCode_); }
    // The kind with its picture when it is an element kind; none for a wire kind.
    virtual const TElemKind *AsElemKind() const = 0;

    const std::string &Id() const { return id_; }
    const std::string &Name() const { return name_; }
    void SetId(std::string id);
    // Counts the identifier changes of all kinds, so that an index of identifiers knows when
    // it has to be built again.
    static std::uint64_t IdChanges();
    void SetName(std::string name);
    // The hint of its primitives' mark labels, "метка [name]": one text that all of them show.
    const std::string &MarkHint() const { return markHint_; }

    // Own parameters, numbered from 1; Param(i) is a catalogue index.
    int ParamCount() const { return static_cast<int>(params_.size()); }
    int Param(int i) const { return params_.at(static_cast<size_t>(i - 1)); }
    // Appends catalogue index k; refuses (with an error box) one beyond kMaxKindParams, a
    // repeated or an out-of-range index.
    void AddParam(int index, UiHost &host);

    // Marks, numbered from 1.
    int MarkCount() const { return static_cast<int>(marks_.size()); }
    const TMarkDef &Mark(int i) const { return marks_.at(static_cast<size_t>(i - 1)); }
    // Stores a mark with its mask cut to 64 characters; refuses a seventh.
    void AddMark(Point offset, std::uint8_t flags, const std::string &mask, UiHost &host);

    // The template table applied to new primitives: a file in the library folder (empty for
    // none) and the row used by default (0 for none).
    const std::string &TemplateFile() const { return templateFile_; }
    int DefaultRow() const { return defaultRow_; }
    void SetTemplate(std::string file, int defaultRow);

    // The slot layout above, as identifier, name, unit and "id |name, unit".
    std::string SlotId(int slot) const;
    std::string SlotName(int slot) const;
    std::string SlotUnit(int slot) const;
    std::string SlotCaption(int slot) const;
    // The slot showing catalogue index a: 0 for a <= 0, the own parameter carrying it, a + n
    // for a computed parameter, -1 when the kind does not carry it.
    int SlotOfParam(int index) const;
    // The slot of an extra computed value, k from 1; the last slot of the layout.
    int ExtraComputedSlot(int k) const { return ParamCount() + ComputedParamCount + 1 + k; }
    int LastSlot() const { return ExtraComputedSlot(ExtraComputedCount); }
    // The slot an identifier names: an extra computed value's, else the catalogue entry's (see
    // SlotOfParam; -1 when the kind does not carry it).
    int SlotOfId(std::string_view id) const;
    // The slot of every address, in address order (see the class comment).
    std::vector<int> SlotsByAddress() const;
    // The number of classic addresses: the name, the own parameters that are not standards
    // parameters, the 23 computed parameters and the type name.
    int ClassicAddressCount() const;
    // The decimals a slot's value is shown with.
    int SlotDigits(int slot, UiHost &host) const;

    const ParamCatalogue &Catalogue() const { return *catalogue_; }

private:
    // The catalogue index a slot shows; 0 for the unique name and type slots.
    int CatalogueIndexOfSlot(int slot) const;
    // k from 1 for an extra computed slot, else 0.
    int ExtraComputedOfSlot(int slot) const;
    // Field n of an extra computed value's definition: the library's, else the built-in one.
    std::string ExtraComputedField(int k, int field) const;

    const ParamCatalogue *catalogue_;
    int typeCode_;
    std::string id_;
    std::string name_;
    std::string markHint_;
    std::vector<int> params_;
    // The own slot of each catalogue index the kind carries (0 for the others), since the
    // calculations ask for the slots of their inputs at every step.
    std::vector<int> slotOfIndex_;
    std::vector<TMarkDef> marks_;
    std::string templateFile_;
    int defaultRow_ = 0;
};

// An element kind: a kind with a picture.
class TElemKind final : public TKind
{
public:
    using TKind::TKind;

    const TElemKind *AsElemKind() const override { return this; }

    // Parses one picture line and appends its shapes.
    void AddPictureLine(const std::string &line, UiHost &host);
    const ShapeList &Picture() const { return picture_; }
    // (0, 0, 1, 1) extended by every shape: it sizes the element's control and gives MAX in
    // mark positions its meaning.
    Rect PictureBounds() const { return PictureBoundsOf(picture_); }

private:
    ShapeList picture_;
};

// A wire kind (cable or jumper): no picture.
class TWireKind final : public TKind
{
public:
    using TKind::TKind;

    const TElemKind *AsElemKind() const override { return nullptr; }
};

// One choice of the kind selector: a display name and its kind, or no kind for the
// decorations of the closing group "Прочее".
struct TGroupEntry
{
    TGroupEntry() = default;
    TGroupEntry(std::string entryName, const TKind *entryKind, std::string entryKeyword = {})
        : name(std::move(entryName)), kind(entryKind), keyword(std::move(entryKeyword))
    { }

    std::string name;
    const TKind *kind = nullptr;
    // A decoration entry (no kind) shows a name of its own, "Надпись", and places the
    // decoration of this keyword, the word its block in a scheme file begins with, "надпись".
    std::string keyword;
};

struct TKindGroup
{
    std::string name;
    std::vector<TGroupEntry> entries;
};

inline constexpr const char *kDefaultBaseFile = "LIBRARY.INI";

// The primitive library: the parameter catalogue, the type names with their aliases, and the
// kinds read from one base library file, sorted into the groups the main window offers.
// Kinds are owned here; everything else refers to them by plain pointers, so the library is
// reloaded only while no scheme refers to its kinds.
class TLibrary
{
public:
    TLibrary();
    TLibrary(const TLibrary &) = delete;
    TLibrary &operator=(const TLibrary &) = delete;

    // A fresh catalogue and type list (the ten type names, no aliases).
    void CreateTables();

    // The library folder, kept with a trailing separator when not empty; template files are
    // looked up there too.
    void SetPath(const std::string &folder);
    const std::string &Path() const { return path_; }
    void SetBaseFile(const std::string &fileName) { baseFile_ = fileName; }
    const std::string &BaseFile() const { return baseFile_; }

    // The first name of a type code; "Неопределенный" when the code has none.
    std::string TypeName(int typeCode) const;
    // The code of a type name or alias (exact match); a warning and kTypeUndefined if unknown.
    int TypeCode(const std::string &name, UiHost &host) const;
    // One line "name=alias" of the section "типы".
    void AddTypeAlias(const std::string &line, UiHost &host);

    // Reads Path() + BaseFile(), replacing whatever was loaded before. Every fault is reported
    // and skipped; the closing group "Прочее" and the status "Определено видов: N" come also
    // when the file cannot be opened. Returns whether the file was read.
    bool Load(UiHost &host);
    // The same from lines already in memory (UTF-8), as if they were the base file.
    void LoadFromLines(const std::vector<std::string> &lines, UiHost &host);
    // Destroys every kind and group, starts from fresh tables and shows "Виды не определены";
    // the library options run it before storing a new location and loading again.
    void Reset(UiHost &host);

    // The first kind, in definition order, whose identifier is id.
    const TKind *KindOfId(std::string_view id) const;
    // Every kind in definition order, also those defined before any group line (which are in
    // no group).
    const std::vector<std::unique_ptr<TKind>> &Kinds() const { return kinds_; }
    const std::vector<TKindGroup> &Groups() const { return groups_; }

    const ParamCatalogue &Catalogue() const { return catalogue_; }

private:
    class Loader;
    struct TypeEntry
    {
        int code;
        std::string name;
    };

    void Clear();
    void ReadLines(const std::vector<std::string> &lines, UiHost &host);
    void Finish(UiHost &host);

    std::string path_;
    std::string baseFile_ = kDefaultBaseFile;
    std::vector<TypeEntry> types_;
    // Kept by value so that its address, which kinds hold, survives a reload.
    ParamCatalogue catalogue_;
    std::vector<std::unique_ptr<TKind>> kinds_;
    // The first kind of every identifier: schemes look a kind up for every record they read.
    // Built when it is first needed after the kinds or their identifiers changed.
    mutable TextMap<const TKind *> kindOfId_;
    mutable std::uint64_t kindsIndexedAt_ = 0;
    mutable size_t kindsIndexed_ = 0;
    std::vector<TKindGroup> groups_;
};

} // namespace velmora
