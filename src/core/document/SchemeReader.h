#pragma once

#include "core/document/ReadReport.h"
#include "core/document/SchemeDocument.h"
#include "core/library/Geometry.h"
#include "core/model/LineSource.h"
#include "core/model/PointerMap.h"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace velmora {

// The three ways scheme text comes into a scheme. A file is read into an empty scheme with its
// names as written. A paste puts the clipboard's group at an insertion point, selected, linked
// only within itself, and renames it afterwards. A restore (undoing a deletion) brings objects
// back where they were, with their old names where they are still free, linked again to
// whatever of the scheme they were linked to.
enum class TReadMode
{
    File,
    Paste,
    Restore,
};

// Reads scheme text into a document. Every fault is reported in the status line and the
// reading goes on with the next line; whatever the bytes, it ends. Reading a file, it keeps
// the records of kinds the library does not define in the scheme's kept records, and notes
// them and the faults in a report.
class TSchemeReader
{
public:
    TSchemeReader(TSchemeDocument &document, TReadMode mode);
    ~TSchemeReader();
    TSchemeReader(const TSchemeReader &) = delete;
    TSchemeReader &operator=(const TSchemeReader &) = delete;

    // Paste mode: where the group's origin lands.
    void SetInsertionPoint(Point point) { insertionPoint_ = point; }
    // Every object created is appended here.
    void SetCollectList(std::vector<TSchemeObject *> *collect) { collect_ = collect; }
    // Called with the number of lines read so far.
    void SetProgress(std::function<void(size_t)> progress) { progress_ = std::move(progress); }
    // File mode: where the kept records and the faults are noted.
    void SetReport(SchemeReadReport *report) { report_ = report; }

    void Read(TLineSource &source);

private:
    enum class Section
    {
        None,
        Primitives,
        Links,
    };
    class NameIndex;
    // The first element and the first wire of a name.
    struct FirstOfName
    {
        TPrimitive *elem = nullptr;
        TPrimitive *wire = nullptr;
        // In selection order the wire came before the element of the name.
        bool wireFirst = false;
    };

    void EnterSection(const std::string &line);
    std::string ReadObjectRecord(const std::string &header, TLineSource &source);
    std::string ReadPrimitiveRecord(const TKind &kind, Point at, const std::string &name,
        const std::string &identifier, TLineSource &source);
    std::string KeepRecord(const std::string &header, const std::string &identifier,
        const std::string &name, TLineSource &source);
    std::string ReadLinkRecord(const std::string &line, TLineSource &source);
    std::string KeepLinkRecord(const std::string &line, TLineSource &source);
    // A link line that names no primitive of the scheme: a kept one, or a fault of the file.
    void NoteMissingLink(const TPrimitive &prim, int index, std::string_view name);
    void Fault(const std::string &text);
    // After a file: sections and link records that are not there.
    void CheckCompleteness();
    // A file's name as the name rule sees it: a record without a name gets one (a fault: the
    // file then differs), a name the rule refuses stays as written and is noted.
    void CheckName(const TPrimitive &prim, const std::string &storedName);
    // After a file: names that several primitives bear.
    void CheckSharedNames();
    std::string ReadElemLinks(TElem &elem, TLineSource &source);
    std::string ReadWireLinks(TWire &wire, TLineSource &source);
    void Created(TSchemeObject &object);
    void Step(const TLineSource &source);

    // Whether a primitive created now could not take the name.
    bool NameTaken(std::string_view name) const;
    // The first element and wire of the name, elements or wires alike in a paste.
    FirstOfName Find(std::string_view name);
    // A paste searches its group in selection order, elements and wires alike.
    bool SearchesMixed() const { return mode_ == TReadMode::Paste; }
    TPrimitive *FindOwner(const std::string &name);
    // File mode: the primitive after the last link record's owner in the order they are
    // written, when every name is borne once; otherwise none.
    TPrimitive *NextOwnerInOrder();
    // Whether no two primitives bear one name (kept records aside); asked once the primitives
    // are read.
    bool NamesUnique();
    // Whether names are found in the collections' own tables rather than a reading's index.
    bool NamesFromCollections() { return mode_ == TReadMode::File && NamesUnique(); }
    TPrimitive *FindElemLink(const FirstOfName &firsts) const;
    TElem *FindElem(std::string_view name);
    // Links that named both a wire and an element, settled once every record is read.
    void NoteSharedName(const FirstOfName &firsts, TElem &elem, int pin, TPrimitive *link);
    void SettleSharedNames();

    TSchemeDocument &document_;
    TScheme &scheme_;
    UiHost &host_;
    TReadMode mode_;
    Point insertionPoint_;
    std::vector<TSchemeObject *> *collect_ = nullptr;
    std::function<void(size_t)> progress_;
    SchemeReadReport *report_ = nullptr;
    Section section_ = Section::None;
    bool sawPrimitives_ = false;
    bool sawLinks_ = false;
    // Where kept records go back: after the last object created, after the last link record.
    const TSchemeObject *lastCreated_ = nullptr;
    const TPrimitive *lastLinked_ = nullptr;
    // File mode: the primitives whose link record has been read.
    PointerSet<TPrimitive> linked_;
    // Names are looked up once per link line; the indexes are built when the links are read.
    std::unique_ptr<NameIndex> index_;
    std::optional<bool> namesUnique_;
    int nextOwner_ = 0;
    // Elements whose link record has been read, and pins linked to a wire that shares its name
    // with an element.
    std::unordered_set<const TPrimitive *> ownersRead_;
    struct SharedNamePin
    {
        TElem *elem;
        int pin;
        TElem *namesake;
    };
    std::vector<SharedNamePin> sharedNamePins_;
};

} // namespace velmora
