#pragma once

#include "host/ImageProbe.h"
#include "host/TextMetrics.h"
#include "reports/ReportTable.h"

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

// What decorations need from the program around them: measuring text (inscriptions and tables
// size themselves), probing picture files, the folder relative picture names fall back to, the
// font new inscriptions and paragraphs start with, and the summary builder of tables. The
// referenced objects outlive every decoration made with them.
struct TDecorationServices
{
    const TextMetrics &metrics;
    const ImageProbe &images;
    FontSpec inscriptionFont;
    std::string programFolder;
    TableReporter reporter;
};

} // namespace velmora
