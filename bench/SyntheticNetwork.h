#pragma once

namespace velmora {

class TScheme;

// The shape of a generated radial network.
struct TSyntheticShape
{
    enum class Form
    {
        // Every bus feeds `branching` branches; the last level ends in consumers.
        Balanced,
        // One branch after the other: the deepest feeding path a scheme of that size can have.
        Chain,
        // Assemblies nested one in the other: each assembly's one cell feeds, through a
        // cable, the next assembly, with no protective device on the way.
        NestedAssemblies,
    };
    Form form = Form::Balanced;
    // How many primitives (elements and wires) the network has at least.
    int primitives = 1000;
    int branching = 4;
};

// Fills an empty scheme with a 0.4 kV radial network built from the first kinds of its library
// with the types a network needs: a source, buses, protective devices (kinds carrying a
// protection setting), cables and consumers. Every branch is a protective device at its bus,
// a cable and a bus or, at the last level, a consumer. Returns whether the library has all
// those kinds.
bool BuildSyntheticNetwork(TScheme &scheme, const TSyntheticShape &shape);

} // namespace velmora
