/*
 * Builds a small library from literal lines, and a scheme over it whose elements and wires tests
 * add directly, without an editor. The fixture loads the lines first and creates the scheme over
 * the loaded library; kinds are then looked up by identifier and handed to the scheme. ConnectPins
 * ties two elements together by writing the links on both sides.
 */
#include "support/ModelFixtures.h"

namespace velmora::test {

std::vector<std::string> SmallLibraryLines()
{
    std::vector<std::string> lines {"[параметры]"};
    for (int k = 1; k <= 23; ++k) {
        lines.push_back("I" + std::to_string(k) + "|2|А|Расчетный " + std::to_string(k));
    }
    for (const char *line : {"U|2|кВ|Напряжение|0.4", "S|1|МВА|Мощность КЗ", "KT|3||Коэффициент",
             "R|4|Ом|Сопротивление", "X|4|Ом|Реактанс", "IУ|1|А|Уставка", "P|2|кВт|Мощность",
             "COS|2||Коэффициент мощности", "L|1|м|Длина", "F|0|мм2|Сечение"}) {
        lines.push_back(line);
    }
    // Sixteen placeholders fill numbers 34 to 49, so that N50 lands on 50 after F at 33. Adding or
    // dropping a line above shifts every later number.
    for (int k = 34; k <= 49; ++k) {
        lines.push_back("-");
    }
    for (const char *line :
        {"N50|0||Целое", "NP|0|шт|Число кабелей|1", "ОБ|0||Обозначение|SN", "STRING:МАРКА|0||Марка",
            "COMPLEX:Z|2|Ом|Сопротивление", "INTEGER:КОЛ|0|шт|Количество|3", "ZZ|2||Без типа"}) {
        lines.push_back(line);
    }
    // A kind runs from its #[type]name/id line through an optional shape and its parameters to
    // "!", and its marks, if any, follow that.
    for (const char *line : {"[виды]", "##Источники", "#[Источник]Генератор/Г", "RECT(0,0,40,40)",
             "U", "S", "!", "MAX,0/0/SN", "0,MAX/1/'U='+U", "##Аппараты", "#[Простой]Выключатель/Q",
             "RECT(0,0,20,40)", "U", "МАРКА", "Z", "!", "25,5/0/SN+' '+U", "#[Комбайн]Комбайн/КМ",
             "RECT(0,0,40,20)", "!", "#[Распредшина]Шина/Ш", "LINE(0,0,100,0)", "!",
             "#[Точка КЗ]Точка КЗ/КЗ", "ELL(0,0,10,10)", "!", "#[Сборка]Сборка/СБ",
             "RECT(0,0,60,10)", "ОБ", "!", "#[Простой]Ячейка/РУ", "RECT(0,0,20,30)", "ОБ", "!",
             "#[Приемник]Двигатель/М", "ELL(0,0,30,30)", "P", "COS", "КОЛ", "!",
             "#[Простой]Без типа/БТ", "RECT(0,0,5,5)", "ZZ", "!", "##Линии", "#[Кабель]Кабель/К",
             "L", "NP", "МАРКА", "!", "0,-12/0/SN+' '+L", "#[Перемычка]Перемычка/П", "!"}) {
        lines.push_back(line);
    }
    return lines;
}

SchemeFixture::SchemeFixture()
{
    library.LoadFromLines(SmallLibraryLines(), host);
    // The text must load without a single message; a typo in the lines shows up here, before any
    // test body runs.
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    host.Clear();
    scheme = std::make_unique<TScheme>(host, library);
}

const TKind *SchemeFixture::Kind(std::string_view id) const
{
    const TKind *kind = library.KindOfId(id);
    EXPECT_NE(kind, nullptr) << "no kind " << id;
    return kind;
}

TElem *SchemeFixture::AddElem(std::string_view id, Point at)
{
    TElem *elem = scheme->Elems().AddElem(Kind(id), at);
    EXPECT_NE(elem, nullptr) << "no element of kind " << id;
    return elem;
}

TWire *SchemeFixture::AddWire(std::string_view id, Point at)
{
    TWire *wire = scheme->Wires().AddWire(Kind(id), at);
    EXPECT_NE(wire, nullptr) << "no wire of kind " << id;
    return wire;
}

TWire *ConnectPins(
    TScheme &scheme, const TKind *kind, TElem &from, int fromPin, TElem &to, int toPin)
{
    TWire *wire = scheme.Wires().AddWire(kind, from.PinAbsPos(fromPin));
    EXPECT_NE(wire, nullptr) << "no wire kind";
    // EXPECT_NE records the failure but does not stop the function, so null has to be turned away
    // here.
    if (!wire)
        return nullptr;
    // Each link is written twice, on the wire and on the pin. With either half left out,
    // ModelViolations would report the connection.
    wire->SetStartElem(&from);
    from.SetPinLink(fromPin, wire);
    // The segment has to exist before its end can be moved to the target pin.
    wire->InsertSegment(0);
    wire->MoveEnd(1, to.PinAbsPos(toPin));
    to.SetPinLink(toPin, wire);
    wire->SetEndElem(&to);
    return wire;
}

TWire *SchemeFixture::Connect(TElem &from, int fromPin, TElem &to, int toPin, std::string_view id)
{
    return ConnectPins(*scheme, Kind(id), from, fromPin, to, toPin);
}

} // namespace velmora::test
