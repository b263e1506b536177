#pragma once

#include "Commands.h"
#include "core/app/Settings.h"
#include "core/document/SchemeDocument.h"
#include "core/library/Library.h"

#include <memory>
#include <string>

namespace velmora::cli {

// Ends a command's document. When the process ends right after its command, the document is
// left to the operating system, which takes all of its memory back at once: taking a scheme of
// 100 000 elements apart object by object would be a large part of a short command.
struct DocumentEnd
{
    void operator()(TSchemeDocument *document) const;
};
using CliDocument = std::unique_ptr<TSchemeDocument, DocumentEnd>;
// From now on documents are left for the process's end (the program's main says so; a caller
// that runs commands within a longer life does not).
void LeaveDocumentsToProcessEnd();

// What every command that works on schemes needs: the base library named by --library (or the
// bundled one) and the settings named by --settings (or the built-in defaults).
struct CliSession
{
    CliSession();
    ~CliSession();

    // A new empty scheme document over the session's library and settings.
    CliDocument NewDocument(CliHost &host);

    // How texts are measured and pictures read: as the program does, so that labels, tables
    // and pictures take the same sizes and a scheme comes out of every command as the program
    // would write it.
    const TextMetrics &Metrics() const;
    const ImageProbe &Images() const;

    TLibrary library;
    TSettings settings;

private:
    // The program's fonts and image readers on the offscreen platform (no display is needed);
    // in a build without the toolkit, an estimate of text widths and bitmap headers.
    class Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    TDocumentEvents events_;
};

// Loads the library and the settings of the common options. The host reports what loading
// shows; false (after a line on err) when the base library cannot be read.
bool OpenCliSession(
    const CommonOptions &options, CliSession &session, CliHost &host, std::ostream &err);

// What every command on one scheme starts with: opens the session of the common options, then
// loads the scheme file into a new document, as opening it in the program would (which
// refreshes every mark and table). None, after a line on err, when either cannot be read.
CliDocument OpenCliScheme(const CommonOptions &options, CliSession &session,
    const std::string &path, CliHost &host, std::ostream &err);

} // namespace velmora::cli
