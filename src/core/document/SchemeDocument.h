#pragma once

#include "core/decorations/DecorationServices.h"
#include "core/document/DocumentEvents.h"
#include "core/document/ReadReport.h"
#include "core/model/Scheme.h"

#include <string>

namespace velmora {

// Scheme files carry this extension; a scheme that was never saved is called "noname.vlm".
inline constexpr const char *kSchemeExtension = "vlm";
std::string NewSchemeFileName();

// One open scheme with its file: the scheme itself, the path it was last saved to or read
// from, and whether it has changed since. The decorations of the scheme find relative picture
// names beside the scheme's file, so the document keeps their services in step with the path.
class TSchemeDocument
{
public:
    TSchemeDocument(UiHost &host, const TLibrary &library, TDecorationServices services,
        TDocumentEvents &events);
    TSchemeDocument(const TSchemeDocument &) = delete;
    TSchemeDocument &operator=(const TSchemeDocument &) = delete;

    TScheme &Scheme() { return scheme_; }
    const TScheme &Scheme() const { return scheme_; }
    UiHost &Host() const { return scheme_.Host(); }
    const TDecorationServices &Services() const { return services_; }
    // The font inscriptions, paragraphs and tables placed from now on start with; those
    // already placed keep theirs.
    void SetInscriptionFont(const FontSpec &font) { services_.inscriptionFont = font; }
    TDocumentEvents &Events() const { return *events_; }

    const std::string &FileName() const { return fileName_; }
    // Stores the path; the window's caption is the name without its folder.
    void SetFileName(const std::string &path);
    std::string Caption() const;
    // A scheme that still carries the name of a new one has never been saved.
    bool IsNew() const;

    bool IsSaved() const { return saved_; }
    void SetSaved(bool saved) { saved_ = saved; }

    // What reading its file kept and what it found wrong there.
    SchemeReadReport &ReadReport() { return readReport_; }
    const SchemeReadReport &ReadReport() const { return readReport_; }

private:
    TDecorationServices services_;
    TDocumentEvents *events_;
    // After the services: decorations keep a reference to them.
    TScheme scheme_;
    std::string fileName_;
    bool saved_ = true;
    SchemeReadReport readReport_;
};

} // namespace velmora
