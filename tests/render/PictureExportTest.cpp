// Saving a scheme as a picture: the file's colour depth follows the setting, a tall picture is
// written in strips with the same bytes, what was selected is drawn unselected, and a failure
// is reported with the path and leaves nothing behind.
#include "render/PictureExport.h"

#include "core/model/Elem.h"
#include "support/EditorFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace velmora::test {
namespace {

class PictureExportTest : public EditorFixture
{
protected:
    std::string PathOf(const char *name) const { return dir.filePath(name).toStdString(); }

    static QByteArray FileBytes(const std::string &path)
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static int BitsPerPixel(const QByteArray &bmp)
    {
        return bmp.size() < 30 ? -1
                               : static_cast<uint8_t>(bmp[28]) | static_cast<uint8_t>(bmp[29]) << 8;
    }

    QTemporaryDir dir;
    PictureCache pictures;
};

TEST_F(PictureExportTest, FileDepthFollowsTheSettingWhateverTheExtension)
{
    Place("Q", {10, 10});
    const bool saved = document->IsSaved();
    const struct
    {
        int setting;
        int bits;
    } cases[] = {{0, 32}, {1, 1}, {2, 4}, {3, 8}, {4, 16}, {5, 16}, {6, 24}, {7, 32}, {8, 32}};
    for (const auto &c : cases) {
        settings.pictureColorDepth = static_cast<std::uint8_t>(c.setting);
        const std::string path = PathOf("scheme.vlm");
        host.Clear();
        ASSERT_TRUE(SavePicture(*editor, settings, path, pictures)) << host.Dump();
        const QByteArray bmp = FileBytes(path);
        EXPECT_TRUE(bmp.startsWith("BM")) << c.setting;
        EXPECT_EQ(BitsPerPixel(bmp), c.bits) << c.setting;
        const QImage back = QImage::fromData(bmp, "BMP");
        ASSERT_FALSE(back.isNull()) << c.setting;
        // From the origin to the right edge of the element's mark and its picture's bottom.
        const Point extent = editor->SchemeExtent();
        EXPECT_EQ(back.size(), QSize(extent.x, extent.y));
        EXPECT_EQ(extent.y, 50);
        // (Qt reads 5-bit channels without scaling them up: white comes back as 248.)
        EXPECT_EQ(qGray(back.pixel(10, 10)), 0) << c.setting;
        EXPECT_GE(qGray(back.pixel(5, 5)), 248) << c.setting;
        // (Clearing the selection clears the status line too.)
        std::vector<std::string> statuses = host.StatusTexts();
        std::erase(statuses, "");
        EXPECT_EQ(statuses,
            (std::vector<std::string> {
                "Формирование образа...", "Сохранение образа...", "Схема сохранена как рисунок"}));
        EXPECT_EQ(host.busyDepth, 0);
    }
    // Exporting is not saving the scheme.
    EXPECT_EQ(document->IsSaved(), saved);
    EXPECT_EQ(document->FileName(), NewSchemeFileName());
}

TEST_F(PictureExportTest, SelectedObjectsAreDrawnUnselectedAndTheSelectionEnds)
{
    TElem *q = Place("Q", {10, 10});
    q->SetSelected(true);
    ASSERT_EQ(Scheme().Selection().Count(), 1);
    const std::string path = PathOf("selected.bmp");
    ASSERT_TRUE(SavePicture(*editor, settings, path, pictures)) << host.Dump();
    EXPECT_EQ(Scheme().Selection().Count(), 0);
    const QImage back(QString::fromStdString(path));
    // No dotted frame just inside the picture, and no pin markers.
    EXPECT_EQ(back.pixel(11, 11) | 0xff000000u, 0xffffffffu);
    EXPECT_EQ(back.pixel(12, 11) | 0xff000000u, 0xffffffffu);
}

TEST_F(PictureExportTest, TallSchemeIsWrittenInStripsWithTheSameBytes)
{
    for (int y = 0; y < 600; y += 45)
        Place(y % 90 == 0 ? "Q" : "Г", {y % 70, y});
    const std::string whole = PathOf("whole.bmp");
    const std::string strips = PathOf("strips.bmp");
    ASSERT_TRUE(SavePicture(*editor, settings, whole, pictures)) << host.Dump();
    ASSERT_TRUE(SavePicture(*editor, settings, strips, pictures, 7)) << host.Dump();
    const QByteArray bytes = FileBytes(whole);
    EXPECT_GT(bytes.size(), 600 * 4 * 40);
    EXPECT_EQ(FileBytes(strips), bytes);
}

TEST_F(PictureExportTest, FailureShowsThePathAndAnErrorInTheStatusLine)
{
    Place("Q", {10, 10});
    const std::string path = PathOf("no such folder/picture.bmp");
    EXPECT_FALSE(SavePicture(*editor, settings, path, pictures));
    const HostEvent *box = host.LastMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->kind, MsgKind::Error);
    EXPECT_EQ(box->buttons, MsgButtons::Ok);
    EXPECT_EQ(box->title, "Сохранение образа схемы");
    EXPECT_EQ(box->text, "Ошибка сохранения образа схемы\r\n" + path);
    EXPECT_EQ(
        host.StatusErrors(), (std::vector<std::string> {"Ошибка сохранения схемы как рисунка"}));
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(PictureExportTest, EmptySchemeGetsTheErrorBoxRatherThanAnEmptyFile)
{
    const std::string path = PathOf("empty.bmp");
    EXPECT_FALSE(SavePicture(*editor, settings, path, pictures));
    EXPECT_EQ(
        host.Messages(), (std::vector<std::string> {"Ошибка сохранения образа схемы\r\n" + path}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

} // namespace
} // namespace velmora::test
