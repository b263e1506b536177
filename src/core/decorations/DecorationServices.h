#pragma once

#include "core/host/ImageProbe.h"
#include "core/host/TextMetrics.h"
#include "core/reports/ReportTable.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

class TKind;
class TPrimitives;

// Builds the summary of a kind over a collection with a column mask; none when the summary is
// refused (the builder has already told the user why).
using TableReporter = std::function<std::optional<TReportTable>(
    const TPrimitives &collection, const TKind &kind, const std::string &mask)>;

// What the decorations of one scheme need from the program around them: measuring text
// (inscriptions and tables size themselves), probing picture files and the folders a relative
// picture name is looked up in, the font new inscriptions, paragraphs and tables start with, and
// the summary builder of tables. Decorations keep a reference to it, so it must outlive them;
// the scheme window updates the scheme folder when its file changes.
struct TDecorationServices
{
    const TextMetrics &metrics;
    const ImageProbe &images;
    // The "InscrFont" setting; a decoration copies it when it is created.
    FontSpec inscriptionFont;
    // Folder of the scheme's file, searched first; empty while the scheme has no file.
    std::string schemeFolder;
    // Folder of the program, searched second.
    std::string programFolder;
    // Empty: the kind summary of the scheme itself. Tests put fixed summaries here.
    TableReporter reporter;
};

} // namespace velmora
