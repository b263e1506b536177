#pragma once

namespace velmora {

// The kinds of an element's pins. Inputs come first; how many depends on the type: none for a
// source, two for a "Комбайн", one otherwise. The pins after the inputs are outputs, or transit
// pins of an assembly (its outputs to the cells).
enum class PinKind
{
    Input,
    Output,
    Transit,
};

} // namespace velmora
