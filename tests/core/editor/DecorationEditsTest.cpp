// What the decoration dialogs apply when the user accepts them, engine level on a shown scheme
// window with fixed-width metrics: each change reaches the saved text, marks the scheme changed
// and is one step of the history, so that one undo gives back the bytes before it. The table
// dialog's kind and mask rules and the refusals (a picture that does not load, a mask too long
// for the kind) change nothing.
#include "core/editor/DecorationEdits.h"
#include "core/decorations/DecorationFixture.h"
#include "core/decorations/FramePrim.h"
#include "core/decorations/ImagePrim.h"
#include "core/decorations/Inscription.h"
#include "core/decorations/Paragraph.h"
#include "core/decorations/TablePrim.h"
#include "core/document/SchemeFile.h"
#include "core/editor/LabelDialog.h"
#include "core/editor/TableEdit.h"
#include "support/EditorFixtures.h"

#include <functional>

namespace velmora::test {
namespace {

class DecorationEdits : public EditorFixture
{
protected:
    DecorationEdits()
    {
        // Picture files are looked up beside the scheme.
        editor.reset();
        // The fixture's editor was built on the old document, so it goes before that document is
        // replaced, and a new one is built on the new document below.
        document = std::make_unique<TSchemeDocument>(host, library,
            TDecorationServices {metrics, pictures, settings.inscriptionFont, "/schemes", {}, {}},
            documentEvents);
        editor = std::make_unique<TSchemeEditor>(*document, settings, editorHost, metrics);
        editor->Shown();
        // The probe knows a picture by its full path, while the edits name only the file:
        // "logo.png" is found because the document was given "/schemes" as its directory.
        pictures.files["/schemes/logo.png"] = {64, 32};
        pictures.files["/schemes/wide.svg"] = {300, 20};
    }

    // The entry is chosen by its name in the list and placed by a right click, as a user does it,
    // and the new decoration is the last in the scheme. The entry must make a T; TDecoration
    // itself fits any of them, which the parameterised test relies on.
    template<class T>
    T &PlaceDecoration(const char *entry, Point at = {40, 60})
    {
        ChooseDecoration(entry);
        RightClick(at);
        EXPECT_FALSE(Scheme().Decorations().empty()) << host.Dump();
        auto *made = dynamic_cast<T *>(Scheme().Decorations().back().get());
        EXPECT_NE(made, nullptr) << entry;
        return *made;
    }

    static std::vector<std::string> Block(const TDecoration &decoration)
    {
        std::vector<std::string> lines;
        decoration.WriteText(lines, false);
        return lines;
    }

    FakeImageProbe pictures;
};

// Each accept function stands for one dialog: it takes the edit's values from the decoration,
// changes some and applies them as OK would.
struct EditCase
{
    const char *name;
    const char *entry;
    std::function<void(TSchemeEditor &, TDecoration &)> accept;
    std::vector<std::string> block; // the decoration's block afterwards
};

// The default inscription font as a block line: the style is a byte.
const std::string kFontLine = "Arial Cyr|\x01|-15|8388608";

// The blocks are compared whole, so a value that the edit did not mean to touch shows up as well.
// Fields left alone come from the edit's Of and must survive being applied again.
const EditCase kEditCases[] = {
    {"ParagraphOfTwoCentredLines", "абзац",
        [](TSchemeEditor &editor, TDecoration &decoration) {
            auto &paragraph = dynamic_cast<TParagraph &>(decoration);
            TParagraphEdit edit = TParagraphEdit::Of(paragraph);
            edit.lines = {"Щит 0,4 кВ", "ввод 1"};
            edit.alignment = kAlignCenter;
            edit.interval = 50;
            // The font becomes one line of the block, its four values parted by bars, with the
            // style written as a raw byte: 2 appears as \x02 and not as a digit.
            edit.font = FontSpec {"Times New Roman", 2, -14, 255};
            edit.Apply(editor, paragraph);
        },
        {"100", "100", "0", "50", "2", "Times New Roman|\x02|-14|255", "Щит 0,4 кВ", "ввод 1",
            "#end#"}},
    {"DottedBlueFrame", "рамка",
        [](TSchemeEditor &editor, TDecoration &decoration) {
            auto &frame = dynamic_cast<TFramePrim &>(decoration);
            TFrameEdit edit = TFrameEdit::Of(frame);
            EXPECT_EQ(edit.styleCode, 1) << "a new frame is dashed";
            edit.styleCode = 2;
            edit.colour = 16711680;
            edit.Apply(editor, frame);
        },
        {"100", "100", "2", "16711680"}},
    {"AutoSizedPictureBesideTheScheme", "рисунок",
        [](TSchemeEditor &editor, TDecoration &decoration) {
            auto &image = dynamic_cast<TImagePrim &>(decoration);
            TImageEdit edit = TImageEdit::Of(image);
            edit.fileName = "logo.png";
            // Both options end up in a single byte of the block, 5, and the size written after it,
            // 64 by 32, is the picture's own.
            edit.autoSize = true;
            edit.stretch = true;
            EXPECT_TRUE(edit.Apply(editor, image));
        },
        // Auto-size comes before the picture, which then gives its size.
        {"logo.png", std::string(1, '\x05'), "64", "32"}},
    {"TableWithOtherLinesAndNoAutoSize", "таблица",
        [](TSchemeEditor &editor, TDecoration &decoration) {
            auto &table = dynamic_cast<TTablePrim &>(decoration);
            // The functions in this table have no fixture to ask, so the library is reached
            // through the table's own scheme.
            TTableEdit edit = TTableEdit::Of(table, table.Scheme().Library());
            edit.autoSize = false;
            edit.vertLineWidth = 3;
            edit.horzLineWidth = 0;
            edit.interval = -50;
            edit.alignment = kAlignRight;
            edit.Apply(editor, table);
        },
        // Without auto-size the table keeps the size it had with its old lines.
        {"", "", "45|45|45|45|", "184", "72", "-50", "0", "3", "0", "1", kFontLine}},
};

class EditingADecoration : public DecorationEdits, public ::testing::WithParamInterface<EditCase>
{ };

// The scheme is marked saved first, so that a cleared flag can only come from the edit. Comparing
// the whole saved text, and not just the block, also shows a change that leaked into another part
// of the scheme.
TEST_P(EditingADecoration, ChangesItsBlockAndOneUndoGivesBackTheBytes)
{
    const EditCase &c = GetParam();
    TDecoration &decoration = PlaceDecoration<TDecoration>(c.entry);
    editor->SetSaved(true);
    const std::string before = SavedText();
    const int records = editor->History().Count();
    const int repaints = editorHost.repaints;

    c.accept(*editor, decoration);
    EXPECT_EQ(Block(decoration), c.block);
    EXPECT_FALSE(editor->IsSaved());
    EXPECT_GT(editorHost.repaints, repaints);
    // Exactly one record may be added, since a second would need a second undo. Records count from
    // zero, so the old count is the index of the new one.
    ASSERT_EQ(editor->History().Count(), records + 1);
    EXPECT_EQ(editor->History().Record(records).kind, RecordKind::Properties);
    const std::string edited = SavedText();

    // Minus one steps back and plus one forward. The redo is checked as well because a record
    // could give back the old state and still have lost the new one.
    editor->History().Replay(-1);
    EXPECT_EQ(SavedText(), before);
    editor->History().Replay(1);
    EXPECT_EQ(SavedText(), edited);
}

// The case names become part of the test names, which GoogleTest allows to hold only letters,
// digits and underscores; hence their spelling without spaces.
INSTANTIATE_TEST_SUITE_P(DecorationDialogs, EditingADecoration, ::testing::ValuesIn(kEditCases),
    [](const auto &test) { return std::string(test.param.name); });

struct TextCase
{
    const char *text;
    std::vector<std::string> lines;
};

// The text box's text and the paragraph's lines: a break ends a line, and only a break at the
// very end opens none.
TEST(ParagraphText, LinesAreTheTextBetweenBreaks)
{
    const TextCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
    };
    // The lines are compared after the round trip and not the text, since "a" and "a\n" both give
    // one line. A single empty line must still differ from no lines at all: its text cannot be
    // empty, or reading it back would give none.
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.text);
        TParagraphEdit edit;
        edit.SetText(c.text);
        EXPECT_EQ(edit.lines, c.lines);
        TParagraphEdit again;
        again.SetText(edit.Text());
        EXPECT_EQ(again.lines, c.lines) << "the text of the lines gives them back";
    }
}

// The code is a plain number that nothing limits to the list, so 7 needs a defined result when the
// frame is drawn.
TEST_F(DecorationEdits, FrameStyleCodesOutsideTheListDrawSolid)
{
    auto &frame = PlaceDecoration<TFramePrim>("рамка");
    TFrameEdit edit = TFrameEdit::Of(frame);
    edit.styleCode = 7;
    edit.Apply(*editor, frame);
    EXPECT_EQ(frame.PenStyle(), TPenStyle::Solid);
}

TEST_F(DecorationEdits, APictureThatDoesNotLoadLeavesTheOldOneAndRecordsNothing)
{
    // A picture is loaded first so that there is an old one to lose, and the scheme is then marked
    // saved so that a change would show.
    auto &image = PlaceDecoration<TImagePrim>("рисунок");
    TImageEdit shown = TImageEdit::Of(image);
    shown.fileName = "logo.png";
    ASSERT_TRUE(shown.Apply(*editor, image));
    editor->SetSaved(true);
    const std::string before = SavedText();
    const int records = editor->History().Count();
    host.Clear();

    TImageEdit edit = TImageEdit::Of(image);
    edit.fileName = "missing.bmp";
    // Centring is changed along with the bad name to show that a refusal drops the whole edit: the
    // picture must not be left centred with its old file.
    edit.center = true;
    EXPECT_FALSE(edit.Apply(*editor, image));
    EXPECT_EQ(
        host.Messages(), (std::vector<std::string> {"Не могу загрузить рисунок\rmissing.bmp"}));
    ASSERT_NE(host.LastMessage(), nullptr);
    EXPECT_EQ(host.LastMessage()->kind, MsgKind::Error);
    EXPECT_EQ(host.LastMessage()->buttons, MsgButtons::OkHelp);
    EXPECT_EQ(SavedText(), before);
    EXPECT_FALSE(image.Center());
    EXPECT_EQ(image.PicturePath(), "/schemes/logo.png");
    EXPECT_EQ(editor->History().Count(), records);
    EXPECT_TRUE(editor->IsSaved());
}

TEST_F(DecorationEdits, APictureNameTheFileCouldNotHoldIsRefused)
{
    auto &image = PlaceDecoration<TImagePrim>("рисунок");
    // The probe is given this very name, so loading would succeed and the refusal can come only
    // from the check against the code page.
    pictures.files["/schemes/схема①.png"] = {64, 32};
    const std::string before = SavedText();
    host.Clear();
    TImageEdit edit = TImageEdit::Of(image);
    edit.fileName = "схема①.png";
    EXPECT_FALSE(edit.Apply(*editor, image)) << "it loads, but the scheme would lose it";
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Рисунок, имя файла: символ «①» нельзя записать в файл схемы "
                                   "(кодировка 1251)"}));
    EXPECT_EQ(SavedText(), before);
}

TEST_F(DecorationEdits, AnEmptyFileNameTakesThePictureAway)
{
    auto &image = PlaceDecoration<TImagePrim>("рисунок");
    TImageEdit edit = TImageEdit::Of(image);
    edit.fileName = "logo.png";
    ASSERT_TRUE(edit.Apply(*editor, image));
    // An empty name is a request and not a failed load: the edit succeeds without a message, and
    // the first line of the block, the file name, becomes empty.
    edit.fileName.clear();
    EXPECT_TRUE(edit.Apply(*editor, image));
    EXPECT_EQ(Block(image).front(), "");
    EXPECT_TRUE(host.Messages().empty()) << host.Dump();
}

class TableEdits : public DecorationEdits
{
protected:
    // A table of the breakers listing their names: two breakers, Q1 and Q2.
    TTablePrim &BreakerTable()
    {
        // The breakers are placed before the table is filled, since its cells come from the scheme
        // at the time of the edit. The kind is set before the mask because a mask is taken only
        // when there is a kind. Messages are cleared so that a test sees just its own.
        Place("Q", {300, 100});
        Place("Q", {400, 100});
        auto &table = PlaceDecoration<TTablePrim>("таблица");
        TTableEdit edit = TTableEdit::Of(table, library);
        edit.SetKind(*Kind("Q"));
        edit.TakeChosenMask("1");
        edit.Apply(*editor, table);
        host.Clear();
        return table;
    }

    static std::vector<std::string> Column(const TTablePrim &table, int col)
    {
        std::vector<std::string> cells;
        // In the breakers' table row 0 holds the heading of the column and the elements start at
        // row 1; with the mask "1" the names stand in column 1.
        for (int row = 0; row < table.RowCount(); ++row) {
            cells.push_back(table.Cell(col, row));
        }
        return cells;
    }
};

// Without a kind the dialog must still have something to show, so the text says that it is not
// defined, while the pointer is null and the identifier empty.
TEST_F(TableEdits, ANewTableHasNoKindAndItsDialogSaysSo)
{
    auto &table = PlaceDecoration<TTablePrim>("таблица");
    const TTableEdit edit = TTableEdit::Of(table, library);
    EXPECT_EQ(edit.Kind(), nullptr);
    EXPECT_EQ(edit.KindText(), "(не определен)");
    EXPECT_EQ(edit.KindId(), "");
    EXPECT_EQ(edit.font, settings.inscriptionFont);
}

TEST_F(TableEdits, AcceptingRebuildsTheTableFromTheSchemeAsItIsNow)
{
    TTablePrim &table = BreakerTable();
    EXPECT_EQ(table.KindId(), "Q");
    EXPECT_EQ(Column(table, 1), (std::vector<std::string> {"SN |Уникальное имя, ", "Q1", "Q2"}));

    // The third breaker arrives after the table was filled. The edit is then applied with nothing
    // changed in it, and that alone must bring Q3 into the last row.
    Place("Q", {500, 100});
    TTableEdit edit = TTableEdit::Of(table, library);
    EXPECT_EQ(edit.KindText(), "Выключатель");
    edit.Apply(*editor, table);
    EXPECT_EQ(Column(table, 1).back(), "Q3");
}

TEST_F(TableEdits, AKindMissingFromTheLibraryKeepsTheCellsAndIsDropped)
{
    TTablePrim &table = BreakerTable();
    // The identifier is set past the dialog, to one that the library does not know. The cells are
    // read after this, so the comparison below concerns only what applying the edit does: with no
    // kind to rebuild from, the old cells stay and the identifier goes.
    table.SetKindId("НЕТ");
    const std::vector<std::string> cells = Column(table, 1);
    TTableEdit edit = TTableEdit::Of(table, library);
    EXPECT_EQ(edit.KindText(), "(не определен)");
    edit.Apply(*editor, table);
    EXPECT_EQ(Column(table, 1), cells);
    EXPECT_EQ(table.KindId(), "");
}

TEST_F(TableEdits, AMaskTooLongForTheKindIsRefusedAndTheCellsStay)
{
    TTablePrim &table = BreakerTable();
    const std::vector<std::string> cells = Column(table, 1);
    TTableEdit edit = TTableEdit::Of(table, library);
    // The breaker has three own parameters: 28 slots.
    const std::string tooLong(29, '1');
    // The mask is taken over as it is, and its length is checked only when the edit is applied: 29
    // characters against 28 slots. The refusal names the mask, and the table keeps its two
    // columns.
    edit.TakeChosenMask(tooLong);
    edit.Apply(*editor, table);
    EXPECT_EQ(host.Messages(),
        (std::vector<std::string> {"Слишком много параметров ключа сводки [" + tooLong + "]"}));
    EXPECT_EQ(table.ColCount(), 2);
    EXPECT_EQ(Column(table, 1), cells);
}

struct MaskChoice
{
    bool withKind;
    const char *chosen;
    const char *expected;
};

TEST_F(TableEdits, TheChosenMaskReplacesTheOldOneOnlyForAKind)
{
    const MaskChoice choices[] = {
        {true, "0101", "0101"},
        {true, "", "11"}, // the chooser was cancelled
        {false, "0101", ""}, // nothing to choose from
        {false, "", ""},
    };
    auto &table = PlaceDecoration<TTablePrim>("таблица");
    for (const MaskChoice &choice : choices) {
        SCOPED_TRACE(std::string(choice.chosen) + (choice.withKind ? " with a kind" : ""));
        // The edit is made anew for each row and is not applied, so one row's kind and mask cannot
        // reach the next. With a kind the mask "11" is put in first, so that an empty choice has
        // an old value to keep.
        TTableEdit edit = TTableEdit::Of(table, library);
        if (choice.withKind) {
            edit.SetKind(*Kind("Q"));
            edit.TakeChosenMask("11");
        }
        edit.TakeChosenMask(choice.chosen);
        EXPECT_EQ(edit.Mask(), choice.expected);
    }
}

} // namespace
} // namespace velmora::test

namespace velmora::test {
namespace {

// Texts that look like the scheme file's own lines: each must come back from a save and a
// reopening exactly as typed, and the decorations after it with it, or be refused at OK.
class TypedTexts : public DecorationEdits
{
protected:
    // What a reopening of the saved text writes again.
    std::vector<std::string> Reread(const std::vector<std::string> &saved)
    {
        TSchemeDocument reread(host, library,
            TDecorationServices {metrics, pictures, settings.inscriptionFont, "/schemes", {}, {}},
            documentEvents);
        // Reading into a fresh document and writing that one again makes the comparison cover the
        // whole file: a text mistaken for one of the file's own lines would change what is written
        // from there on.
        ReadSchemeLines(reread, saved);
        return SchemeFileLines(reread.Scheme(), [](int) {});
    }
};

struct TypedTextCase
{
    std::string text;
    const char *refusal; // a part of the message; none where the text is kept
};

// The first rows resemble section headings, references and marks of the file but must be kept, as
// must "#end#x", which is not the closing line although it begins like it. The later rows hold
// characters that code page 1251 lacks, or a break inside a single line. The smiley must be
// reported as one character and not as the parts of its encoding.
const TypedTextCase kTypedTexts[] = {
    {"[ссылки]", nullptr},
    {"[примитивы]", nullptr},
    {"280,70:К:", nullptr},
    {"К1:", nullptr},
    {"-", nullptr},
    {"U=0.4", nullptr},
    {"10,10/", nullptr},
    {"#end#x", nullptr},
    {"", nullptr},
    {"  с пробелами  ", nullptr},
    {"мм2, 3x95, >=", nullptr},
    {"Ом·м № «кавычки» — тире", nullptr},
    {"R = 5 Ω", "«Ω»"},
    {"F ≥ 95 мм²", "«≥», «²»"},
    {"мм²", "можно написать: «мм2»"},
    {"🙂", "«🙂»"},
    {"две\rстроки", "одну строку"},
};

TEST_F(TypedTexts, AParagraphGivesEveryLineBackOrRefusesIt)
{
    auto &paragraph = PlaceDecoration<TParagraph>("абзац");
    // The frame goes after the paragraph in the scheme, so a paragraph that ends too early or too
    // late in the file would spoil it.
    PlaceDecoration<TFramePrim>("рамка", {300, 300});
    for (const TypedTextCase &c : kTypedTexts) {
        SCOPED_TRACE(c.text);
        host.Clear();
        TParagraphEdit edit = TParagraphEdit::Of(paragraph);
        edit.lines = {"до", c.text, "после"};
        // The fault is asked for before the edit is applied, the order in which OK must work. A
        // refused text is not applied, and the paragraph keeps the last text that was accepted.
        const auto fault = edit.Fault();
        if (c.refusal != nullptr) {
            ASSERT_TRUE(fault.has_value());
            EXPECT_NE(fault->find("строка 2: "), std::string::npos) << *fault;
            EXPECT_NE(fault->find(c.refusal), std::string::npos) << *fault;
            continue;
        }
        ASSERT_FALSE(fault.has_value()) << *fault;
        edit.Apply(*editor, paragraph);
        const std::vector<std::string> saved = SavedLines();
        EXPECT_EQ(Reread(saved), saved) << "the frame after the paragraph is read too";
        EXPECT_EQ(paragraph.lines, edit.lines);
    }
}

TEST_F(TypedTexts, TheLineThatEndsAParagraphInTheFileIsRefused)
{
    auto &paragraph = PlaceDecoration<TParagraph>("абзац");
    TParagraphEdit edit = TParagraphEdit::Of(paragraph);
    // Only a line that equals the closing mark is refused. Written to the file it would end the
    // paragraph there, and the third line would be read as a line of the scheme itself.
    edit.SetText("первая\n#end#\n[ссылки]");
    const auto fault = edit.Fault();
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault,
        "Абзац, строка 2: строка «#end#» в файле схемы завершает абзац, поэтому в тексте её "
        "записать нельзя");
}

TEST_F(TypedTexts, AnInscriptionGivesItsTextBackOrRefusesIt)
{
    auto &inscription = PlaceDecoration<TInscription>("надпись");
    PlaceDecoration<TFramePrim>("рамка", {300, 300});
    for (const TypedTextCase &c : kTypedTexts) {
        SCOPED_TRACE(c.text);
        TLabelDialogState state = InscriptionDialogState(inscription);
        state.text = c.text;
        const auto fault = LabelTextFault(state);
        // The table of texts is shared with the paragraph, where an empty line is allowed, so the
        // one case that differs here is settled before the refusal column is looked at.
        if (c.text.empty()) {
            EXPECT_EQ(fault, kEmptyInscriptionFault) << "an empty inscription could not be seen";
            continue;
        }
        if (c.refusal != nullptr) {
            ASSERT_TRUE(fault.has_value());
            EXPECT_TRUE(fault->starts_with("Надпись: ")) << *fault;
            EXPECT_NE(fault->find(c.refusal), std::string::npos) << *fault;
            continue;
        }
        ASSERT_FALSE(fault.has_value()) << *fault;
        AcceptInscription(*editor, inscription, state);
        const std::vector<std::string> saved = SavedLines();
        EXPECT_EQ(Reread(saved), saved);
        EXPECT_EQ(inscription.Text(), c.text);
    }
    // Blanks alone are as invisible as no text, so they are refused in the same way, whereas the
    // text with spaces around its words was kept with them above.
    for (const char *blank : {" ", "  \t "}) {
        TLabelDialogState state = InscriptionDialogState(inscription);
        state.text = blank;
        EXPECT_EQ(LabelTextFault(state), kEmptyInscriptionFault) << "«" << blank << "»";
    }
    // A mark label's text is its mask's, which the dialog does not edit.
    TLabelDialogState mark;
    // A state not made from an inscription stands for a mark label, and the character that is
    // refused in an inscription passes here.
    mark.text = "мм²";
    EXPECT_FALSE(LabelTextFault(mark).has_value());
}

// Every dialog that chooses a font refuses, at OK, a face whose name the file's code page cannot
// spell (the fonts dialog lists faces of any script); a name it can spell comes back from the
// file as chosen.
TEST_F(TypedTexts, AFontTheFileCannotNameIsRefusedByEveryDialogThatChoosesOne)
{
    const struct
    {
        std::string name;
        const char *refusal;
    } fonts[] = {
        {"Arial Cyr", nullptr},
        {"Times New Roman", nullptr},
        {"Шрифт № 1", nullptr},
        {"文泉驛正黑", "«文», «泉», «驛», «正», «黑» нельзя записать"},
        {"Noto Sans Ω", "«Ω»"},
    };
    auto &inscription = PlaceDecoration<TInscription>("надпись");
    auto &paragraph = PlaceDecoration<TParagraph>("абзац", {100, 200});
    auto &table = PlaceDecoration<TTablePrim>("таблица", {100, 300});
    PlaceDecoration<TFramePrim>("рамка", {300, 400});
    for (const auto &font : fonts) {
        SCOPED_TRACE(font.name);
        TLabelDialogState label = InscriptionDialogState(inscription);
        label.font.name = font.name;
        TParagraphEdit lines = TParagraphEdit::Of(paragraph);
        lines.font.name = font.name;
        TTableEdit cells = TTableEdit::Of(table, library);
        cells.font.name = font.name;
        // One loop holds all three dialogs to the same wording, so a dialog that skipped the check
        // or phrased it differently would fail. The five characters of the fourth name must be
        // listed in one message and not only the first.
        const std::optional<std::string> faults[]
            = {LabelTextFault(label), lines.Fault(), cells.Fault()};
        for (const auto &fault : faults) {
            if (font.refusal == nullptr) {
                EXPECT_FALSE(fault.has_value()) << *fault;
                continue;
            }
            ASSERT_TRUE(fault.has_value());
            EXPECT_TRUE(fault->starts_with("Шрифт «" + font.name + "»: символ")) << *fault;
            EXPECT_NE(fault->find(font.refusal), std::string::npos) << *fault;
            EXPECT_NE(fault->find("(кодировка 1251)"), std::string::npos) << *fault;
        }
        if (font.refusal != nullptr)
            continue;
        // An accepted name is applied in all three places before the file is written once. For the
        // table the name is checked only through the lines that come back, for the other two also
        // on the decoration itself.
        AcceptInscription(*editor, inscription, label);
        lines.Apply(*editor, paragraph);
        cells.Apply(*editor, table);
        const std::vector<std::string> saved = SavedLines();
        EXPECT_EQ(Reread(saved), saved);
        EXPECT_EQ(inscription.Font().name, font.name);
        EXPECT_EQ(paragraph.Font().name, font.name);
    }
}

} // namespace
} // namespace velmora::test
