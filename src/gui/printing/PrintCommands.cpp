#include "gui/printing/PrintCommands.h"

#include "core/app/PageLayout.h"
#include "core/app/Settings.h"
#include "gui/app/MainWindow.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/printing/PageSetupDlg.h"
#include "gui/printing/PreviewDlg.h"
#include "render/PagePrinting.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <numeric>

namespace velmora {

namespace {

constexpr int kPrintTopic = 40;

int ClampedCount(std::int64_t count)
{
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

// The pages the print dialog's range names.
std::vector<std::int64_t> ChosenPages(
    const QPrintDialog &dialog, const QPrinter &printer, int count, std::int64_t current)
{
    std::vector<std::int64_t> pages;
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        pages.push_back(current);
        break;
    case QAbstractPrintDialog::PageRange:
        // Ranges as the user typed them, "1-3,5": in order, each page once.
        for (const QPageRanges::Range &range : printer.pageRanges().toRangeList())
            for (int p = std::max(range.from, 1); p <= std::min(range.to, count); ++p)
                pages.push_back(p);
        break;
    default:
        pages.resize(static_cast<size_t>(count));
        std::iota(pages.begin(), pages.end(), 1);
        break;
    }
    return pages;
}

} // namespace

void EditPageSetup(MainWindow &main)
{
    TSettings &settings = main.Settings();
    EditPageSetup(&main, main.Printer(), settings);
    main.SetPageScale(settings.pageScaleX, settings.pageScaleY);
    for (SchemeWindow *child : main.Children())
        child->RepaintScheme();
}

void PreviewPrint(MainWindow &main)
{
    SchemeWindow *child = main.ActiveChild();
    if (!child)
        return;
    {
        TPreviewDlg dialog(main, child->Editor());
        dialog.exec();
    }
    child->RepaintScheme();
}

void PrintActiveScheme(MainWindow &main)
{
    SchemeWindow *child = main.ActiveChild();
    if (!child)
        return;
    TSchemeEditor &editor = child->Editor();
    const QSize pageSize = main.PageSize();
    const auto grid = PageGrid::Of(editor.SchemeExtent(), {pageSize.width(), pageSize.height()});
    if (!grid) {
        main.Host().Error(kMarginsTooLarge, MsgButtons::Ok, kPrintTitle);
        return;
    }
    const int count = ClampedCount(grid->Count());
    const std::optional<std::int64_t> current = grid->PageAt(editor.Target().Centre());

    QPrinter &printer = main.Printer();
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
    QPrintDialog dialog(&printer, &main);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, current.has_value());
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    ConnectHelp(dialog, nullptr, kPrintTopic);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const TSettings &settings = main.Settings();
    main.SetPageScale(settings.pageScaleX, settings.pageScaleY);
    const std::vector<std::int64_t> pages
        = ChosenPages(dialog, printer, count, current.value_or(0));
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString destination = toFile ? printer.outputFileName() : printer.printerName();
    if (toFile && !PrintFileUsable(main.Host(), destination.toStdString()))
        return;
    PictureCache pictures;
    PrintPages(printer, editor, settings, pages, pictures, destination.toStdString());
    child->RepaintScheme();
}

} // namespace velmora
