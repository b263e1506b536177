// Template tables on real files in a scratch library folder: how lines become cells, how a
// missing file is offered for creation, how a row is applied to a primitive, and the data
// operations and saving of the template dialog. No window: the dialog's table is driven
// directly, and the model rules are checked after every change to a primitive.

#include "core/model/Templates.h"

#include "core/text/TextFile.h"
#include "support/ModelFixtures.h"
#include "support/ModelInvariants.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include <sys/stat.h>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

using Cells = std::vector<std::string>;

TEST(TemplateCells, SkipBlanksBeforeEachCellAndKeepTheRest)
{
    struct Case
    {
        const char *why;
        std::string line;
        Cells cells;
    } cases[] = {
        {"plain tab separated", "Т-25\t25\t0.4", {"Т-25", "25", "0.4"}},
        {"two tabs make no empty cell", "Т-25\t\t0.4", {"Т-25", "0.4"}},
        {"leading spaces and tabs are not part of a cell", "  \t Т-25\t   25", {"Т-25", "25"}},
        {"spaces inside and at the end are", "ВВ 10 \t25  ", {"ВВ 10 ", "25  "}},
        {"a trailing tab makes no cell", "Т-25\t", {"Т-25"}},
        {"only blanks: no cell", " \t \t", {}},
        {"the word for empty is an ordinary cell here", "пусто\tпусто", {"пусто", "пусто"}},
        {"seventeen columns: the last is ignored",
            "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17",
            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                "16"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TemplateCells(c.line), c.cells) << c.why;
}

TEST(ParseTemplate, CommentsAndBlankLinesDoNotCountAsRows)
{
    const TTemplateText text = ParseTemplate({
        "; catalogue of breakers",
        "",
        "   ",
        "   ; an indented comment",
        "  МАРКА\tU",
        "ВА-1\t0.4",
        "; between rows",
        "",
        "ВА-2\tпусто",
        "\t;not a comment: the line starts with a tab",
    });
    EXPECT_EQ(text.header, (Cells {"МАРКА", "U"}));
    ASSERT_EQ(text.rows.size(), 3u);
    EXPECT_EQ(text.rows[0], (Cells {"ВА-1", "0.4"}));
    EXPECT_EQ(text.rows[1], (Cells {"ВА-2", "пусто"}));
    EXPECT_EQ(text.rows[2], (Cells {";not a comment: the line starts with a tab"}));
}

// Kind Q of the small library carries U (REAL, 2 decimals), МАРКА (STRING) and Z (COMPLEX);
// here it gets the template Q.TXT in a scratch library folder.
class Templates : public SchemeFixture
{
protected:
    Templates()
    {
        folder = fs::temp_directory_path()
            / ("velmora-templates-" + std::to_string(std::random_device {}()));
        fs::create_directories(folder);
        library.SetPath(folder.string());
        for (const auto &kind : library.Kinds()) {
            if (kind->Id() == "Q")
                kind->SetTemplate("Q.TXT", 1);
        }
        path = library.Path() + "Q.TXT";
    }
    ~Templates() override
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void WriteTemplate(const std::vector<std::string> &lines)
    {
        ASSERT_TRUE(WriteTextLines(path, lines).ok);
    }
    std::vector<std::string> FileLines() { return ReadTextLines(path).value_or(Cells {"<none>"}); }

    const TKind &Q() { return *Kind("Q"); }
    // A fresh Q without its default row applied.
    TElem *NewQ() { return AddElem("Q", {0, 0}); }
    std::string MissingQuestion() const
    {
        return "Ошибка 2\rНе могу открыть шаблон " + path + "\rСоздать новый? ";
    }

    fs::path folder;
    std::string path;
};

TEST_F(Templates, AMissingTemplateIsOfferedForCreation)
{
    host.Script({MsgAnswer::No});
    EXPECT_FALSE(OpenTemplate(Q(), library, host));
    ASSERT_EQ(host.Messages(), Cells {MissingQuestion()});
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Confirmation);
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::YesNoHelp);
    EXPECT_FALSE(fs::exists(path)) << "declining must not create the file";

    host.Clear();
    host.Script({MsgAnswer::Yes});
    const auto opened = OpenTemplate(Q(), library, host);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->path, path);
    EXPECT_TRUE(opened->lines.empty());
    EXPECT_EQ(host.Messages(), Cells {MissingQuestion()});
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);

    host.Clear();
    EXPECT_TRUE(OpenTemplate(Q(), library, host)) << "the created file opens silently";
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(Templates, ATemplateThatIsThereButCannotBeReadIsNotReplacedByAnEmptyOne)
{
    // Answering "Yes" to a new template would replace whatever the user keeps under that name;
    // a FIFO would besides block the program.
    struct Case
    {
        const char *what;
        std::function<void()> make;
        std::string reason;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "не обычный файл"},
        {"a folder", [&] { fs::create_directory(path); }, std::strerror(EISDIR)},
    };
    for (const Case &c : cases) {
        c.make();
        host.Clear();
        host.Script({MsgAnswer::Yes});
        EXPECT_FALSE(OpenTemplate(Q(), library, host)) << c.what;
        ASSERT_EQ(host.Messages(), Cells {"Не могу открыть шаблон " + path + "\r" + c.reason})
            << c.what;
        EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
        EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::OkHelp);
        EXPECT_FALSE(fs::is_regular_file(path)) << c.what << " was replaced";
        fs::remove(path);
    }
}

TEST_F(Templates, ATemplateThatCannotBeCreatedIsReported)
{
    library.SetPath((folder / "no such folder").string());
    path = library.Path() + "Q.TXT";
    host.Script({MsgAnswer::Yes});
    EXPECT_FALSE(OpenTemplate(Q(), library, host));
    ASSERT_EQ(host.Messages(),
        (Cells {
            MissingQuestion(), "Не могу создать шаблон " + path + "\r" + std::strerror(ENOENT)}));
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::OkHelp);
}

TEST_F(Templates, AKindWithoutTemplateFileFailsQuietly)
{
    EXPECT_FALSE(OpenTemplate(*Kind("Г"), library, host));
    TElem *source = AddElem("Г", {0, 0});
    ApplyTemplateRow(*source, 1);
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(Templates, ARowSetsTheParametersOfItsColumns)
{
    WriteTemplate({
        "; U first, then columns the kind does not carry",
        "U\tP\tНЕТ\tМАРКА\tZ",
        "6.3\t15\t1\tВВ-10 \t1+j2",
        "\t  10.5\tпусто\tпусто\tпусто\tпусто",
        "пусто\t1\t2\tпусто",
    });
    struct Case
    {
        const char *why;
        int row;
        const char *u;
        const char *mark;
        const char *z;
    } cases[] = {
        {"every carried column, the end spaces of a cell kept", 1, "6.3", "ВВ-10 ", "1+j2"},
        {"leading blanks skipped, \"пусто\" leaves the default", 2, "10.5", "не определен", "0"},
        {"a short row: the cells it lacks change nothing", 3, "0.4", "не определен", "0"},
        {"row 0 applies nothing", 0, "0.4", "не определен", "0"},
        {"a row past the end applies nothing", 4, "0.4", "не определен", "0"},
        {"a negative row applies nothing", -1, "0.4", "не определен", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        TElem *q = NewQ();
        ApplyTemplateRow(*q, c.row);
        EXPECT_EQ(q->GetText(1), c.u);
        EXPECT_EQ(q->GetText(2), c.mark);
        EXPECT_EQ(q->GetText(3), c.z);
        EXPECT_TRUE(host.Messages().empty()) << host.Dump();
        EXPECT_MODEL_SOUND(*scheme);
    }
}

// A cell the number reader cannot read is reported as the parameter dialog reports a typed
// one, naming the column's parameter; the other cells of the row are applied all the same.
TEST_F(Templates, AnUnreadableCellIsNamedInTheParameterDialogsWording)
{
    WriteTemplate({"U\tМАРКА", "6,3кВ\tВВ-10"});
    TElem *q = NewQ();
    ApplyTemplateRow(*q, 1);
    EXPECT_EQ(host.Messages(),
        Cells {"U (Напряжение): ожидается число, например 630 или 0,63k (неизвестный множитель "
               "«кВ»)"});
    EXPECT_EQ(q->GetText(2), "ВВ-10");
}

TEST_F(Templates, TheDefaultRowIsTheKindsRow)
{
    WriteTemplate({"МАРКА", "first", "second"});
    for (const auto &kind : library.Kinds()) {
        if (kind->Id() == "Q")
            kind->SetTemplate("Q.TXT", 2);
    }
    TElem *q = NewQ();
    ApplyDefaultTemplateRow(*q);
    EXPECT_EQ(q->GetText(2), "second");
}

TEST_F(Templates, AHeaderOnlyFileAppliesNothingAndGivesOneEmptyDialogRow)
{
    WriteTemplate({"; no data yet", "U\tМАРКА"});
    TElem *q = NewQ();
    ApplyTemplateRow(*q, 1);
    EXPECT_EQ(q->GetText(1), "0.4");
    EXPECT_EQ(q->GetText(2), "не определен");
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();

    const TTemplateTable table = ReadTemplateTable(Q(), FileLines());
    ASSERT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.Row(0), (Cells {"", "", ""}));
    EXPECT_FALSE(table.CanDeleteRow());
    EXPECT_TRUE(table.ChosenValues().empty());
}

TEST_F(Templates, RowZeroStillOpensTheTemplate)
{
    // The question comes even though nothing would be applied: placing a primitive of a kind
    // whose template is missing offers to create it.
    host.Script({MsgAnswer::No});
    TElem *q = NewQ();
    ApplyTemplateRow(*q, 0);
    EXPECT_EQ(host.Messages(), Cells {MissingQuestion()});
}

TEST_F(Templates, OnlySixteenColumnsAreRead)
{
    WriteTemplate({"A1\tA2\tA3\tA4\tA5\tA6\tA7\tA8\tA9\tA10\tA11\tA12\tA13\tA14\tA15\tМАРКА\tU",
        "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\tТ-16\t99"});
    TElem *q = NewQ();
    ApplyTemplateRow(*q, 1);
    EXPECT_EQ(q->GetText(2), "Т-16");
    EXPECT_EQ(q->GetText(1), "0.4") << "the seventeenth column must be ignored";
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

TEST_F(Templates, TheDialogTableFollowsTheKindsOrder)
{
    // File columns in another order, one the kind does not carry and one unknown: the table
    // has U, МАРКА, Z in the kind's order and nothing else.
    const TTemplateTable table = ReadTemplateTable(
        Q(), {"Z\tНЕТ\tМАРКА\tP\tU", "1+j2\tx\tВВ-10\t15\t6.3", "пусто\tx\tВВ-6", "; end"});
    ASSERT_EQ(table.ColumnCount(), 3);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.Row(0), (Cells {"6.3", "ВВ-10", "1+j2"}));
    EXPECT_EQ(table.Row(1), (Cells {"", "ВВ-6", ""}));
    EXPECT_TRUE(table.Unchanged());
}

TEST_F(Templates, EveryEditClearsTheUnchangedFlag)
{
    const std::vector<std::string> lines {"U\tМАРКА", "6.3\tA", "10\tB"};
    struct Case
    {
        const char *edit;
        void (*apply)(TTemplateTable &);
    } cases[] = {
        {"add", [](TTemplateTable &t) { t.AddRow(); }},
        {"delete", [](TTemplateTable &t) { t.DeleteRow(); }},
        {"move", [](TTemplateTable &t) { t.MoveRow(0, 1); }},
        {"cell", [](TTemplateTable &t) { t.SetCell(1, 1, "B"); }},
    };
    for (const Case &c : cases) {
        TTemplateTable table = ReadTemplateTable(Q(), lines);
        table.SetCurrent(1);
        EXPECT_TRUE(table.Unchanged()) << "choosing a row is no change";
        c.apply(table);
        EXPECT_FALSE(table.Unchanged()) << c.edit;
    }
}

TEST_F(Templates, DialogRowsAreAddedDeletedAndMoved)
{
    TTemplateTable table = ReadTemplateTable(Q(), {"U\tМАРКА", "6.3\tA", "10\tB", "35\tC"});
    auto marks = [&table] {
        std::string s;
        for (int r = 0; r < table.RowCount(); ++r)
            s += table.Cell(r, 1) + ";";
        return s;
    };

    table.SetCurrent(0);
    table.AddRow();
    EXPECT_EQ(marks(), "A;;B;C;") << "a new row goes directly below the current one";
    EXPECT_EQ(table.Current(), 1);
    EXPECT_EQ(table.Row(1), (Cells {"", "", ""})) << "shown blank, not as the file's word";

    table.MoveRow(3, 0);
    EXPECT_EQ(marks(), "C;A;;B;");
    table.MoveRow(0, 2);
    EXPECT_EQ(marks(), "A;;C;B;");

    table.SetCurrent(3);
    table.DeleteRow();
    EXPECT_EQ(marks(), "A;;C;");
    EXPECT_EQ(table.Current(), 2) << "deleting the last row moves to the one above";
    table.SetCurrent(0);
    table.DeleteRow();
    table.DeleteRow();
    EXPECT_EQ(marks(), "C;");
    EXPECT_FALSE(table.CanDeleteRow());
    table.DeleteRow();
    EXPECT_EQ(marks(), "C;") << "the last row stays";
}

TEST_F(Templates, OkCopiesTheNonEmptyCellsOfTheCurrentRow)
{
    TTemplateTable table = ReadTemplateTable(Q(), {"U\tМАРКА\tZ", "6.3\tпусто\t1+j2"});
    using Values = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(table.ChosenValues(), (Values {{1, "6.3"}, {3, "1+j2"}}));

    // A row added and chosen without editing has no values; the word typed into a cell is the
    // file's mark of an empty cell, and no value either.
    table.AddRow();
    EXPECT_EQ(table.ChosenValues(), Values {});
    table.SetCell(1, 0, "пусто");
    table.SetCell(1, 1, "ВВ-10");
    EXPECT_EQ(table.ChosenValues(), (Values {{2, "ВВ-10"}}));
}

TEST_F(Templates, TheDialogOpensOnTheRowHoldingTheValuesOrOnNone)
{
    // Columns U, МАРКА, Z of the kind (slots 1 to 3).
    const TTemplateTable table = ReadTemplateTable(
        Q(), {"U\tМАРКА\tZ", "6.3\tВВ-10\t1+j2", "10\tВВ-10\tпусто", "пусто\tпусто\tпусто"});
    struct Case
    {
        const char *name;
        std::vector<std::string> values; // slots 1 to 3
        int row;
    };
    const Case cases[] = {
        {"every filled cell the same", {"6.3", "ВВ-10", "1+j2"}, 0},
        {"numbers as numbers", {"6.30", "ВВ-10", "1+j2"}, 0},
        {"a number with a comma and a multiplier", {"0,0063k", "ВВ-10", "1+j2"}, 0},
        {"an empty cell holds anything", {"10", "ВВ-10", "5+j5"}, 1},
        {"one value differs", {"6.3", "ВВ-6", "1+j2"}, -1},
        {"a row without values matches nothing", {"", "", ""}, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(table.RowMatching(
                      [&c](int slot) { return c.values.at(static_cast<size_t>(slot - 1)); }),
            c.row)
            << c.name;
    }

    // Without a current row OK copies nothing, deleting is off, and a new row goes last.
    TTemplateTable none = table;
    none.ClearCurrent();
    EXPECT_TRUE(none.ChosenValues().empty());
    EXPECT_FALSE(none.CanDeleteRow());
    none.DeleteRow();
    EXPECT_EQ(none.RowCount(), 3);
    none.AddRow();
    EXPECT_EQ(none.RowCount(), 4);
    EXPECT_EQ(none.Current(), 3);
}

TEST_F(Templates, SavingWritesTheKindsColumnsAndReadsBack)
{
    WriteTemplate(
        {"; comment that saving keeps", "МАРКА\tP\tU", "ВВ-10\t15\t6.3", "ВВ-6\t15\tпусто"});
    TTemplateTable table = ReadTemplateTable(Q(), FileLines());
    table.SetCell(1, 2, "   "); // blank: written as the word, or the next cell would slide in
    table.SetCell(0, 1, "ВВ\t10"); // a tab typed into a cell must not make a new column
    ASSERT_TRUE(SaveTemplateTable(Q(), table, path, host)) << host.Dump();
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
    // The file's columns in its order, P (which the kind does not carry) with its cells; Z
    // stays out, as no row fills it.
    EXPECT_EQ(FileLines(),
        (Cells {
            "; comment that saving keeps", "МАРКА\tP\tU", "ВВ 10\t15\t6.3", "ВВ-6\t15\tпусто"}));

    const TTemplateTable back = ReadTemplateTable(Q(), FileLines());
    ASSERT_EQ(back.RowCount(), 2);
    EXPECT_EQ(back.Row(0), (Cells {"6.3", "ВВ 10", ""}));
    EXPECT_EQ(back.Row(1), (Cells {"", "ВВ-6", ""}));
}

// Saving rewrites only what the user changed: the file's comments stay where they were (with
// their row when rows move, on to the next row when theirs is deleted), its columns keep their
// order, a column the kind does not carry keeps its cells, rows left alone keep their bytes,
// and a column is added only where the user filled it.
TEST_F(Templates, SavingKeepsTheFilesCommentsColumnsAndUntouchedRows)
{
    const Cells file {"; серия ВВ", "МАРКА\tP\tU", "; до 6 кВ", "ВВ-6  \t15\t6.3", "; 10 кВ",
        "ВВ-10\t20\t10", "; конец"};
    struct Case
    {
        const char *edit;
        void (*apply)(TTemplateTable &);
        Cells saved;
    } cases[] = {
        {"a cell", [](TTemplateTable &t) { t.SetCell(1, 0, "11"); },
            {"; серия ВВ", "МАРКА\tP\tU", "; до 6 кВ", "ВВ-6  \t15\t6.3", "; 10 кВ",
                "ВВ-10\t20\t11", "; конец"}},
        {"a row moved", [](TTemplateTable &t) { t.MoveRow(1, 0); },
            {"; серия ВВ", "МАРКА\tP\tU", "; 10 кВ", "ВВ-10\t20\t10", "; до 6 кВ",
                "ВВ-6  \t15\t6.3", "; конец"}},
        {"a row deleted",
            [](TTemplateTable &t) {
                t.SetCurrent(0);
                t.DeleteRow();
            },
            {"; серия ВВ", "МАРКА\tP\tU", "; до 6 кВ", "; 10 кВ", "ВВ-10\t20\t10", "; конец"}},
        {"an empty row added",
            [](TTemplateTable &t) {
                t.SetCurrent(1);
                t.AddRow();
            },
            {"; серия ВВ", "МАРКА\tP\tU", "; до 6 кВ", "ВВ-6  \t15\t6.3", "; 10 кВ",
                "ВВ-10\t20\t10", "пусто\tпусто\tпусто", "; конец"}},
        {"a column filled",
            [](TTemplateTable &t) {
                t.SetCurrent(1);
                t.AddRow();
                t.SetCell(2, 2, "1+j2");
            },
            {"; серия ВВ", "МАРКА\tP\tU\tZ", "; до 6 кВ", "ВВ-6  \t15\t6.3\tпусто", "; 10 кВ",
                "ВВ-10\t20\t10\tпусто", "пусто\tпусто\tпусто\t1+j2", "; конец"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        WriteTemplate(file);
        TTemplateTable table = ReadTemplateTable(Q(), FileLines());
        c.apply(table);
        ASSERT_TRUE(SaveTemplateTable(Q(), table, path, host)) << host.Dump();
        EXPECT_EQ(FileLines(), c.saved);
    }
    WriteTemplate(file);
    const TTemplateTable untouched = ReadTemplateTable(Q(), FileLines());
    EXPECT_EQ(TemplateTableLines(Q(), untouched), file);
}

// A cell the template file could not give back as typed is named, and such a table is not
// saved: a tab would split it, a leading space vanish, a leading ";" make its row a comment,
// a sign outside the code page come back as "?".
TEST_F(Templates, CellsTheFileCouldNotGiveBackAreRefused)
{
    struct Case
    {
        std::string cell;
        const char *fault; // none: the cell is kept
    } cases[] = {
        {"ВВ\t10", "Шаблон, строка 1, МАРКА: табуляция разделяет ячейки файла шаблона"},
        {" ВВ-10", "Шаблон, строка 1, МАРКА: ячейка не может начинаться с пробела"},
        {";ВВ-10",
            "Шаблон, строка 1, МАРКА: ячейка не может начинаться с «;»: так в файле "
            "начинается комментарий"},
        {"3×95",
            "Шаблон, строка 1, МАРКА: символ «×» нельзя записать в файл схемы (кодировка "
            "1251); можно написать: «3x95»"},
        {"ВВ-10 ;исп. 2", nullptr},
        {"   ", nullptr}, // blank is empty
        {"", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        host.Clear();
        WriteTemplate({"МАРКА\tU", "ВВ-6\t6.3"});
        TTemplateTable table = ReadTemplateTable(Q(), FileLines());
        table.SetCell(0, 1, c.cell);
        const auto fault = TemplateTableFault(Q(), table);
        EXPECT_EQ(fault.value_or("none"), c.fault != nullptr ? c.fault : "none");
        if (c.fault == nullptr)
            continue;
        EXPECT_FALSE(OfferTemplateSave(Q(), table, path, host));
        EXPECT_EQ(host.Messages(), Cells {"Шаблон не сохранен.\r" + std::string(c.fault)});
        EXPECT_EQ(FileLines(), (Cells {"МАРКА\tU", "ВВ-6\t6.3"}));
    }
}

TEST_F(Templates, AFailedSaveIsReported)
{
    const TTemplateTable table = ReadTemplateTable(Q(), {"U", "6.3"});
    const std::string badPath = (folder / "no such folder" / "Q.TXT").string();
    EXPECT_FALSE(SaveTemplateTable(Q(), table, badPath, host));
    EXPECT_EQ(host.Messages(),
        Cells {"Не могу создать шаблон " + badPath + "\r" + std::strerror(ENOENT)});
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::OkHelp);
}

TEST_F(Templates, SavingIsOfferedOnlyAfterAChange)
{
    WriteTemplate({"U", "6.3"});
    TTemplateTable table = ReadTemplateTable(Q(), FileLines());
    EXPECT_FALSE(OfferTemplateSave(Q(), table, path, host));
    EXPECT_TRUE(host.Messages().empty()) << "an untouched table is not offered for saving";

    table.SetCell(0, 0, "10");
    const std::string question = "Сохранить шаблон?\r(" + path + ")";
    host.Script({MsgAnswer::No});
    EXPECT_FALSE(OfferTemplateSave(Q(), table, path, host));
    EXPECT_EQ(host.Messages(), Cells {question});
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::YesNoHelp);
    EXPECT_EQ(FileLines(), (Cells {"U", "6.3"}));

    host.Clear();
    host.Script({MsgAnswer::Yes});
    EXPECT_TRUE(OfferTemplateSave(Q(), table, path, host));
    EXPECT_EQ(host.Messages(), Cells {question});
    EXPECT_EQ(FileLines(), (Cells {"U", "10"}));
}

} // namespace
} // namespace velmora::test
