/*
 * Writes a scheme to its text file and reads such a file back into a document. Saving makes the
 * text record by record in ForEachSchemeFileLine and passes each line to a callback, so the same
 * walk can fill a vector or a file. Loading takes the whole text first, then lets TSchemeReader
 * work through its lines with the document's report attached. SaveScheme and LoadScheme both
 * return 0 or an error number, and update the document's path, saved flag and recent files only
 * once the file itself could be written or read.
 */
#include "core/document/SchemeFile.h"

#include "core/text/Translation.h"

#include "core/document/FieldRefresh.h"
#include "core/document/SchemeReader.h"
#include "core/document/SchemeText.h"
#include "core/model/Decoration.h"
#include "core/text/TextFile.h"

#include <cerrno>
#include <climits>

namespace velmora {

namespace {

// The gauge counts in int, so larger values stop at INT_MAX instead of turning negative in the
// cast.
int GaugeValue(size_t value)
{
    return static_cast<int>(std::min<size_t>(value, INT_MAX));
}

} // namespace

std::vector<std::string> SchemeFileLines(
    const TScheme &scheme, const std::function<void(int)> &step)
{
    std::vector<std::string> lines;
    ForEachSchemeFileLine(
        scheme, [&](const std::string &line) { lines.push_back(line); }, step);
    return lines;
}

// Both callbacks are called untested, so neither may be empty. The number given to step runs on
// through both sections: 3 elements, 2 wires and 4 decorations give 1 to 9 for the primitives and
// 10 to 14 for the links, where decorations have no record.
void ForEachSchemeFileLine(const TScheme &scheme,
    const std::function<void(const std::string &)> &line, const std::function<void(int)> &step)
{
    // The kept records go back where the file had them, after the object read before them.
    const KeptRecords &kept = scheme.Kept();
    // The lines of one record, handed on and forgotten before the next.
    std::vector<std::string> lines;
    const auto handOn = [&] {
        for (const std::string &text : lines)
            line(text);
        lines.clear();
    };
    lines.emplace_back(kPrimitivesSection);
    kept.Records().AppendAfter(nullptr, lines);
    handOn();
    int written = 0;
    const auto record = [&](const TSchemeObject &object) {
        ObjectToText(object, lines, Point {}, false);
        kept.Records().AppendAfter(&object, lines);
        handOn();
        step(++written);
    };
    for (const auto &prim : scheme.Elems().Items())
        record(*prim);
    for (const auto &prim : scheme.Wires().Items())
        record(*prim);
    for (const auto &decoration : scheme.Decorations())
        record(*decoration);
    kept.Records().AppendOrphans(lines);
    handOn();

    scheme.Host().ShowStatus(Tr("SchemeFile", "Сохранение взаимосвязей..."));
    lines.emplace_back(kLinksSection);
    kept.LinkRecords().AppendAfter(nullptr, lines);
    handOn();
    const std::initializer_list<const TPrimitives *> collections
        = {&scheme.Elems(), &scheme.Wires()};
    for (const TPrimitives *collection : collections) {
        for (const auto &prim : collection->Items()) {
            LinkRecordToText(*prim, lines);
            kept.LinkRecords().AppendAfter(prim.get(), lines);
            handOn();
            step(++written);
        }
    }
    kept.LinkRecords().AppendOrphans(lines);
    handOn();
}

namespace {

// The file's text goes out as it is made: a save needs little memory beyond the scheme's own.
TextWriteResult WriteSchemeText(
    const TScheme &scheme, const std::string &path, ProgressScope &gauge)
{
    TextWriteResult result;
    std::optional<TextLineWriter> writer = TextLineWriter::Create(path, &result.error);
    // A target that cannot be written still sees the save run through, with its progress and
    // messages, as when the text was made before the file.
    ForEachSchemeFileLine(
        scheme,
        [&](const std::string &line) {
            if (writer)
                writer->Add(line);
        },
        [&](int written) { gauge.Step(written); });
    // If Create gave no writer, the result goes back with the error it filled in.
    return writer ? writer->Finish() : result;
}

} // namespace

// A refused overwrite returns EACCES before anything is written. After a failed write the document
// keeps its old path, saved flag and faults, so it still counts as unsaved if it did before.
int SaveScheme(TSchemeDocument &document, const std::string &path, ReadOnlyTarget readOnly)
{
    const TScheme &scheme = document.Scheme();
    UiHost &host = document.Host();
    // The rename of an atomic save ignores the old file's mode: a file its owner made
    // read-only would be replaced without a word.
    if (readOnly == ReadOnlyTarget::Ask && IsReadOnlyFile(path)
        && host.Confirm(Tr("SchemeFile", kReadOnlyQuestion), MsgButtons::YesNoCancel)
            != MsgAnswer::Yes) {
        host.ShowStatusError(WithValues(Tr("SchemeFile", "Файл только для чтения: %1"), {path}));
        return EACCES;
    }
    int result = 0;
    {
        BusyCursor busy(host);
        host.ShowStatus(Tr("SchemeFile", "Сохранение примитивов..."));
        const int records = scheme.Elems().Count() + scheme.Wires().Count();
        // Elements and wires are written twice, as records and as links, decorations once: 5
        // primitives and 4 decorations make 14 steps, the last number step receives. Doubling in
        // size_t keeps the product from overflowing int before it is clamped.
        ProgressScope gauge(
            host, 0, GaugeValue(2 * static_cast<size_t>(records) + scheme.Decorations().size()));
        const TextWriteResult written = WriteSchemeText(scheme, path, gauge);
        if (!written.ok) {
            result = written.error.number;
            host.ShowStatusError(WithValues(
                Tr("SchemeFile", "Ошибка создания %1: %2"), {path, written.error.reason}));
        } else {
            document.SetSaved(true);
            document.SetFileName(path);
            document.ReadReport().ForgetFaults();
            document.Events().AddRecentFile(path);
            host.ShowStatus(Tr("SchemeFile", "Схема сохранена"));
            // Replaced characters do not fail the save: the warning follows the success message
            // and the result stays 0.
            if (written.lossy)
                host.ShowStatusError(
                    Tr("SchemeFile", "Символы, которых нет в кодировке файла, записаны как \"?\""));
        }
    }
    // The busy cursor and the gauge have ended with the block above, before the panels are
    // redrawn.
    if (result == 0)
        document.Events().RefreshPanels();
    return result;
}

namespace {

void ReadSchemeSource(TSchemeDocument &document, TLineSource &source)
{
    UiHost &host = document.Host();
    host.ShowStatus(Tr("SchemeFile", "Открытие файла..."));
    ProgressScope gauge(host, 0, GaugeValue(source.Count()));
    TSchemeReader reader(document, TReadMode::File);
    reader.SetReport(&document.ReadReport());
    reader.SetProgress([&](size_t taken) { gauge.Step(GaugeValue(taken)); });
    reader.Read(source);
}

} // namespace

// Only reads: the path, the saved flag, the field refresh and showing the report are left to the
// caller.
void ReadSchemeLines(TSchemeDocument &document, std::vector<std::string> lines)
{
    TLineSource source(std::move(lines));
    ReadSchemeSource(document, source);
}

// The text is read before the document is touched, so a file that cannot be read leaves the open
// scheme as it was; failure may be null. Faults found inside a readable file still return 0 and
// show only in the report and the status line.
int LoadScheme(TSchemeDocument &document, const std::string &path, FileError *failure)
{
    UiHost &host = document.Host();
    FileError error;
    std::optional<std::string> text = ReadText(path, kSchemeFileLimit, &error);
    if (!text) {
        host.ShowStatusError(
            WithValues(Tr("SchemeFile", "Ошибка открытия файла [%1]: %2"), {path, error.reason}));
        if (failure != nullptr)
            *failure = error;
        return error.number;
    }
    {
        BusyCursor busy(host);
        // Relative picture names are found beside the scheme's file while it is read.
        document.SetFileName(path);
        {
            // The inner block ends the source's life as soon as the scheme is read, before the
            // fields are refreshed.
            TLineSource source = TLineSource::OfText(std::move(*text));
            ReadSchemeSource(document, source);
        }
        document.SetSaved(true);
        RefreshFields(document.Scheme());
        document.Events().AddRecentFile(path);
        const SchemeReadReport &report = document.ReadReport();
        if (!report.HasFaults())
            host.ShowStatus(report.StatusText());
        else
            host.ShowStatusError(report.StatusText());
    }
    document.Events().RefreshPanels();
    return 0;
}

} // namespace velmora
