#include "core/editor/ControlIndex.h"

#include "core/editor/ObjectControls.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace velmora {

namespace {

// Cells of 256 pixels hold a few dozen controls of a dense drawing; a window of 1600 x 1000
// pixels looks into about 40 of them.
constexpr std::int64_t kCellSize = 256;
// An area over more cells than this (a frame around the drawing, a long wire) is kept in a
// short list that every search looks through.
constexpr std::int64_t kMaxCellsPerArea = 64;
// A viewport over more cells than this is answered from the whole list.
constexpr std::int64_t kMaxCellsPerSearch = 4096;
// Measuring the labels of a scheme just read is most of the cost of showing it: a thread more
// for every this many records, handed out in runs of kRecordsPerRun. Beyond eight threads the
// filing, which stays on one thread, is what is left: more do not show it any sooner.
constexpr size_t kRecordsPerThread = 2048;
constexpr size_t kRecordsPerRun = 256;
constexpr unsigned kMaxThreads = 8;

enum Sort
{
    kElems,
    kWires,
    kDecorations,
};

std::int64_t CellOf(std::int32_t coordinate)
{
    const std::int64_t c = coordinate;
    return (c >= 0 ? c : c - (kCellSize - 1)) / kCellSize;
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32
        | static_cast<std::uint32_t>(y);
}

struct CellRange
{
    std::int64_t left, top, right, bottom;

    // The cells under an area or a viewport, its edges taken in either order.
    explicit CellRange(const Rect &r)
        : left(CellOf(std::min(r.left, r.right))), top(CellOf(std::min(r.top, r.bottom))),
          right(CellOf(std::max(r.left, r.right))), bottom(CellOf(std::max(r.top, r.bottom)))
    { }
    std::int64_t Count() const { return (right - left + 1) * (bottom - top + 1); }
    template<typename Visit>
    void ForEach(const Visit &visit) const
    {
        for (std::int64_t x = left; x <= right; ++x) {
            for (std::int64_t y = top; y <= bottom; ++y) {
                visit(CellKey(x, y));
            }
        }
    }
};

Rect Union(const Rect &a, const Rect &b)
{
    return {std::min({a.left, b.left, b.right}), std::min({a.top, b.top, b.bottom}),
        std::max({a.right, b.left, b.right}), std::max({a.bottom, b.top, b.bottom})};
}

} // namespace

TControlIndex::TControlIndex(TScheme &scheme) : scheme_(scheme)
{
    for (const auto &prim : scheme.Elems().Items()) {
        Add(*prim, kElems);
    }
    for (const auto &prim : scheme.Wires().Items()) {
        Add(*prim, kWires);
    }
    for (const auto &decoration : scheme.Decorations()) {
        Add(*decoration, kDecorations);
    }
    scheme_.Watch(this);
}

TControlIndex::~TControlIndex()
{
    scheme_.StopWatching(this);
}

void TControlIndex::Add(TSchemeObject &object, int sort)
{
    Id id = static_cast<Id>(records_.size());
    if (free_.empty()) {
        records_.emplace_back();
    } else {
        id = free_.back();
        free_.pop_back();
    }
    Record &record = records_[id];
    record = Record {};
    record.object = &object;
    record.sort = sort;
    record.order = nextOrder_++;
    ids_.Insert(&object, id);
    dirty_.push_back(id);
}

void TControlIndex::ObjectAdded(TSchemeObject &object)
{
    Add(object,
        object.AsElem() != nullptr       ? kElems
            : object.AsWire() != nullptr ? kWires
                                         : kDecorations);
}

void TControlIndex::ObjectChanged(const TSchemeObject &object)
{
    // Only noted: a command that changes everything (select all, a move of everything) reports
    // every object, often more than once, and finding each record now would cost more than the
    // command itself. The object is only compared when it is looked up, so it may be gone by
    // then.
    if (allChanged_) {
        return;
    }
    changed_.push_back(&object);
    if (changed_.size() > ids_.Size()) {
        // More reports than objects: measuring them all costs no more than finding each.
        allChanged_ = true;
        changed_.clear();
    }
}

void TControlIndex::ObjectRemoved(const TSchemeObject &object)
{
    const Id *found = ids_.Find(&object);
    if (found == nullptr) {
        return;
    }
    const Id id = *found;
    ids_.Erase(&object);
    Unfile(id);
    Record &record = records_[id];
    if (record.hasArea) {
        --withArea_;
        extentStale_ = extentStale_ || record.reach.x == extent_.x || record.reach.y == extent_.y;
    }
    record = Record {};
    free_.push_back(id);
}

void TControlIndex::OrderChanged()
{
    orderStale_ = true;
}

void TControlIndex::Renumber()
{
    const auto renumber = [&](const TSchemeObject &object) {
        if (const Id *found = ids_.Find(&object)) {
            records_[*found].order = nextOrder_++;
        }
    };
    for (const auto &prim : scheme_.Elems().Items()) {
        renumber(*prim);
    }
    for (const auto &prim : scheme_.Wires().Items()) {
        renumber(*prim);
    }
    for (const auto &decoration : scheme_.Decorations()) {
        renumber(*decoration);
    }
}

TextSize TControlIndex::KeptSize(Record &record, const TPrimitive &prim, int i,
    const MarkLabel &label, const TextMetrics &metrics)
{
    if (record.labels.size() < static_cast<size_t>(i)) {
        // Room for all of the primitive's labels at once: they are measured one after another.
        record.labels.resize(static_cast<size_t>(std::max(i, prim.LabelCount())));
    }
    KeptLabel &kept = record.labels[static_cast<size_t>(i - 1)];
    if (!kept.measured || kept.caption != label.caption) {
        kept.caption = label.caption;
        kept.size = metrics.Measure(markFont_, label.caption);
        kept.measured = true;
    }
    return kept.size;
}

TextSize TControlIndex::SizeOf(const TPrimitive &prim, int i, const MarkLabel &label)
{
    const Id *found = ids_.Find(&prim);
    if (found == nullptr) {
        return metrics_->Measure(markFont_, label.caption);
    }
    return KeptSize(records_[*found], prim, i, label, *metrics_);
}

template<typename Take>
void TControlIndex::ControlsOf(Record &record, const TextMetrics &metrics, const Take &take)
{
    const auto sizeOf = [&](const TPrimitive &prim, int i, const MarkLabel &label) {
        return KeptSize(record, prim, i, label, metrics);
    };
    switch (record.sort) {
    case kElems:
        ElemControls(*record.object->AsElem(), sizeOf, take);
        break;
    case kWires:
        WireControls(*record.object->AsWire(), wireWidth_, sizeOf, take);
        break;
    default:
        take(DecorationControl(*record.object->AsDecoration()), TControlLayer::Decorations);
        break;
    }
}

void TControlIndex::Refresh(const TControlsLook &look)
{
    if (orderStale_) {
        Renumber();
        orderStale_ = false;
    }
    if (look.wireWidth != wireWidth_ || !(look.markFont == markFont_) || look.metrics != metrics_) {
        wireWidth_ = look.wireWidth;
        markFont_ = look.markFont;
        metrics_ = look.metrics;
        for (Record &record : records_) {
            record.labels.clear();
        }
        allChanged_ = true;
    }
    if (allChanged_) {
        std::vector<Id> all;
        all.reserve(ids_.Size());
        for (Id id = 0; id < records_.size(); ++id) {
            records_[id].dirty = records_[id].object != nullptr;
            if (records_[id].dirty) {
                all.push_back(id);
            }
        }
        dirty_.clear();
        Measure(all);
        allChanged_ = false;
        changed_.clear();
        return;
    }
    for (const TSchemeObject *object : changed_) {
        const Id *found = ids_.Find(object);
        if (found != nullptr && !records_[*found].dirty) {
            records_[*found].dirty = true;
            dirty_.push_back(*found);
        }
    }
    changed_.clear();
    // An object reported twice is measured once: the first time clears its mark.
    std::vector<Id> due;
    due.reserve(dirty_.size());
    for (const Id id : dirty_) {
        if (records_[id].object != nullptr && records_[id].dirty) {
            records_[id].dirty = false;
            due.push_back(id);
        }
    }
    dirty_.clear();
    Measure(due);
}

void TControlIndex::Measure(const std::vector<Id> &ids)
{
    // The records are outlined in runs, as elements have more labels than wires: each thread
    // takes the next run when it is done with its last. This thread files the runs in their
    // order as they are done, and outlines a run itself while the next one to file is not.
    const size_t runs = (ids.size() + kRecordsPerRun - 1) / kRecordsPerRun;
    std::vector<Outline> outlines(ids.size());
    std::vector<std::atomic<bool>> done(runs);
    std::atomic<size_t> next = 0;
    const auto outlineNext = [&](const TextMetrics &metrics) {
        const size_t run = next.fetch_add(1);
        if (run >= runs) {
            return false;
        }
        const size_t to = std::min((run + 1) * kRecordsPerRun, ids.size());
        for (size_t k = run * kRecordsPerRun; k < to; ++k) {
            outlines[k] = OutlineOf(records_[ids[k]], metrics);
        }
        done[run].store(true, std::memory_order_release);
        done[run].notify_one();
        return true;
    };
    const size_t wanted = std::min<size_t>({ids.size() / kRecordsPerThread,
        std::max(1u, std::thread::hardware_concurrency()), kMaxThreads});
    // Each helper measures with a measurer of its own, which it also clears away, and touches
    // only the records of its runs; the cells and the extent are kept by this thread alone.
    std::vector<std::jthread> helpers;
    for (size_t n = 1; n < wanted; ++n) {
        std::unique_ptr<TextMetrics> measurer = metrics_->ForAnotherThread();
        if (!measurer) {
            break;
        }
        helpers.emplace_back([&outlineNext, own = std::move(measurer)]() mutable {
            while (outlineNext(*own)) { }
            own.reset();
        });
    }
    for (size_t run = 0; run < runs; ++run) {
        while (!done[run].load(std::memory_order_acquire)) {
            if (!outlineNext(*metrics_)) {
                done[run].wait(false, std::memory_order_acquire);
            }
        }
        const size_t to = std::min((run + 1) * kRecordsPerRun, ids.size());
        for (size_t k = run * kRecordsPerRun; k < to; ++k) {
            Settle(ids[k], outlines[k]);
        }
    }
}

TControlIndex::Outline TControlIndex::OutlineOf(Record &record, const TextMetrics &metrics)
{
    Outline outline;
    ControlsOf(record, metrics, [&](const TControl &control, TControlLayer) {
        const Rect &r = control.rect;
        outline.area = outline.hasArea ? Union(outline.area, r) : Union(r, r);
        outline.reach = outline.hasArea
            ? Point {std::max(outline.reach.x, r.right), std::max(outline.reach.y, r.bottom)}
            : Point {r.right, r.bottom};
        outline.hasArea = true;
    });
    return outline;
}

void TControlIndex::Settle(Id id, const Outline &outline)
{
    Record &record = records_[id];
    const bool had = record.hasArea;
    const Point oldReach = record.reach;
    const Rect &area = outline.area;
    const Point &reach = outline.reach;
    const bool hasArea = outline.hasArea;
    // Most changes (a move by a few pixels, a selection) leave an object in the same cells.
    const bool refile = !(hasArea && record.filed && InSameCells(record, area));
    if (refile) {
        Unfile(id);
    }
    record.area = area;
    record.reach = reach;
    record.hasArea = hasArea;
    record.dirty = false;
    if (had) {
        // An area on the edge of the extent that moved in may leave the extent smaller.
        extentStale_ = extentStale_
            || (oldReach.x == extent_.x && (!hasArea || reach.x < oldReach.x))
            || (oldReach.y == extent_.y && (!hasArea || reach.y < oldReach.y));
        --withArea_;
    }
    if (hasArea) {
        ++withArea_;
        extent_ = {std::max(extent_.x, reach.x), std::max(extent_.y, reach.y)};
        if (refile) {
            File(id);
        }
    }
}

bool TControlIndex::InSameCells(const Record &record, const Rect &area)
{
    const CellRange cells(area);
    const bool large = cells.Count() > kMaxCellsPerArea;
    if (large != record.large) {
        return false;
    }
    return large
        || (cells.left == record.cellLeft && cells.top == record.cellTop
            && cells.right == record.cellRight && cells.bottom == record.cellBottom);
}

void TControlIndex::File(Id id)
{
    Record &record = records_[id];
    const CellRange cells(record.area);
    record.filed = true;
    record.large = cells.Count() > kMaxCellsPerArea;
    if (record.large) {
        large_.push_back(id);
        return;
    }
    record.cellLeft = cells.left;
    record.cellTop = cells.top;
    record.cellRight = cells.right;
    record.cellBottom = cells.bottom;
    cells.ForEach([&](std::uint64_t key) { cells_[key].push_back(id); });
}

void TControlIndex::Unfile(Id id)
{
    Record &record = records_[id];
    if (!record.filed) {
        return;
    }
    record.filed = false;
    const auto drop = [id](std::vector<Id> &ids) {
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (found != ids.end()) {
            *found = ids.back();
            ids.pop_back();
        }
    };
    if (record.large) {
        drop(large_);
        return;
    }
    for (std::int64_t x = record.cellLeft; x <= record.cellRight; ++x) {
        for (std::int64_t y = record.cellTop; y <= record.cellBottom; ++y) {
            const auto cell = cells_.find(CellKey(x, y));
            if (cell == cells_.end()) {
                continue;
            }
            drop(cell->second);
            if (cell->second.empty()) {
                cells_.erase(cell);
            }
        }
    }
}

std::vector<TControl> TControlIndex::Controls(
    const TFrame &frame, const TTarget &target, const TControlsLook &look, const Rect &viewport)
{
    Refresh(look);
    Sorted found;
    if (!Find(viewport, found)) {
        TControlsLook kept = look;
        kept.labelSizes = this;
        return SchemeControls(scheme_, frame, target, kept, viewport);
    }
    TLayeredControls layered(frame, target, viewport);
    const auto take
        = [&](const TControl &control, TControlLayer layer) { layered.Add(control, layer); };
    for (const std::vector<Id> &ids : found) {
        for (const Id id : ids) {
            ControlsOf(records_[id], *metrics_, take);
        }
    }
    return std::move(layered).Take();
}

bool TControlIndex::Find(const Rect &viewport, Sorted &found)
{
    const CellRange cells(viewport);
    if (cells.Count() > kMaxCellsPerSearch) {
        return false;
    }
    ++query_;
    const auto offer = [&](Id id) {
        Record &record = records_[id];
        if (record.seen != query_) {
            record.seen = query_;
            found[static_cast<size_t>(record.sort)].push_back(id);
        }
    };
    cells.ForEach([&](std::uint64_t key) {
        if (const auto cell = cells_.find(key); cell != cells_.end()) {
            std::for_each(cell->second.begin(), cell->second.end(), offer);
        }
    });
    std::for_each(large_.begin(), large_.end(), offer);
    for (std::vector<Id> &ids : found) {
        std::sort(ids.begin(), ids.end(),
            [&](Id a, Id b) { return records_[a].order < records_[b].order; });
    }
    return true;
}

std::vector<TElem *> TControlIndex::ElemsNear(const TControlsLook &look, const Rect &area)
{
    Refresh(look);
    std::vector<TElem *> elems;
    Sorted found;
    if (!Find(area, found)) {
        for (const auto &prim : scheme_.Elems().Items()) {
            elems.push_back(prim->AsElem());
        }
        return elems;
    }
    for (const Id id : found[kElems]) {
        elems.push_back(records_[id].object->AsElem());
    }
    return elems;
}

Point TControlIndex::Extent(const TControlsLook &look)
{
    Refresh(look);
    if (extentStale_) {
        extent_ = {};
        for (const Record &record : records_) {
            if (record.object != nullptr && record.hasArea) {
                extent_
                    = {std::max(extent_.x, record.reach.x), std::max(extent_.y, record.reach.y)};
            }
        }
        extentStale_ = false;
    }
    return extent_;
}

bool TControlIndex::HasControls(const TControlsLook &look)
{
    Refresh(look);
    return withArea_ > 0;
}

} // namespace velmora
