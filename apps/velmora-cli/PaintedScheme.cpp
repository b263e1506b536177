/*
 * Opens the document against the session first, then builds the editor over both; a failed open
 * returns before any editor exists.
 */
#include "PaintedScheme.h"

namespace velmora::cli {

bool PaintedScheme::Open(
    const CommonOptions &options, const std::string &path, CliHost &host, std::ostream &err)
{
    document_ = OpenCliScheme(options, session_, path, host, err);
    if (!document_)
        return false;
    editor_ = std::make_unique<TSchemeEditor>(
        *document_, session_.settings, editorHost_, session_.Metrics());
    return true;
}

} // namespace velmora::cli
