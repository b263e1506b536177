#pragma once

#include "core/app/Program.h"
#include "core/app/Recovery.h"
#include "gui/app/ProgramFiles.h"
#include "render/QtTextMetrics.h"

#include <QObject>
#include <QSize>

#include <memory>

class QPrinter;

namespace velmora {

// The program as its windows see it: the core program (settings, library, clipboard, recent
// files) with what only the toolkit has, the printer that pages are set up for and printed on,
// the size of one page of a scheme on it, the text metrics of the screen fonts and the
// program's files. The main window owns it and hands it to every window it opens.
class GuiProgram : public QObject, public Program
{
    Q_OBJECT

public:
    explicit GuiProgram(ProgramFiles files);
    ~GuiProgram() override;

    const ProgramFiles &Files() const { return files_; }
    const RecoveryFolder &Recovery() const { return recovery_; }
    const TextMetrics &Metrics() const { return metrics_; }
    QPrinter &Printer() const { return *printer_; }
    // One page of the printer in scheme pixels, at the page setup's margins and scale.
    QSize PageSize() const { return pageSize_; }
    // The page for a scheme reaching to `extent`: PageSize(), or while the page setup fits
    // schemes to sheets, the page of that fit.
    QSize PageSizeFor(Point extent) const;
    // Stores the print scales (0 or less is 100 %), sets the printer to the page setup's paper
    // and orientation and recomputes the page size; the scheme windows draw their page lines
    // at the new size.
    void SetPageScale(int scaleX, int scaleY);

signals:
    void pageSizeChanged(QSize pageSize);

private:
    ProgramFiles files_;
    RecoveryFolder recovery_;
    QtTextMetrics metrics_;
    std::unique_ptr<QPrinter> printer_;
    QSize pageSize_;
};

} // namespace velmora
