#include "core/document/SyntheticDrawing.h"

#include "core/model/Elem.h"
#include "core/model/Wire.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace velmora {

namespace {

constexpr int kColumnWidth = 200;
constexpr int kMargin = 40;
// Room for the tallest picture of a row with its labels beside it.
constexpr int kRowHeight = 80;
// Each feeder of a bus turns towards its column on its own height, this far below the last.
constexpr int kRunSpacing = 4;

// One element of the tree: what it is and where its feeders go. The tree may be as deep as
// it has elements (a chain), so it is walked with explicit stacks, never by recursion.
struct Node
{
    const TKind *kind = nullptr;
    int level = 0;
    std::vector<Node *> children;
    TElem *elem = nullptr;
    int column = 0;
};

class Builder
{
public:
    Builder(TScheme &scheme, const TDrawingShape &shape) : scheme_(scheme), shape_(shape) { }

    void Build()
    {
        const TKind *source = Kind("С");
        const TKind *trans = Kind("T");
        bus_ = Kind("Ш");
        breaker_ = Kind("QF");
        cable_ = Kind("К");
        jumper_ = Kind("П");
        loads_ = {Kind("M"), Kind("Н"), Kind("EL")};
        loads_.erase(std::remove(loads_.begin(), loads_.end(), nullptr), loads_.end());
        if (source == nullptr || bus_ == nullptr || breaker_ == nullptr || cable_ == nullptr
            || loads_.empty()) {
            return;
        }
        // Source, transformer and bus, then per feeder a breaker and what it feeds.
        const int budget = std::max(shape_.elements - 3, 2);
        int depth = shape_.depth;
        int fanOut = 8;
        if (shape_.chain) {
            depth = (budget + 1) / 2;
        } else if (depth <= 0) {
            depth = 1;
            while (Capacity(fanOut, depth) < budget)
                ++depth;
        }
        fanOut = shape_.chain ? 1 : 2;
        while (Capacity(fanOut, depth) < budget)
            ++fanOut;

        Node &root = nodes_.emplace_back(Node {source, 0, {}, nullptr, 0});
        Node *top = &root;
        if (trans != nullptr)
            top = Add(*top, trans);
        Node *mainBus = Add(*top, bus_);
        remaining_ = budget;
        Grow({mainBus}, depth, fanOut);
        AssignColumns(root);
        LevelTops();
        Place(root);
        Connect(root);
    }

private:
    // Elements below the main bus when every bus has fanOut feeders over depth levels.
    static double Capacity(int fanOut, int depth)
    {
        double buses = 1;
        double total = 0;
        for (int level = 1; level <= depth; ++level) {
            total += buses * fanOut * 2;
            buses *= fanOut;
        }
        return total;
    }

    const TKind *Kind(const char *id) const { return scheme_.Library().KindOfId(id); }

    Node *Add(Node &parent, const TKind *kind)
    {
        Node *child = &nodes_.emplace_back(Node {kind, parent.level + 1, {}, nullptr, 0});
        parent.children.push_back(child);
        return child;
    }

    // Breadth first, so that a budget that runs out leaves a balanced tree.
    void Grow(std::vector<Node *> buses, int depth, int fanOut)
    {
        for (int level = 1; level <= depth && remaining_ >= 2; ++level) {
            std::vector<Node *> next;
            for (Node *bus : buses) {
                for (int f = 0; f < fanOut && remaining_ >= 2; ++f) {
                    Node *breaker = Add(*bus, breaker_);
                    const bool last = level == depth;
                    const TKind *kind = last ? loads_[counter_++ % loads_.size()] : bus_;
                    Node *child = Add(*breaker, kind);
                    remaining_ -= 2;
                    if (!last)
                        next.push_back(child);
                }
            }
            buses = std::move(next);
        }
    }

    // One column per leaf, left to right; a node stands over its first child.
    static void AssignColumns(Node &root)
    {
        int column = 0;
        std::vector<std::pair<Node *, size_t>> stack {{&root, 0}};
        while (!stack.empty()) {
            auto &[node, next] = stack.back();
            if (next < node->children.size()) {
                Node *child = node->children[next++];
                stack.emplace_back(child, 0);
                continue;
            }
            node->column = node->children.empty() ? column++ : node->children.front()->column;
            stack.pop_back();
        }
    }

    // Each row is as far below the one above as the feeders of the widest bus there need.
    void LevelTops()
    {
        std::vector<int> runs;
        for (const Node &node : nodes_) {
            if (static_cast<int>(runs.size()) <= node.level)
                runs.resize(static_cast<size_t>(node.level) + 1, 1);
            runs[static_cast<size_t>(node.level)] = std::max(
                runs[static_cast<size_t>(node.level)], static_cast<int>(node.children.size()));
        }
        tops_.assign(runs.size() + 1, kMargin);
        for (size_t level = 1; level < tops_.size(); ++level)
            tops_[level] = tops_[level - 1] + kRowHeight + kRunSpacing * runs[level - 1];
    }

    // Parents before their children, in the order of the feeders.
    void Place(Node &root)
    {
        std::vector<Node *> stack {&root};
        while (!stack.empty()) {
            Node &node = *stack.back();
            stack.pop_back();
            node.elem = scheme_.Elems().AddElem(node.kind,
                {kMargin + node.column * kColumnWidth, tops_[static_cast<size_t>(node.level)]});
            if (node.elem->InputCount() > 0)
                node.elem->AddPin({InputX(node), 0});
            Values(node);
            for (int i = 1; i <= node.elem->LabelCount(); ++i)
                node.elem->SetMarkStates(i, true, true, false);
            stack.insert(stack.end(), node.children.rbegin(), node.children.rend());
        }
    }

    static int InputX(const Node &node)
    {
        const Rect bounds = static_cast<const TElemKind &>(*node.kind).PictureBounds();
        return node.kind->TypeCode() == kTypeBus ? 2 : (bounds.left + bounds.right) / 2;
    }

    void Set(TPrimitive &prim, const char *id, const std::string &text)
    {
        const int slot = prim.Kind().SlotOfParam(prim.Kind().Catalogue().IndexOfId(id));
        if (slot > 0)
            prim.SetParam(slot, text);
    }

    // Values of a 10/0.4 kV substation with 0.4 kV feeders.
    void Values(Node &node)
    {
        TElem &e = *node.elem;
        switch (e.TypeCode()) {
        case kTypeTransformer:
            Set(e, "МАРКА", "ТМГ-630/10");
            Set(e, "Sном", "630");
            Set(e, "K", "25");
            Set(e, "R", "0.0031");
            Set(e, "X", "0.0136");
            Set(e, "uк", "5.5");
            break;
        case kTypeConsumer:
            Set(e, "P", std::to_string(2 + (counter_ * 7) % 30));
            Set(e, "Кз", "0.8");
            ++counter_;
            break;
        default:
            if (node.kind == breaker_) {
                Set(e, "ТИП", "ВА57-35");
                Set(e, "Iном", "250");
                Set(e, "Iуст", "160");
            }
            break;
        }
    }

    // Each feeder's wire, then everything below it, feeder by feeder.
    void Connect(Node &root)
    {
        std::vector<std::pair<Node *, size_t>> stack {{&root, 0}};
        while (!stack.empty()) {
            auto &[node, next] = stack.back();
            if (next == node->children.size()) {
                stack.pop_back();
                continue;
            }
            const int j = static_cast<int>(next++);
            Node &child = *node->children[static_cast<size_t>(j)];
            Wire(*node, child, j, static_cast<int>(node->children.size()));
            stack.emplace_back(&child, 0);
        }
    }

    // A wire from output j of the parent: down to its own height, across to the child's
    // column, down to the child's input.
    void Wire(Node &parent, Node &child, int j, int count)
    {
        TElem &from = *parent.elem;
        TElem &to = *child.elem;
        const Rect bounds = static_cast<const TElemKind &>(*parent.kind).PictureBounds();
        int pinX = InputX(parent);
        if (parent.kind->TypeCode() == kTypeBus)
            pinX = count > 1 ? 4 + (bounds.right - 8) * j / (count - 1) : bounds.right / 2;
        const Point start {from.Pos().x + pinX, from.Pos().y + bounds.bottom};
        const Point end = to.PinAbsPos(1);
        const int pin = from.AddPin({pinX, bounds.bottom});
        // Busbar connections are jumpers; lines between buildings are cables.
        const bool feeder = child.kind == breaker_ || parent.kind->TypeCode() == kTypeTransformer;
        TWire *wire
            = scheme_.Wires().AddWire(feeder && jumper_ != nullptr ? jumper_ : cable_, start);
        const int turn = start.y + 10 + kRunSpacing * j;
        wire->InsertSegment(0);
        if (end.x == start.x) {
            wire->MoveEnd(1, end);
        } else {
            wire->MoveEnd(1, {start.x, turn});
            wire->InsertSegment(1);
            wire->MoveEnd(2, {end.x, turn});
            wire->InsertSegment(2);
            wire->MoveEnd(3, end);
        }
        wire->SetStartElem(&from);
        wire->SetEndElem(&to);
        from.SetPinLink(pin, wire);
        to.SetPinLink(1, wire);
        if (wire->Kind().Id() == "К") {
            Set(*wire, "МАРКА", "АВБбШв 4х50");
            Set(*wire, "F", "50");
            Set(*wire, "L", std::to_string(20 + (counter_ * 13) % 100));
            ++counter_;
        }
        for (int i = 1; i <= wire->LabelCount(); ++i) {
            wire->SetMarkStates(i, true, true, false);
            // Cable labels sit beside the last run, clear of the pictures.
            wire->Label(i).pos = {end.x + 6, turn + 2 + 12 * (i - 1)};
        }
    }

    TScheme &scheme_;
    TDrawingShape shape_;
    const TKind *bus_ = nullptr;
    const TKind *breaker_ = nullptr;
    const TKind *cable_ = nullptr;
    const TKind *jumper_ = nullptr;
    std::vector<const TKind *> loads_;
    std::deque<Node> nodes_;
    std::vector<int> tops_;
    int remaining_ = 0;
    size_t counter_ = 0;
};

} // namespace

void BuildSyntheticDrawing(TScheme &scheme, const TDrawingShape &shape)
{
    Builder(scheme, shape).Build();
}

} // namespace velmora
