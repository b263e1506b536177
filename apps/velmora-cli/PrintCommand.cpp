// velmora-cli print: the pages the program's "Печать..." prints, written to a PDF file
// offscreen, with the page setup of the settings.
#include "PrintCommand.h"

#include "PaintedScheme.h"
#include "core/text/Strings.h"
#include "render/PagePrinting.h"
#include "render/SheetLayout.h"

#include <QPrinter>

#include <optional>

namespace velmora::cli {

namespace {

// "FROM-TO", both page numbers from 1, FROM not after TO.
std::optional<PageRun> ParsePageRange(const std::string &text)
{
    // The first dash splits the text, so "3-7" gives 3 and 7. A single page has to be written as
    // "5-5", since "5" alone is refused.
    const auto dash = text.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    const auto from = ParseInt64(text.substr(0, dash));
    const auto to = ParseInt64(text.substr(dash + 1));
    // TO needs no lower bound of its own: it is not below FROM, which is at least 1. Its upper
    // bound waits for the page count, which is known only after layout.
    if (!from || !to || *from < 1 || *from > *to)
        return std::nullopt;
    return PageRun {*from, *to};
}

// "COLSxROWS", both at least 1 ("x" or "X").
std::optional<SheetFit> ParseSheetFit(const std::string &text)
{
    // "2x3" gives 2 sheets across and 3 down.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    const auto across = ParseInt(text.substr(0, x));
    const auto down = ParseInt(text.substr(x + 1));
    if (!across || !down || *across < 1 || *down < 1)
        return std::nullopt;
    return SheetFit {*across, *down};
}

bool IsPaperName(const std::string &name)
{
    // The match is exact, so "a4" does not pass for "A4".
    for (const PaperSpec &spec : Papers())
        if (name == spec.name)
            return true;
    return false;
}

} // namespace

int RunPrintCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream & /*out*/, std::ostream &err)
{
    std::vector<std::string> files;
    std::optional<PageRun> range;
    std::optional<SheetFit> fit;
    std::optional<std::string> paper;
    bool landscape = false;
    // Options may stand before, between or after the file names. When one is repeated the last
    // value holds: "--pages 1-2 --pages 3-4" prints 3 to 4.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--pages") {
            // A missing value and a malformed one both leave the range empty, so one message
            // serves both.
            range = i + 1 < args.size() ? ParsePageRange(args[i + 1]) : std::nullopt;
            if (!range) {
                err << "velmora-cli: --pages needs FROM-TO, page numbers from 1\n";
                return kExitUsage;
            }
            // Steps over the value, which would otherwise be collected as a file name.
            ++i;
        } else if (args[i] == "--fit") {
            fit = i + 1 < args.size() ? ParseSheetFit(args[i + 1]) : std::nullopt;
            if (!fit) {
                err << "velmora-cli: --fit needs COLSxROWS, sheets across and down from 1\n";
                return kExitUsage;
            }
            ++i;
        } else if (args[i] == "--paper") {
            if (i + 1 >= args.size() || !IsPaperName(args[i + 1])) {
                err << "velmora-cli: --paper needs A4, A3, A2, A1, A0 or Letter\n";
                return kExitUsage;
            }
            paper = args[++i];
        } else if (args[i] == "--landscape") {
            landscape = true;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) {
        err << "velmora-cli: print needs a scheme file and a PDF file\n";
        return kExitUsage;
    }
    PaintedScheme scheme;
    if (!scheme.Open(options, files[0], host, err))
        return kExitUsage;
    // The options stand for this print only, over the page setup of the settings.
    TSettings &settings = scheme.Settings();
    // This is a reference to the settings the editor draws with, so the changes must come before
    // the extent and the pages are worked out below.
    if (fit) {
        settings.fitSheetsAcross = fit->across;
        settings.fitSheetsDown = fit->down;
    }
    if (paper)
        settings.paperName = *paper;
    // The option can only turn landscape on; without it the orientation of the settings stays.
    if (landscape)
        settings.paperLandscape = true;
    std::optional<ReplacementFile> output = OpenPrintFile(host, files[1]);
    if (!output)
        return kExitUsage;

    // The printer the program offers when no other is installed: Qt's PDF output, on the
    // page setup's paper from its very edge.
    QPrinter printer(QPrinter::HighResolution);
    UseSheetOf(printer, settings);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer writes to the temporary path; the name the user gave comes into play when the
    // file is finished.
    printer.setOutputFileName(QString::fromStdString(output->TemporaryPath()));
    printer.setDocName(
        QString::fromUtf8(kAppTitle) + " - " + QString::fromStdString(scheme.Document().Caption()));

    // The page size follows from the printable area, so the printer must have its paper by now.
    const auto grid = PageGrid::Of(scheme.Editor().SchemeExtent(),
        SchemePageSize(PrintableAreaOf(printer), settings, scheme.Editor().SchemeExtent()));
    std::vector<PageRun> pages;
    // Without a grid the list stays empty and a given range is not checked.
    if (grid) {
        const PageRun wanted = range.value_or(PageRun {1, grid->Count()});
        // A range past the end is refused, not cut short: with 6 pages, "2-9" is an error, while
        // no range at all means 1 to 6.
        if (wanted.to > grid->Count()) {
            err << "velmora-cli: the scheme has " << grid->Count() << " pages\n";
            return kExitUsage;
        }
        pages.push_back(wanted);
    }
    PictureCache pictures;
    const bool printed
        = PrintPages(printer, scheme.Editor(), scheme.Settings(), pages, pictures, files[1])
        == PrintOutcome::Printed;
    // The file is finished only after a complete print; any other outcome skips that step and
    // gives the failure code.
    return printed && FinishPrintFile(host, *output, files[1]) ? kExitOk : kExitUsage;
}

} // namespace velmora::cli
