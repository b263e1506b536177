#include "core/document/SchemeDocument.h"

#include <filesystem>

namespace velmora {

std::string NewSchemeFileName()
{
    return std::string("noname.") + kSchemeExtension;
}

TSchemeDocument::TSchemeDocument(
    UiHost &host, const TLibrary &library, TDecorationServices services, TDocumentEvents &events)
    : services_(std::move(services)), events_(&events), scheme_(host, library),
      fileName_(NewSchemeFileName())
{ }

void TSchemeDocument::SetFileName(const std::string &path)
{
    fileName_ = path;
    // Absolute, so that a scheme opened by a bare file name still finds its pictures beside it.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    services_.schemeFolder = (ec ? std::filesystem::path(path) : absolute).parent_path().string();
}

std::string TSchemeDocument::Caption() const
{
    return std::filesystem::path(fileName_).filename().string();
}

bool TSchemeDocument::IsNew() const
{
    return Caption() == NewSchemeFileName();
}

} // namespace velmora
