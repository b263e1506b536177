/*
 * Sets up a fresh library and document for each test and passes schemes in and out as lines of
 * text. The library is loaded before the document over it is made, and the line helpers work on
 * that current document.
 */
#include "DocumentFixture.h"

#include "core/document/SchemeFile.h"
#include "support/BundledLibrary.h"

namespace velmora::test {

std::string MarkFlags(bool vertical, bool visible, bool enabled)
{
    // Each byte holds the number 0 or 1, not a digit character: true, false, true gives bytes 1,
    // 0, 1, and the zero does not end the string.
    return {static_cast<char>(vertical), static_cast<char>(visible), static_cast<char>(enabled)};
}

std::vector<std::string> DocumentLibraryLines()
{
    std::vector<std::string> lines = {"[параметры]", "I1|2||Вычисляемый"};
    // With I1 first, these 22 lines make U the 24th line under its heading.
    lines.insert(lines.end(), 22, "-");
    const std::vector<std::string> rest = {
        "U|3|кВ|Напряжение|0.4",
        "L|1|м|Длина|10",
        "[виды]",
        "##Элементы",
        "#Выключатель/Q",
        "RECT(0,0,40,40)",
        "U",
        "!",
        "12,-10/0/SN",
        "#[Точка КЗ]Точка КЗ/КЗ",
        "LINE(0,0,10,10)",
        "!",
        "12,0/0/SN",
        "#[Кабель]Кабель/К",
        "L",
        "!",
        "10,5/0/SN",
        "#[Перемычка]Перемычка/П",
        "!",
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

DocumentFixture::DocumentFixture(bool bundledLibrary)
{
    if (bundledLibrary) {
        LoadBundledLibrary(library, host);
    } else {
        library.LoadFromLines(DocumentLibraryLines(), host);
    }
    // Drops what loading the library recorded, so tests see only later events.
    host.Clear();
    document = NewDocument();
}

std::unique_ptr<TSchemeDocument> DocumentFixture::NewDocument()
{
    return std::make_unique<TSchemeDocument>(
        host, library, TDecorationServices {metrics, images, FontSpec {}, {}, {}, {}}, events);
}

std::vector<std::string> DocumentFixture::SavedLines() const
{
    return SchemeFileLines(document->Scheme(), [](int) {});
}

void DocumentFixture::ReadLines(const std::vector<std::string> &lines)
{
    ReadSchemeLines(*document, lines);
}

std::string Joined(const std::vector<std::string> &lines)
{
    // Every line ends in a break, the last too: a, b gives "a\nb\n".
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

} // namespace velmora::test
