#pragma once

#include "core/model/LineSource.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace velmora {

// Line helpers shared by the decoration blocks.

// Takes one line of a block; false when the line does not belong to the block, which ends it
// with that line handed back to the caller.
using LineField = std::function<bool(const std::string &line)>;

struct FieldsRead
{
    bool complete = true; // every field took its line
    std::string stopLine; // otherwise: the refused line, or empty when the source ended
};

// Hands one line to each field in order; stops at the end of the source or at a refused line.
FieldsRead ReadFieldLines(TLineSource &source, std::initializer_list<LineField> fields);

// The look-ahead line for the caller once the fields are read: the next line after a complete
// block (empty at the end of the source), otherwise the line that stopped it.
std::string LookAheadAfter(const FieldsRead &read, TLineSource &source);

// A field that always takes its line.
template<class Apply>
LineField Field(Apply apply)
{
    return [apply](const std::string &line) {
        apply(line);
        return true;
    };
}

// A line that carries one byte: the code of its first character in the file's code page, 0 for
// an empty line.
int ByteOfLine(const std::string &line);
// The line of a flag or switch byte.
std::string ByteLine(int code);

// A font style (bits 1 bold, 2 italic, 4 underline, 8 strike-out) as a one-byte line. Styles 10
// and 13 would end the line, so they are written with bit 16 set; StyleOfLine uses only the low
// four bits.
std::string StyleLine(int style);
int StyleOfLine(const std::string &line);

} // namespace velmora
