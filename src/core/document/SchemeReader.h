#pragma once

#include "core/document/SchemeDocument.h"
#include "core/library/Geometry.h"
#include "core/model/LineSource.h"

#include <functional>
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
// reading goes on with the next line; whatever the bytes, it ends.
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
    std::string ReadLinkRecord(const std::string &line, TLineSource &source);
    std::string ReadElemLinks(TElem &elem, TLineSource &source);
    std::string ReadWireLinks(TWire &wire, TLineSource &source);
    void Created(TSchemeObject &object);
    void Step(const TLineSource &source);

    TPrimitive *FindOwner(const std::string &name);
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
    Section section_ = Section::None;
    // Names are looked up once per link line; the indexes are built when the links are read.
    std::unique_ptr<NameIndex> index_;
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
