/*
 * Asks for a file name and saves a report table under it, and supplies the names that go with
 * that: the origin of a report and the path to propose. The extension of the chosen name decides
 * the format, so the dialog keeps its default suffix in step with the selected file type.
 */
#include "gui/reports/ReportSave.h"

#include "core/library/Library.h"
#include "core/reports/ReportFiles.h"
#include "core/reports/ReportText.h"
#include "core/text/Paths.h"
#include "gui/editor/SchemeWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

bool SaveReportFile(const TReportTable &table, const ReportHeading &heading,
    const QString &proposed, UiHost &host, QWidget *parent)
{
    // Checked before the dialog opens, so the user is not asked for a name when there is nothing
    // to write.
    if (!HasSomethingToSave(table, host))
        return false;
    QFileDialog dialog(parent, QCoreApplication::translate("ReportSave", "Сохранить как"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Each type with the extension that chooses its format.
    const QStringList filters {
        QCoreApplication::translate("ReportSave", "Табулированный текст (*.txt)"),
        QCoreApplication::translate("ReportSave", "Книга Excel (*.xlsx)"),
        QCoreApplication::translate("ReportSave", "CSV для электронных таблиц (*.csv)")};
    // Must stay in the same order as the filters, because the handler below pairs the two lists by
    // index.
    const QStringList suffixes {
        QStringLiteral("txt"), QStringLiteral("xlsx"), QStringLiteral("csv")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffixes.front());
    // The suffix is added only to a name typed without one: with the third type selected, "report"
    // becomes "report.csv". The captured locals outlive exec(), during which the signal comes.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter)));
    });
    const QFileInfo offered(proposed);
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
    // Cancelling gives false as well, so a caller cannot take false to mean a failed write.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return SaveReport(dialog.selectedFiles().first().toStdString(), heading, table, host);
}

ReportOrigin ReportOriginOf(const SchemeWindow &child, const TKind &kind)
{
    return {QFileInfo(child.FilePath()).fileName(), QString::fromStdString(kind.Name())};
}

QString ProposedReportPath(const SchemeWindow *child)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!child)
        return QDir(documents).filePath(QString());
    const QFileInfo scheme(child->FilePath());
    // A new scheme has no folder of its own yet, so the documents folder stands in for it.
    const QString folder = child->IsNew() ? documents : scheme.absolutePath();
    return QDir(folder).filePath(
        QString::fromStdString(StripExtension(scheme.fileName().toStdString())));
}

} // namespace velmora
