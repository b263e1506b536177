// velmora-cli print: the pages the program's "Печать..." prints, written to a PDF file
// offscreen, with the page setup of the settings.
#include "PrintCommand.h"

#include "PaintedScheme.h"
#include "core/text/Strings.h"
#include "render/PagePrinting.h"

#include <QPrinter>

#include <optional>

namespace velmora::cli {

namespace {

// "FROM-TO", both page numbers from 1, FROM not after TO.
std::optional<PageRun> ParsePageRange(const std::string &text)
{
    const auto dash = text.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    const auto from = ParseInt64(text.substr(0, dash));
    const auto to = ParseInt64(text.substr(dash + 1));
    if (!from || !to || *from < 1 || *from > *to)
        return std::nullopt;
    return PageRun {*from, *to};
}

} // namespace

int RunPrintCommand(const CommonOptions &options, const std::vector<std::string> &args,
    CliHost &host, std::ostream & /*out*/, std::ostream &err)
{
    std::vector<std::string> files;
    std::optional<PageRun> range;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--pages") {
            range = i + 1 < args.size() ? ParsePageRange(args[i + 1]) : std::nullopt;
            if (!range) {
                err << "velmora-cli: --pages needs FROM-TO, page numbers from 1\n";
                return kExitUsage;
            }
            ++i;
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
    std::optional<ReplacementFile> output = OpenPrintFile(host, files[1]);
    if (!output)
        return kExitUsage;

    // The printer the program offers when no other is installed: Qt's PDF output, an A4
    // sheet with Qt's own small margins around the printable area.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(output->TemporaryPath()));
    printer.setDocName(
        QString::fromUtf8(kAppTitle) + " - " + QString::fromStdString(scheme.Document().Caption()));

    const auto grid = PageGrid::Of(scheme.Editor().SchemeExtent(),
        SchemePageSize(PrintableAreaOf(printer), scheme.Settings()));
    std::vector<PageRun> pages;
    if (grid) {
        const PageRun wanted = range.value_or(PageRun {1, grid->Count()});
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
    return printed && FinishPrintFile(host, *output, files[1]) ? kExitOk : kExitUsage;
}

} // namespace velmora::cli
