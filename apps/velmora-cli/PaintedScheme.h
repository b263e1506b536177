#pragma once

#include "CliSession.h"
#include "Commands.h"
#include "core/app/Settings.h"
#include "core/editor/SchemeEditor.h"

#include <memory>
#include <ostream>
#include <string>

namespace velmora::cli {

// A scheme loaded to be drawn as the program draws it, with the session's fonts and image
// readers (offscreen; no display is needed), and the editor that draws it. Shared by the
// commands that write pictures and pages.
class PaintedScheme
{
public:
    // Loads the session of the common options and the scheme; false after a line on err.
    bool Open(
        const CommonOptions &options, const std::string &path, CliHost &host, std::ostream &err);

    // The session's settings, which the editor draws with.
    TSettings &Settings() { return session_.settings; }
    TSchemeEditor &Editor() { return *editor_; }
    TSchemeDocument &Document() { return *document_; }

private:
    // In this order: the editor refers to the document, the document to the session.
    CliSession session_;
    CliDocument document_;
    TEditorHost editorHost_;
    std::unique_ptr<TSchemeEditor> editor_;
};

} // namespace velmora::cli
