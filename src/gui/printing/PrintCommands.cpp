#include "gui/printing/PrintCommands.h"

#include "core/app/PageLayout.h"
#include "core/app/Settings.h"
#include "gui/app/GuiProgram.h"
#include "gui/editor/SchemeFrame.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/printing/PageSetupDialog.h"
#include "gui/printing/PreviewDialog.h"
#include "render/PagePrinting.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

int ClampedCount(std::int64_t count)
{
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

// The pages the print dialog's range names.
std::vector<PageRun> ChosenPages(
    const QPrintDialog &dialog, const QPrinter &printer, int count, std::int64_t current)
{
    std::vector<PageRun> pages;
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        pages.push_back({current, current});
        break;
    case QAbstractPrintDialog::PageRange:
        // Ranges as the user typed them, "1-3,5": in order, each page once.
        for (const QPageRanges::Range &range : printer.pageRanges().toRangeList())
            pages.push_back({range.from, range.to});
        break;
    default:
        pages.push_back({1, count});
        break;
    }
    return pages;
}

} // namespace

void EditPageSetup(GuiProgram &program, SchemeFrame &frame)
{
    TSettings &settings = program.Settings();
    SchemeWindow *active = frame.ActiveChild();
    EditPageSetup(
        frame.DialogParent(), settings, active ? active->Editor().SchemeExtent() : Point {});
    program.SetPageScale(settings.pageScaleX, settings.pageScaleY);
    for (SchemeWindow *child : frame.Children())
        child->RepaintScheme();
}

void PreviewPrint(GuiProgram &program, SchemeFrame &frame)
{
    SchemeWindow *child = frame.ActiveChild();
    if (!child)
        return;
    {
        PreviewDialog dialog(program, child->Editor(), frame.DialogParent());
        dialog.exec();
    }
    child->RepaintScheme();
}

void PrintActiveScheme(GuiProgram &program, SchemeFrame &frame)
{
    SchemeWindow *child = frame.ActiveChild();
    if (!child)
        return;
    TSchemeEditor &editor = child->Editor();
    const QSize pageSize = program.PageSizeFor(editor.SchemeExtent());
    const auto grid = PageGrid::Of(editor.SchemeExtent(), {pageSize.width(), pageSize.height()});
    if (!grid) {
        frame.Host().Error(kMarginsTooLarge, MsgButtons::Ok, kPrintTitle);
        return;
    }
    // A job of millions of pages comes from an object far out on the plane: refused before
    // the dialog, which could offer nothing but to print them all.
    if (grid->Count() > kMaxPrintPages) {
        frame.Host().Error(TooManyPagesMessage(grid->Count()), MsgButtons::Ok, kPrintTitle);
        return;
    }
    const int count = ClampedCount(grid->Count());
    const std::optional<std::int64_t> current = grid->PageAt(editor.Target().Centre());

    QPrinter &printer = program.Printer();
    printer.setDocName(QString::fromUtf8(kAppTitle) + " - " + child->windowTitle());
    // A PDF file is offered beside the scheme (in the documents while it has no file), not in
    // the program's folder, which is the current one.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        const QFileInfo scheme(child->FilePath());
        const QString folder = child->IsNew()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : scheme.absolutePath();
        printer.setOutputFileName(QDir(folder).filePath(scheme.completeBaseName() + ".pdf"));
    }
    QPrintDialog dialog(&printer, frame.DialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, current.has_value());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    ConnectHelp(dialog, nullptr, HelpTopic::Printing);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const TSettings &settings = program.Settings();
    program.SetPageScale(settings.pageScaleX, settings.pageScaleY);
    const std::vector<PageRun> pages = ChosenPages(dialog, printer, count, current.value_or(0));
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString destination = toFile ? printer.outputFileName() : printer.printerName();
    PictureCache pictures;
    if (toFile) {
        // The printer writes into a temporary file beside the chosen one, which replaces it
        // only once the print is complete; the printer keeps the name the user chose.
        std::optional<ReplacementFile> output
            = OpenPrintFile(frame.Host(), destination.toStdString());
        if (!output)
            return;
        printer.setOutputFileName(QString::fromStdString(output->TemporaryPath()));
        const PrintOutcome outcome
            = PrintPages(printer, editor, settings, pages, pictures, destination.toStdString());
        printer.setOutputFileName(destination);
        if (outcome == PrintOutcome::Printed)
            FinishPrintFile(frame.Host(), *output, destination.toStdString());
    } else {
        PrintPages(printer, editor, settings, pages, pictures, destination.toStdString());
    }
    child->RepaintScheme();
}

} // namespace velmora
