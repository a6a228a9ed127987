/*
 * Checks that pictures decode to the right size and pixels from SVG, PNG and JPEG, and that
 * damaged ones raise a ContentError with their name. Most go through LoadPicture, which writes the
 * bytes into the content folder and loads them from there; the JPEG is handed straight to Picture.
 */
#include "engine/assets/picture.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

// The size has to come from viewBox. A search for the bare text "width" would meet stroke-width
// first and take 3.
constexpr std::string_view kHalfRed = R"(<svg stroke-width="3" viewBox="0 0 8 4">
  <rect width="4" height="4" fill="#F00" opacity="0.5"/></svg>)";

struct Pictures : testing::Test, TestEngine {
  std::shared_ptr<Picture> LoadPicture(const std::string& file, std::string_view bytes) {
    WriteContent(file, bytes);
    return Service<ContentLibrary>().Load<Picture>(file);
  }
};

TEST_F(Pictures, AnSvgIsRasterisedAtItsOwnSizeWithColourMultipliedByAlpha) {
  const auto picture = LoadPicture("Half.svg", kHalfRed);
  EXPECT_EQ(picture->size(), Vec2(8, 4));
  EXPECT_NEAR(picture->At(1, 1).a, 128, 1);
  // Full red at half opacity is stored as about 128, equal to alpha; unmultiplied it would be 255.
  EXPECT_EQ(picture->At(1, 1).r, picture->At(1, 1).a);
  EXPECT_EQ(picture->At(6, 1), Pixel());
}

TEST_F(Pictures, ADamagedFileIsAnErrorThatNamesIt) {
  Picture original(3, 2);
  original.EditRows(1, 1)[2] = {10, 20, 30, 255};
  original.WritePng(folder / "original.png");
  const std::string png = ReadFile(folder / "original.png");
  // Shows that the undamaged bytes load, so the failures below are due to the damage.
  EXPECT_EQ(LoadPicture("Whole.png", png)->At(2, 1), original.At(2, 1));

  std::string scrambled = png;
  // Four bytes of chunk name and two of zlib header are skipped, so the flipped bits lie in the
  // compressed data.
  scrambled[png.find("IDAT") + 6] ^= 0x55;
  const std::pair<std::string, std::string> damaged[] = {
      {"Cut.png", png.substr(0, png.size() - 5)},
      {"Scrambled.png", scrambled},
      {"Empty.png", ""},
      {"Cut.svg", std::string(kHalfRed.substr(0, 60))},
      {"Sizeless.svg", "<svg></svg>"},
      {"Huge.svg", R"(<svg width="1e9" height="4"></svg>)"}};
  for (const auto& each : damaged) {
    // Reading the pixels too lets the error come from either loading or decoding.
    EXPECT_THAT([&] { LoadPicture(each.first, each.second)->pixels(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(each.first)));
  }
}

TEST_F(Pictures, AJpegIsReadByItsFirstBytesWhateverItsName) {
  constexpr int kWidth = 24, kHeight = 16, kQuality = 95;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 40, 200, 90, 255));
  ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder / "green.jpg").c_str(), kQuality), 0);
  const std::string jpeg = ReadFile(folder / "green.jpg");

  // The name has no image extension, so only the bytes can tell the format.
  const Picture picture(jpeg, "Models/Fox.glb: image 0");
  EXPECT_EQ(picture.size(), Vec2(kWidth, kHeight));
  const Pixel middle = picture.At(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(middle.r, 40, 3);
  EXPECT_NEAR(middle.g, 200, 3);
  EXPECT_NEAR(middle.b, 90, 3);
  EXPECT_THAT([&] { Picture(jpeg.substr(0, 30), "Cut.jpg"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Cut.jpg")));
}

}  // namespace
}  // namespace engine
