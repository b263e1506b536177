#pragma once

#include "core/editor/Controls.h"
#include "core/model/PointerMap.h"
#include "core/model/Scheme.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

// The scheme's objects by where their controls lie, so that a repaint or a mouse event finds
// the controls it reaches without walking the whole scheme. Each object's area (the union of
// its controls' areas) is kept in the cells of a uniform grid that it covers; the scheme tells
// the index of every object that comes, goes or changes, and the index brings the areas of
// those objects up to date when it is next asked. The controls it gives are exactly those that
// the whole list of the scheme's controls holds for the viewport, in the same stacking order;
// the extent of the objects' controls is kept as they change. Many objects at once (a scheme
// just read, a new mark font) are measured on a few threads, each with a measurer of its own
// from the look's (one thread where it gives none).
class TControlIndex final : private TSchemeWatcher, private TLabelSizer
{
public:
    explicit TControlIndex(TScheme &scheme);
    ~TControlIndex() override;
    TControlIndex(const TControlIndex &) = delete;
    TControlIndex &operator=(const TControlIndex &) = delete;

    // What SchemeControls gives for the look and the viewport; the labels keep their sizes
    // between calls.
    std::vector<TControl> Controls(const TFrame &frame, const TTarget &target,
        const TControlsLook &look, const Rect &viewport);
    // The farthest right and bottom edges of the objects' controls; {0, 0} for none.
    Point Extent(const TControlsLook &look);
    // Whether any object has a control.
    bool HasControls(const TControlsLook &look);
    // The elements with a control touching the area, in creation order: at least all those
    // whose picture touches it.
    std::vector<TElem *> ElemsNear(const TControlsLook &look, const Rect &area);

private:
    struct KeptLabel
    {
        std::string caption;
        TextSize size;
        bool measured = false;
    };
    struct Record
    {
        TSchemeObject *object = nullptr;
        // Creation order within its sort (elements, wires, decorations).
        std::uint64_t order = 0;
        int sort = 0;
        // Every control's area lies within it, however its edges are ordered.
        Rect area;
        // The farthest right and bottom edges of its controls.
        Point reach;
        bool hasArea = false;
        bool dirty = true;
        // The cells it is filed in: none, a range, or the list of large areas.
        bool filed = false;
        bool large = false;
        std::int64_t cellLeft = 0, cellTop = 0, cellRight = 0, cellBottom = 0;
        std::uint64_t seen = 0;
        std::vector<KeptLabel> labels;
    };
    using Id = std::uint32_t;
    // Records of elements, of wires and of decorations.
    using Sorted = std::array<std::vector<Id>, 3>;

    // TSchemeWatcher
    void ObjectAdded(TSchemeObject &object) override;
    void ObjectChanged(const TSchemeObject &object) override;
    void ObjectRemoved(const TSchemeObject &object) override;
    void OrderChanged() override;
    // TLabelSizer
    TextSize SizeOf(const TPrimitive &prim, int i, const MarkLabel &label) override;

    // Where an object's controls lie.
    struct Outline
    {
        // Every control's area lies within it, however its edges are ordered.
        Rect area;
        // The farthest right and bottom edges of its controls.
        Point reach;
        bool hasArea = false;
    };

    void Add(TSchemeObject &object, int sort);
    void Renumber();
    // Each object filed where the viewport looks, once, in creation order by sort; false when
    // the viewport covers so many cells that the whole list answers it better.
    bool Find(const Rect &viewport, Sorted &found);
    // Brings the areas of changed objects up to date for the look.
    void Refresh(const TControlsLook &look);
    // Measures the records, those of a whole scheme on a few threads at once.
    void Measure(const std::vector<Id> &ids);
    // The record's outline, its labels measured by `metrics`; it touches no other record.
    Outline OutlineOf(Record &record, const TextMetrics &metrics);
    // Files the record by its new outline and keeps the extent.
    void Settle(Id id, const Outline &outline);
    void File(Id id);
    // Whether the area lies in the cells the record is filed in.
    static bool InSameCells(const Record &record, const Rect &area);
    void Unfile(Id id);
    TextSize KeptSize(Record &record, const TPrimitive &prim, int i, const MarkLabel &label,
        const TextMetrics &metrics);
    template<typename Take>
    void ControlsOf(Record &record, const TextMetrics &metrics, const Take &take);

    TScheme &scheme_;
    std::vector<Record> records_;
    std::vector<Id> free_;
    PointerMap<TSchemeObject, Id> ids_;
    std::vector<Id> dirty_;
    // The objects reported changed since the last refresh, each as often as reported; once
    // they outnumber the objects, every object counts as changed instead.
    std::vector<const TSchemeObject *> changed_;
    bool allChanged_ = false;
    std::unordered_map<std::uint64_t, std::vector<Id>> cells_;
    std::vector<Id> large_;
    std::uint64_t nextOrder_ = 0;
    // The order of the objects changed since they were last numbered: undoing a deletion puts
    // each object back at its place, and they are numbered once when next asked.
    bool orderStale_ = false;
    std::uint64_t query_ = 0;
    size_t withArea_ = 0;
    Point extent_;
    // The extent may have shrunk: an area on its edge moved in or went.
    bool extentStale_ = false;
    // The look the areas were measured with.
    int wireWidth_ = 0;
    FontSpec markFont_;
    const TextMetrics *metrics_ = nullptr;
};

} // namespace velmora
