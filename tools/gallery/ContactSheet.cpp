/*
 * Lays finished screenshots out in a grid on a stage sized to fit them and takes one picture of
 * the result. The grid fills from the top left, five to a row, and each cell holds a caption with
 * its picture hanging below.
 */
#include "gallery/ContactSheet.h"

#include "drive/Driver.h"

#include <filesystem>

namespace gallery {
namespace {

constexpr int kColumns = 5;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 30;
constexpr Size kLargestPicture = kTallScreen / 2;
constexpr Size kCell{kLargestPicture.width + kGap, kLargestPicture.height + kCaptionHeight};
constexpr Color kPaper = Color::hex(0x24262b);

void addCell(Node* sheet, const std::filesystem::path& file, Point topMiddle)
{
    Label* caption = sheet->addChildAt(Label::create(file.stem(), 17), topMiddle - Point{0, kCaptionHeight / 2});
    // Only shrinks: a name wider than the picture is squeezed to its width, a shorter one keeps
    // scale 1.
    caption->setScale(std::min(1.0f, kLargestPicture.width / caption->getContentSize().width));

    if (Sprite* picture = sheet->addChildAt(Sprite::tryCreate(file), topMiddle - Point{0, kCaptionHeight})) {
        picture->setAnchorPoint(kAnchorTop);
        picture->setScale(kLargestPicture.width / picture->getContentSize().width);
    }
}

}  // namespace

void writeContactSheet(std::span<const std::string> pictureFiles, const std::string& path)
{
    const int count = static_cast<int>(pictureFiles.size());
    // Rounds the rows up: 7 pictures take (7 + 4) / 5 = 2 rows, and 3 pictures make a sheet three
    // cells wide.
    const Size size{kCell.width * std::min(count, kColumns), kCell.height * ((count + kColumns - 1) / kColumns)};

    Driver driver({.size = size});
    stage().setDesignSize(size);
    files().setSearchPaths({"Font"});
    Scene* sheet = Scene::create();
    sheet->addChild(ColorLayer::create(kPaper));
    for (int i = 0; i < count; ++i)
        addCell(sheet, pictureFiles[i],
                {kCell.width * (i % kColumns + 0.5f), size.height - kCell.height * (i / kColumns)});
    stage().showScene(sheet);
    driver.step();
    driver.shot(path);
}

}  // namespace gallery
