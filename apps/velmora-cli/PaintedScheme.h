#pragma once

#include "CliSession.h"
#include "Commands.h"
#include "editor/SchemeEditor.h"

#include <memory>
#include <ostream>
#include <string>

class QGuiApplication;

namespace velmora::cli {

// A scheme loaded to be drawn as the program draws it: offscreen (no display is needed), its
// labels and inscriptions measured with the fonts they are drawn with and its pictures read
// with the reader that draws them. Shared by the commands that write pictures and pages.
class PaintedScheme
{
public:
    PaintedScheme();
    ~PaintedScheme();

    // Loads the session of the common options and the scheme; false after a line on err.
    bool Open(
        const CommonOptions &options, const std::string &path, CliHost &host, std::ostream &err);

    // The session's settings, which the editor draws with.
    TSettings &Settings() { return session_.settings; }
    TSchemeEditor &Editor() { return *editor_; }
    TSchemeDocument &Document() { return *document_; }

private:
    class Images;

    std::unique_ptr<QGuiApplication> app_;
    CliSession session_;
    std::unique_ptr<TextMetrics> metrics_;
    std::unique_ptr<ImageProbe> images_;
    TDocumentEvents events_;
    std::unique_ptr<TSchemeDocument> document_;
    TEditorHost editorHost_;
    std::unique_ptr<TSchemeEditor> editor_;
};

} // namespace velmora::cli
