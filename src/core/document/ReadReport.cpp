/*
 * Gathers what the reading of a scheme met in five lists, each with a count that runs on after its
 * list is full, and words them at three lengths. Every recording method goes through Note, so a
 * count is never below the size of its list, and the reports work out what was left out from the
 * difference. Building a report changes nothing; ForgetFaults drops the faults and leaves the
 * other findings.
 */
#include "core/document/ReadReport.h"

#include "core/text/Translation.h"

namespace velmora {

namespace {

// With a cap of 200, the 201st text is dropped but the count still goes to 201, so the reports can
// give the true total.
void Note(std::vector<std::string> &list, size_t &count, size_t listed, std::string text)
{
    if (list.size() < listed)
        list.push_back(std::move(text));
    ++count;
}

// Each listed item is one line, the format with the item in its place; the items left out
// are counted in a last line of the same format.
void AppendList(std::vector<std::string> &out, const std::vector<std::string> &list, size_t count,
    const std::string &format)
{
    for (const std::string &item : list)
        out.push_back(WithValues(format, {item}));
    // 250 findings with 200 listed close with a line for the other 50; with nothing left out there
    // is no such line.
    if (count > list.size())
        out.push_back(WithValues(format,
            {WithValues(Tr("ReadReport", "и ещё %1"), {std::to_string(count - list.size())})}));
}

} // namespace

void SchemeReadReport::KeptRecord(const std::string &kindId, const std::string &name)
{
    Note(keptRecords_, keptRecordCount_, kListed,
        WithValues(Tr("ReadReport", "вид %1, %2"), {kindId, name}));
}

void SchemeReadReport::KeptParam(const std::string &primName, const std::string &line)
{
    Note(keptParams_, keptParamCount_, kListed, primName + ": " + line);
}

void SchemeReadReport::UnreadValue(const std::string &primName, const std::string &text)
{
    Note(unreadValues_, unreadValueCount_, kListed, primName + ": " + text);
}

void SchemeReadReport::OddName(const std::string &text)
{
    Note(oddNames_, oddNameCount_, kListed, text);
}

void SchemeReadReport::Fault(const std::string &text)
{
    Note(faults_, faultCount_, kListed, text);
}

// The list and its count go together: HasFaults reads the count alone, while the reports also walk
// the list.
void SchemeReadReport::ForgetFaults()
{
    faults_.clear();
    faultCount_ = 0;
}

// No limit is shared between the sorts here, so the faults can come last without being cut. Each
// sort gives at most 200 items and one closing line, 1005 lines in all.
std::vector<std::string> SchemeReadReport::Lines() const
{
    std::vector<std::string> lines;
    AppendList(lines, keptRecords_, keptRecordCount_,
        Tr("ReadReport", "вид не определен в библиотеке, запись сохранена: %1"));
    AppendList(lines, keptParams_, keptParamCount_,
        Tr("ReadReport", "параметр или пометка не определены в библиотеке, строка сохранена: %1"));
    AppendList(lines, unreadValues_, unreadValueCount_,
        Tr("ReadReport", "значение не прочитано, в расчете 0, текст сохранен: %1"));
    AppendList(lines, oddNames_, oddNameCount_,
        Tr("ReadReport", "имя не годится для нового примитива, оставлено как в файле: %1"));
    AppendList(lines, faults_, faultCount_, Tr("ReadReport", "ошибка в файле: %1"));
    return lines;
}

// maxLines is one allowance for the items of all sections together; titles, blank lines and
// closing counts are not charged to it. With 10 allowed, 7 faults and 5 kept records, the message
// lists all the faults and 3 records, then says 2 more.
std::string SchemeReadReport::Message(size_t maxLines) const
{
    std::string text;
    size_t shown = 0;
    const auto section = [&](const std::string &title, const std::vector<std::string> &list,
                             size_t count) {
        if (count == 0)
            return;
        if (!text.empty())
            text += "\n";
        text += WithValues(Tr("ReadReport", "%1 (%2):"), {title, std::to_string(count)}) + "\n";
        size_t listedHere = 0;
        for (const std::string &item : list) {
            // A section reached with the allowance spent still shows its title and total.
            if (shown >= maxLines)
                break;
            text += "  " + item + "\n";
            ++shown;
            ++listedHere;
        }
        // Measured against the items shown, not the list's size, so it covers those cut by
        // maxLines and those never stored: 300 found, 200 stored and 10 shown gives 290.
        if (count > listedHere)
            text += "  "
                + WithValues(Tr("ReadReport", "и ещё %1"), {std::to_string(count - listedHere)})
                + "\n";
    };
    if (HasFaults())
        text = Tr("ReadReport", "Схема прочитана с ошибками: она отличается от своего файла.")
            + "\n";
    // The faults first: where the lines run out, what was lost is still named.
    section(Tr("ReadReport", "Ошибки в файле"), faults_, faultCount_);
    section(Tr("ReadReport",
                "Примитивы видов, которых нет в библиотеке, сохранены без изменений и будут "
                "записаны обратно"),
        keptRecords_, keptRecordCount_);
    section(Tr("ReadReport",
                "Строки параметров и пометок, которых нет в библиотеке, сохранены без изменений"),
        keptParams_, keptParamCount_);
    section(Tr("ReadReport",
                "Значения, которые не удалось прочитать, сохранены как в файле (в расчете они "
                "равны 0)"),
        unreadValues_, unreadValueCount_);
    section(Tr("ReadReport",
                "Имена, которые программа не дала бы новому примитиву, оставлены как в файле"),
        oddNames_, oddNameCount_);
    return text;
}

std::string SchemeReadReport::StatusText() const
{
    if (Empty())
        return Tr("ReadReport", "Схема загружена");
    // Only faults change the opening words: 2 kept records and 1 odd name give the plain opening
    // followed by two clauses.
    std::string text = HasFaults() ? WithValues(Tr("ReadReport", "Схема загружена с ошибками (%1)"),
                           {std::to_string(faultCount_)})
                                   : Tr("ReadReport", "Схема загружена");
    // Each count the status bar names is its own clause, added after the first.
    if (keptRecordCount_ > 0)
        text += WithValues(
            Tr("ReadReport", "; не определены в библиотеке и сохранены примитивы: %1"),
            {std::to_string(keptRecordCount_)});
    if (keptParamCount_ > 0)
        text += WithValues(Tr("ReadReport", "; строки параметров и пометок: %1"),
            {std::to_string(keptParamCount_)});
    if (unreadValueCount_ > 0)
        text += WithValues(
            Tr("ReadReport", "; нечитаемые значения: %1"), {std::to_string(unreadValueCount_)});
    if (oddNameCount_ > 0)
        text += WithValues(
            Tr("ReadReport", "; имена не по правилам: %1"), {std::to_string(oddNameCount_)});
    return text;
}

} // namespace velmora
