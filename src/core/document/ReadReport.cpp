#include "core/document/ReadReport.h"

namespace velmora {

namespace {

void Note(std::vector<std::string> &list, size_t &count, size_t listed, std::string text)
{
    if (list.size() < listed)
        list.push_back(std::move(text));
    ++count;
}

void AppendList(std::vector<std::string> &out, const std::vector<std::string> &list, size_t count,
    const std::string &prefix)
{
    for (const std::string &item : list)
        out.push_back(prefix + item);
    if (count > list.size())
        out.push_back(prefix + "и ещё " + std::to_string(count - list.size()));
}

} // namespace

void SchemeReadReport::KeptRecord(const std::string &kindId, const std::string &name)
{
    Note(keptRecords_, keptRecordCount_, kListed, "вид " + kindId + ", " + name);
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

void SchemeReadReport::ForgetFaults()
{
    faults_.clear();
    faultCount_ = 0;
}

std::vector<std::string> SchemeReadReport::Lines() const
{
    std::vector<std::string> lines;
    AppendList(
        lines, keptRecords_, keptRecordCount_, "вид не определен в библиотеке, запись сохранена: ");
    AppendList(lines, keptParams_, keptParamCount_,
        "параметр или пометка не определены в библиотеке, строка сохранена: ");
    AppendList(lines, unreadValues_, unreadValueCount_,
        "значение не прочитано, в расчете 0, текст сохранен: ");
    AppendList(lines, oddNames_, oddNameCount_,
        "имя не годится для нового примитива, оставлено как в файле: ");
    AppendList(lines, faults_, faultCount_, "ошибка в файле: ");
    return lines;
}

std::string SchemeReadReport::Message(size_t maxLines) const
{
    std::string text;
    size_t shown = 0;
    const auto section
        = [&](const std::string &title, const std::vector<std::string> &list, size_t count) {
              if (count == 0)
                  return;
              if (!text.empty())
                  text += "\n";
              text += title + " (" + std::to_string(count) + "):\n";
              size_t listedHere = 0;
              for (const std::string &item : list) {
                  if (shown >= maxLines)
                      break;
                  text += "  " + item + "\n";
                  ++shown;
                  ++listedHere;
              }
              if (count > listedHere)
                  text += "  и ещё " + std::to_string(count - listedHere) + "\n";
          };
    if (HasFaults())
        text = "Схема прочитана с ошибками: она отличается от своего файла.\n";
    // The faults first: where the lines run out, what was lost is still named.
    section("Ошибки в файле", faults_, faultCount_);
    section("Примитивы видов, которых нет в библиотеке, сохранены без изменений и будут записаны "
            "обратно",
        keptRecords_, keptRecordCount_);
    section("Строки параметров и пометок, которых нет в библиотеке, сохранены без изменений",
        keptParams_, keptParamCount_);
    section("Значения, которые не удалось прочитать, сохранены как в файле (в расчете они равны 0)",
        unreadValues_, unreadValueCount_);
    section("Имена, которые программа не дала бы новому примитиву, оставлены как в файле",
        oddNames_, oddNameCount_);
    return text;
}

std::string SchemeReadReport::StatusText() const
{
    if (Empty())
        return "Схема загружена";
    std::string text = HasFaults()
        ? "Схема загружена с ошибками (" + std::to_string(faultCount_) + ")"
        : "Схема загружена";
    if (keptRecordCount_ > 0)
        text += "; не определены в библиотеке и сохранены примитивы: "
            + std::to_string(keptRecordCount_);
    if (keptParamCount_ > 0)
        text += "; строки параметров и пометок: " + std::to_string(keptParamCount_);
    if (unreadValueCount_ > 0)
        text += "; нечитаемые значения: " + std::to_string(unreadValueCount_);
    if (oddNameCount_ > 0)
        text += "; имена не по правилам: " + std::to_string(oddNameCount_);
    return text;
}

} // namespace velmora
