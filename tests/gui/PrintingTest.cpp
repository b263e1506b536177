// Printing from the program on the offscreen platform, where Qt's PDF output is the printer:
// the print dialog's ranges, the refusal of margins that leave no room, the preview of the page
// its spin box names, and the page setup dialog's OK. PDF files are read with pdfinfo.
#include "GuiTestSupport.h"

#include "core/app/PageLayout.h"
#include "core/host/FontText.h"
#include "core/text/TextFile.h"
#include "gui/editor/SchemeCanvas.h"
#include "gui/editor/SchemeWindow.h"
#include "gui/help/Help.h"
#include "gui/printing/PageSetupDialog.h"
#include "gui/printing/PreviewDialog.h"
#include "support/FileSizeLimit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct PdfInfo
{
    int pages = 0;
    QString pageSize;
};

PdfInfo ReadPdfInfo(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000))
        return {};
    const QString text = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    PdfInfo info;
    info.pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1).toInt();
    info.pageSize
        = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]*)")).match(text).captured(1);
    return info;
}

// Black pixels inside the black outline of the sheet: the page's drawing.
int DrawnPixels(const QImage &image)
{
    QRect sheet;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                sheet |= QRect(x, y, 1, 1);
    int drawn = 0;
    const QRect inside = sheet.adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            drawn += image.pixel(x, y) == qRgb(0, 0, 0);
    return drawn;
}

class PrintingTest : public ::testing::Test
{
protected:
    PrintingTest()
    {
        QPrinter &printer = form.Program().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }

    // A scheme of one 50 × 50 frame at (x, y), opened in a window.
    SchemeWindow *OpenFrameAt(int x, int y) { return OpenFramesAt({{x, y}}); }
    SchemeWindow *OpenFramesAt(const std::vector<std::pair<int, int>> &corners)
    {
        const QString path = QDir(fixture.Folder()).filePath(QStringLiteral("frame.vlm"));
        std::vector<std::string> lines {"[примитивы]"};
        for (const auto &[x, y] : corners)
            lines.insert(lines.end(),
                {std::to_string(x) + "," + std::to_string(y) + ":рамка", "50", "50", "0", "0"});
        lines.push_back("[ссылки]");
        WriteTextLines(path.toStdString(), lines);
        form.OpenHandedOver(path);
        return form.ActiveChild();
    }

    std::int64_t PageCount(SchemeWindow &child)
    {
        const QSize page = form.Program().PageSizeFor(child.Editor().SchemeExtent());
        const auto grid
            = PageGrid::Of(child.Editor().SchemeExtent(), {page.width(), page.height()});
        return grid ? grid->Count() : 0;
    }

    // The drawing on each page of the preview, zoomed in by the zoom list's entry `zoom` (thin
    // lines of a scheme drawn small are grey, not black).
    std::vector<int> PreviewedPages(int zoom = 0)
    {
        std::vector<int> drawn;
        Open<PreviewDialog>("PreviewItem", [&](PreviewDialog &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("ZoomComboBox"))->setCurrentIndex(zoom);
            auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("PageSpinEdit"));
            auto *image = dialog.findChild<QWidget *>(QStringLiteral("Image"));
            for (int page = 1; page <= dialog.PageCount(); ++page) {
                spin->setValue(page);
                drawn.push_back(DrawnPixels(image->grab().toImage()));
            }
            dialog.accept();
        });
        return drawn;
    }

    // Runs the menu item and hands the dialog it opens to `handle`, which closes it.
    template<class Dialog>
    void Open(const char *item, const std::function<void(Dialog &)> &handle)
    {
        SCOPED_TRACE(item);
        DialogScript().Then<Dialog>(handle).Run([&] { MenuItem(form, item)->trigger(); });
    }
    void Print(const std::function<void(QPrintDialog &)> &choose)
    {
        Open<QPrintDialog>("PrintItem", choose);
    }

    MainWindowFixture fixture;
    MainWindow &form = fixture.Form();
    const QString pdf = QDir(fixture.Folder()).filePath(QStringLiteral("scheme.pdf"));
};

TEST_F(PrintingTest, EveryPageOfTheGridPrintsOnASheetOfItsOwn)
{
    SchemeWindow *child = OpenFrameAt(400, 600);
    ASSERT_TRUE(child);
    ASSERT_EQ(PageCount(*child), 4) << "the frame should reach into the second column and row";
    Print([](QPrintDialog &dialog) { dialog.accept(); });
    const PdfInfo info = ReadPdfInfo(pdf);
    EXPECT_EQ(info.pages, 4);
    EXPECT_TRUE(info.pageSize.contains(QStringLiteral("(A4)"))) << info.pageSize.toStdString();
    EXPECT_EQ(fixture.PanelText("MessagePanel"), QStringLiteral("Отправлено страниц на печать: 4"));
}

TEST_F(PrintingTest, TheSelectionIsThePageUnderTheInsertionPointAndARangeItsPages)
{
    SchemeWindow *child = OpenFrameAt(400, 600);
    ASSERT_TRUE(child);
    child->Editor().Target().PlaceAt({420, 620});
    Print([](QPrintDialog &dialog) {
        auto *selection = dialog.findChild<QRadioButton *>(QStringLiteral("printSelection"));
        ASSERT_TRUE(selection);
        ASSERT_TRUE(selection->isEnabled());
        selection->click();
        dialog.accept();
    });
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);

    Print([](QPrintDialog &dialog) {
        dialog.findChild<QRadioButton *>(QStringLiteral("printRange"))->click();
        dialog.findChild<QSpinBox *>(QStringLiteral("to"))->setValue(3);
        dialog.findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
        dialog.accept();
    });
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);

    // Off the grid there is no page under it to offer.
    child->Editor().Target().PlaceAt({5000, 10});
    Print([](QPrintDialog &dialog) {
        auto *selection = dialog.findChild<QRadioButton *>(QStringLiteral("printSelection"));
        EXPECT_TRUE(!selection || !selection->isEnabled() || !selection->isVisible());
        dialog.reject();
    });
}

TEST_F(PrintingTest, MarginsLeavingNoRoomAreRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(OpenFrameAt(10, 10));
    form.Program().Settings().pageMarginLeft = 300;
    form.Program().SetPageScale(100, 100);
    const auto boxes
        = AnswerBoxes({QMessageBox::Ok}, [&] { MenuItem(form, "PrintItem")->trigger(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Печать"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Слишком большие поля страницы!"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintingTest, AJobOfMillionsOfPagesIsRefusedBeforeTheDialog)
{
    // An object at the far right edge of the plane: millions of pages across.
    SchemeWindow *child = OpenFrameAt(2147483000, 10);
    ASSERT_TRUE(child);
    const std::int64_t pages = PageCount(*child);
    ASSERT_GT(pages, 1000000);
    const auto boxes
        = AnswerBoxes({QMessageBox::Ok}, [&] { MenuItem(form, "PrintItem")->trigger(); });
    ASSERT_EQ(boxes.size(), 1u) << "no print dialog after the refusal";
    EXPECT_EQ(boxes[0].title, QStringLiteral("Печать"));
    EXPECT_EQ(boxes[0].text,
        QStringLiteral("Слишком много страниц для печати: %1 (не более 1000000)").arg(pages));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintingTest, APrintThatFailsLeavesTheOldPdfWhole)
{
    ASSERT_TRUE(OpenFrameAt(400, 600));
    Print([](QPrintDialog &dialog) { dialog.accept(); });
    const QByteArray old = [&] {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_GT(old.size(), 100);
    {
        // A disk that takes only half of the new file.
        const test::FileSizeLimit full(static_cast<rlim_t>(old.size() / 2));
        const auto boxes = AnswerBoxes(
            {QMessageBox::Ok}, [&] { Print([](QPrintDialog &dialog) { dialog.accept(); }); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Ошибка печати")))
            << boxes[0].text.toStdString();
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(fixture.Folder()).entryList(QDir::Files | QDir::Hidden).filter(".velmora-tmp."),
        QStringList())
        << "the temporary file is gone";
}

TEST_F(PrintingTest, ThePreviewShowsThePageItsSpinBoxNames)
{
    // Two pages across: the frame lies on the second only.
    SchemeWindow *child = OpenFrameAt(400, 50);
    ASSERT_TRUE(child);
    ASSERT_EQ(PageCount(*child), 2);
    std::vector<int> drawn;
    std::vector<int> topics;
    const HelpTopicHandler previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    Open<PreviewDialog>("PreviewItem", [&](PreviewDialog &dialog) {
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("PageCountPanel"))->text(),
            QStringLiteral("2"));
        auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("PageSpinEdit"));
        auto *image = dialog.findChild<QWidget *>(QStringLiteral("Image"));
        for (int page : {1, 2}) {
            spin->setValue(page);
            drawn.push_back(DrawnPixels(image->grab().toImage()));
        }
        // Too small to show a sheet: nothing at all is drawn.
        image->setFixedSize(25, 200);
        EXPECT_EQ(DrawnPixels(image->grab().toImage()), 0);
        dialog.findChild<QPushButton *>(QStringLiteral("HelpBtn"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    ReplaceHelpTopicHandler(previous);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], 0);
    EXPECT_GT(drawn[1], 20);
    EXPECT_EQ(topics, std::vector<int> {40});

    // Margins as wide as the sheet leave no page: the bare sheet, one page to show.
    form.Program().Settings().pageMarginLeft = 300;
    form.Program().SetPageScale(100, 100);
    Open<PreviewDialog>("PreviewItem", [&](PreviewDialog &dialog) {
        EXPECT_EQ(dialog.PageCount(), 1);
        auto *image = dialog.findChild<QWidget *>(QStringLiteral("Image"));
        EXPECT_EQ(DrawnPixels(image->grab().toImage()), 0);
        dialog.reject();
    });
}

TEST_F(PrintingTest, PageSetupOkStoresTheValuesAndResizesThePages)
{
    ASSERT_TRUE(OpenFrameAt(10, 10));
    const QSize before = form.Program().PageSize();
    std::vector<int> topics;
    const HelpTopicHandler previous = ReplaceHelpTopicHandler(
        [&](HelpTopic topic) { topics.push_back(static_cast<int>(topic)); });
    Open<PageSetupDialog>("PageSetupItem", [&](PageSetupDialog &dialog) {
        auto *left = dialog.findChild<QLineEdit *>(QStringLiteral("LeftEdit"));
        left->setText(QStringLiteral("3.5"));
        emit left->editingFinished();
        auto *right = dialog.findChild<QLineEdit *>(QStringLiteral("RightEdit"));
        right->setText(QStringLiteral("40"));
        emit right->editingFinished();
        EXPECT_EQ(right->text(), QStringLiteral("1.0")) << "a margin past the sheet reverts";
        dialog.findChild<QSpinBox *>(QStringLiteral("WidthScaleEdit"))->setValue(200);
        dialog.findChild<QPushButton *>(QStringLiteral("HelpBtn"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    ReplaceHelpTopicHandler(previous);
    EXPECT_EQ(topics, std::vector<int> {45});
    EXPECT_EQ(form.Program().Settings().pageMarginLeft, 35);
    EXPECT_EQ(form.Program().Settings().pageMarginRight, 10);
    EXPECT_EQ(form.Program().Settings().pageScaleX, 200);
    // 15 mm more margin at twice the scale: less than half as many scheme pixels across.
    EXPECT_LT(form.Program().PageSize().width(), before.width() / 2);
    EXPECT_EQ(form.Program().PageSize().height(), before.height());
}

// The paper, its orientation and a fit chosen in the page setup: the dialog shows what is left
// to print on and the scale the fit gives the active scheme, and the print and the preview
// follow them, every sheet with part of the scheme on it.
TEST_F(PrintingTest, PageSetupChoosesThePaperAndFitsTheSchemeOnSheets)
{
    // Objects from the origin to (2000, 1000).
    ASSERT_TRUE(OpenFramesAt({{0, 0}, {1950, 950}}));
    Open<PageSetupDialog>("PageSetupItem", [&](PageSetupDialog &dialog) {
        auto *size = dialog.findChild<QLabel *>(QStringLiteral("PageSizeLabel"));
        auto *scale = dialog.findChild<QLabel *>(QStringLiteral("FittedScaleLabel"));
        auto *width = dialog.findChild<QSpinBox *>(QStringLiteral("WidthScaleEdit"));
        auto *fit = dialog.findChild<QCheckBox *>(QStringLiteral("FitBox"));
        auto *across = dialog.findChild<QSpinBox *>(QStringLiteral("FitAcrossEdit"));
        auto *down = dialog.findChild<QSpinBox *>(QStringLiteral("FitDownEdit"));
        EXPECT_EQ(size->text(), QStringLiteral("Область печати: 180 x 277 мм"));
        EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("PrintSetupBitBtn")), nullptr)
            << "the printer's margins are no second set";

        dialog.findChild<QComboBox *>(QStringLiteral("PaperComboBox"))->setCurrentIndex(1);
        dialog.findChild<QRadioButton *>(QStringLiteral("LandscapeButton"))->setChecked(true);
        EXPECT_EQ(size->text(), QStringLiteral("Область печати: 390 x 277 мм")) << "A3 landscape";

        EXPECT_FALSE(across->isEnabled());
        fit->setChecked(true);
        EXPECT_EQ(across->value(), 1);
        EXPECT_EQ(down->value(), 1);
        // 2000 pixels on 390 mm: 195 × 390 / 2000 = 38.0 %.
        EXPECT_EQ(scale->text(), QStringLiteral("Масштаб: 38 %"));
        EXPECT_FALSE(width->isEnabled());
        EXPECT_EQ(width->value(), 38);
        // Two across, the height decides: 1000 pixels on 277 mm is 54 %.
        across->setValue(2);
        EXPECT_EQ(scale->text(), QStringLiteral("Масштаб: 54 %"));
        // A wider margin leaves less room: 237 mm, 46 %.
        auto *top = dialog.findChild<QLineEdit *>(QStringLiteral("TopEdit"));
        top->setText(QStringLiteral("5"));
        emit top->editingFinished();
        EXPECT_EQ(size->text(), QStringLiteral("Область печати: 390 x 237 мм"));
        EXPECT_EQ(scale->text(), QStringLiteral("Масштаб: 46 %"));
        top->setText(QStringLiteral("1"));
        emit top->editingFinished();

        // Off, the scales held come back; on again, the counts chosen.
        fit->setChecked(false);
        EXPECT_TRUE(width->isEnabled());
        EXPECT_EQ(width->value(), 100);
        EXPECT_EQ(scale->text(), QString());
        fit->setChecked(true);
        EXPECT_EQ(across->value(), 2);
        dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    const TSettings &settings = form.Program().Settings();
    EXPECT_EQ(settings.paperName, "A3");
    EXPECT_TRUE(settings.paperLandscape);
    EXPECT_EQ(settings.fitSheetsAcross, 2);
    EXPECT_EQ(settings.fitSheetsDown, 1);
    EXPECT_EQ(settings.pageScaleX, 100) << "a fit leaves the scales as they were";

    // The height decides the scale and the width then needs both sheets, each with part of
    // the scheme.
    const std::vector<int> drawn = PreviewedPages(4);
    ASSERT_EQ(drawn.size(), 2u);
    for (size_t page = 0; page < drawn.size(); ++page)
        EXPECT_GT(drawn[page], 20) << "page " << page + 1 << " is not blank";

    Print([](QPrintDialog &dialog) { dialog.accept(); });
    const PdfInfo info = ReadPdfInfo(pdf);
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.pageSize, QStringLiteral("1191 x 842 pts (A3)"));
}

// Fitted to sheets, each scheme window draws its page lines at its own scheme's fitted page,
// and they follow the scheme as it is edited.
TEST_F(PrintingTest, TheWindowsPageLinesFollowTheFitOfTheirScheme)
{
    SchemeWindow *child = OpenFramesAt({{0, 0}, {1950, 950}});
    ASSERT_TRUE(child);
    form.Program().Settings().fitSheetsAcross = 2;
    form.Program().Settings().fitSheetsDown = 1;
    form.Program().SetPageScale(100, 100);
    // 2000 pixels on two A4 sheets across.
    EXPECT_EQ(child->Canvas().PageSize().width(), 1000);
    EXPECT_NE(child->Canvas().PageSize(), form.Program().PageSize());

    // Everything deleted: an empty scheme prints at 100 %.
    MenuItem(form, "PasteAllItem")->trigger();
    MenuItem(form, "DeleteItem")->trigger();
    EXPECT_EQ(child->Canvas().PageSize(), form.Program().PageSize());
}

// A mark font of DejaVu Serif 8 at 50 %: the example's extent reached a few pixels past the
// page the printer's own margins left, and the preview and the print had a second, empty page.
TEST_F(PrintingTest, TheExampleAtHalfScaleHasNoBlankPage)
{
    TextToFont("DejaVu Serif|\x01|-11|0", form.Program().Settings().markFont);
    form.Program().SetPageScale(50, 50);
    form.OpenHandedOver(fixture.CopyOfExample("substation.vlm"));
    ASSERT_TRUE(form.ActiveChild());
    const std::vector<int> drawn = PreviewedPages();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_GT(drawn[0], 1000);

    Print([](QPrintDialog &dialog) { dialog.accept(); });
    EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);
}

TEST_F(PrintingTest, ThePreviewZoomsInOnTheSheetAndScrolls)
{
    ASSERT_TRUE(OpenFrameAt(10, 10));
    Open<PreviewDialog>("PreviewItem", [&](PreviewDialog &dialog) {
        auto *image = dialog.findChild<QWidget *>(QStringLiteral("Image"));
        auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("ImageScroll"));
        auto *zoom = dialog.findChild<QComboBox *>(QStringLiteral("ZoomComboBox"));
        dialog.show();
        const QSize fitted = image->size();
        const int fittedInk = DrawnPixels(image->grab().toImage());
        EXPECT_LE(fitted.width(), scroll->viewport()->width());
        zoom->setCurrentIndex(2); // 200 %
        EXPECT_EQ(dialog.Zoom(), 2);
        EXPECT_GE(image->width(), fitted.width() * 3 / 2);
        EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
        // The frame's lines are drawn twice as long.
        EXPECT_GT(DrawnPixels(image->grab().toImage()), fittedInk * 3 / 2);
        zoom->setCurrentIndex(0);
        EXPECT_EQ(dialog.Zoom(), 1);
        EXPECT_LE(image->width(), scroll->viewport()->width());
        dialog.accept();
    });
}

} // namespace
} // namespace velmora::test
