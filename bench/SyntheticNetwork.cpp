#include "SyntheticNetwork.h"

#include "core/model/Scheme.h"

#include <deque>
#include <map>
#include <string>

namespace velmora {

namespace {

constexpr int kStepX = 80;
constexpr int kStepY = 120;

const TKind *FirstKind(const TLibrary &library, int typeCode, int carrying = 0)
{
    for (const auto &kind : library.Kinds()) {
        if (kind->TypeCode() == typeCode && (carrying == 0 || kind->SlotOfParam(carrying) >= 1)) {
            return kind.get();
        }
    }
    return nullptr;
}

class TNetworkBuilder
{
public:
    explicit TNetworkBuilder(TScheme &scheme) : scheme_(scheme) { }

    bool FindKinds()
    {
        const TLibrary &library = scheme_.Library();
        source_ = FirstKind(library, kTypeSource, 24);
        bus_ = FirstKind(library, kTypeBus);
        device_ = FirstKind(library, kTypeSimple, 29);
        cable_ = FirstKind(library, kTypeCable, 33);
        consumer_ = FirstKind(library, kTypeConsumer, 30);
        assembly_ = FirstKind(library, kTypeAssembly);
        cell_ = library.KindOfId("РУ");
        return source_ && bus_ && device_ && cable_ && consumer_;
    }

    bool HasAssemblyKinds() const { return assembly_ != nullptr && cell_ != nullptr; }

    // An assembly fed through a cable from `from`, with one cell; returns the cell.
    TElem &AssemblyCell(TElem &from, int level)
    {
        TElem &assembly = Element(*assembly_, {0, level * kStepY});
        Cable(from, assembly);
        TElem &cell = Element(*cell_, {0, level * kStepY + kStepY / 2});
        assembly.SetPinLink(assembly.AddPin({10, 20}), &cell);
        cell.SetPinLink(1, &assembly);
        return cell;
    }

    int Count() const { return count_; }

    TElem &Source()
    {
        TElem &source = Element(*source_, {0, 0});
        Set(source, 24, "400");
        Set(source, 25, "100");
        return source;
    }

    // A protective device at an output of `from`, a cable below it and a bus or a consumer
    // at the cable's end, placed at column x of the given level.
    TElem &Branch(TElem &from, int level, int x, bool toConsumer)
    {
        const Point at {x * kStepX, level * kStepY};
        TElem &device = Element(*device_, {at.x, at.y - kStepY / 2});
        Link(from, device);
        Set(device, 29, "100");
        TElem &node = toConsumer ? Consumer(at) : Element(*bus_, at);
        Cable(device, node);
        return node;
    }

    // A 30 m cable of 50 mm² from a new output of `from` to the input of `to`.
    void Cable(TElem &from, TElem &to)
    {
        TWire &cable = *scheme_.Wires().AddWire(cable_, from.PinAbsPos(1));
        Named(cable);
        from.SetPinLink(from.AddPin({10, 40}), &cable);
        cable.SetStartElem(&from);
        to.SetPinLink(1, &cable);
        cable.SetEndElem(&to);
        Set(cable, 33, "50");
        Set(cable, 32, "30");
    }

    TElem &Consumer(Point at)
    {
        TElem &consumer = Element(*consumer_, at);
        Set(consumer, 30, "10");
        Set(consumer, 31, "0.85");
        return consumer;
    }

    void Link(TElem &from, TElem &to)
    {
        from.SetPinLink(from.AddPin({10, 40}), &to);
        to.SetPinLink(1, &from);
    }

    // The final names: the kind's identifier and a number counting from 1 per kind and
    // collection, as if each primitive had been placed by hand.
    void GiveNames()
    {
        for (TPrimitives *items : {static_cast<TPrimitives *>(&scheme_.Elems()),
                 static_cast<TPrimitives *>(&scheme_.Wires())}) {
            std::map<const TKind *, int> numbers;
            for (const auto &prim : items->Items()) {
                std::string name = prim->Kind().Id();
                name += std::to_string(++numbers[&prim->Kind()]);
                prim->ForceName(name);
            }
        }
    }

private:
    TElem &Element(const TKind &kind, Point at)
    {
        TElem &elem = *scheme_.Elems().AddElem(&kind, at);
        Named(elem);
        for (int i = 0; i < elem.InputCount(); ++i) {
            elem.AddPin({10, 0});
        }
        return elem;
    }

    // Creating a primitive looks for the first free generated name by scanning the whole
    // collection for every candidate; a temporary name of another form keeps that scan to one
    // candidate, and GiveNames sets the real names at the end.
    void Named(TPrimitive &prim)
    {
        std::string name = "~";
        name += std::to_string(++count_);
        prim.ForceName(name);
    }

    static void Set(TPrimitive &prim, int position, const std::string &value)
    {
        const int slot = prim.Kind().SlotOfParam(position);
        if (slot >= 1) {
            prim.SetParam(slot, value);
        }
    }

    TScheme &scheme_;
    const TKind *source_ = nullptr;
    const TKind *bus_ = nullptr;
    const TKind *device_ = nullptr;
    const TKind *cable_ = nullptr;
    const TKind *consumer_ = nullptr;
    const TKind *assembly_ = nullptr;
    const TKind *cell_ = nullptr;
    int count_ = 0;
};

// The number of levels of a full tree of branches that holds at least `primitives`.
int LevelsFor(const TSyntheticShape &shape)
{
    long long total = 2;
    long long width = 1;
    int levels = 0;
    while (total < shape.primitives) {
        width *= shape.branching;
        total += 3 * width;
        ++levels;
    }
    return std::max(levels, 1);
}

void BuildBalanced(TNetworkBuilder &builder, const TSyntheticShape &shape)
{
    const int levels = LevelsFor(shape);
    struct Open
    {
        TElem *bus;
        int level;
    };
    TElem &source = builder.Source();
    std::deque<Open> open {{&source, 0}};
    std::map<int, int> columns;
    while (!open.empty() && builder.Count() < shape.primitives) {
        const Open at = open.front();
        open.pop_front();
        for (int i = 0; i < shape.branching && builder.Count() < shape.primitives; ++i) {
            const int level = at.level + 1;
            const bool last = level == levels;
            TElem &node = builder.Branch(*at.bus, level, columns[level]++, last);
            if (!last) {
                open.push_back({&node, level});
            }
        }
    }
}

void BuildChain(TNetworkBuilder &builder, const TSyntheticShape &shape)
{
    TElem *bus = &builder.Source();
    int level = 0;
    while (builder.Count() < shape.primitives) {
        ++level;
        bus = &builder.Branch(*bus, level, 0, false);
        TElem &consumer = builder.Consumer({kStepX, level * kStepY});
        builder.Link(*bus, consumer);
    }
}

void BuildNestedAssemblies(TNetworkBuilder &builder, const TSyntheticShape &shape)
{
    TElem *feeder = &builder.Source();
    for (int level = 1; builder.Count() < shape.primitives; ++level) {
        feeder = &builder.AssemblyCell(*feeder, level);
    }
}

} // namespace

bool BuildSyntheticNetwork(TScheme &scheme, const TSyntheticShape &shape)
{
    TNetworkBuilder builder(scheme);
    if (!builder.FindKinds()) {
        return false;
    }
    if (shape.form == TSyntheticShape::Form::Chain) {
        BuildChain(builder, shape);
    } else if (shape.form == TSyntheticShape::Form::NestedAssemblies) {
        if (!builder.HasAssemblyKinds()) {
            return false;
        }
        BuildNestedAssemblies(builder, shape);
    } else {
        BuildBalanced(builder, shape);
    }
    builder.GiveNames();
    return true;
}

} // namespace velmora
