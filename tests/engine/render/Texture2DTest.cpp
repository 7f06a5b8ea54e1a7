/*
 * Follows a texture's pixels through decoding, release after upload and remaking from a source,
 * for textures built by hand, loaded from files, baked from fonts or described in JSON.
 * ReleaseUploadedPixels() drops the pixels only if the texture is unreadable, has a source and was
 * not written to after that source was set. The next read then calls the source to get them back.
 * The tests call the release themselves, and use hasPixels() to look without causing a remake.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/render/Font.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {

// kClearWhite has colour under zero alpha, so a decoder that blanked transparent pixels would be
// noticed.
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kClearWhite(1, 1, 1, 0);

// A 2×3 PNG, top row first as files keep it: red/green, blue/blue, white/clear white.
std::string ThreeRowPng() {
  const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255,  //
                               0, 0, 255, 255, 0, 0, 255, 255,  //
                               255, 255, 255, 255, 255, 255, 255, 0};
  std::string png;
  // The lambda captures nothing so that it converts to stb's plain function pointer; the string
  // travels through the context argument. Appending also works if the data arrives in pieces.
  auto append = [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); };
  EXPECT_NE(stbi_write_png_to_func(append, &png, 2, 3, 4, rgba, 2 * 4), 0);
  return png;
}

// A texture standing for a picture that can be made again, counting how often it is.
struct SourcedTexture {
  // Must stay declared before texture: members are initialised in this order and Make() increments
  // the count. After construction it is 1.
  int made = 0;
  std::shared_ptr<Texture2D> texture = Make();

  std::shared_ptr<Texture2D> Make() {
    ++made;
    auto t = std::make_shared<Texture2D>(2, 1);
    t->SetPixel(0, 0, kRed);
    t->SetPixel(1, 0, kBlue);
    return t;
  }
  // The source is set after Make() has written the pixels, so those writes do not count as
  // changes. It captures this, so the struct must stay in place and outlive any read that may call
  // the source.
  SourcedTexture() {
    texture->readable = false;
    texture->SetPixelSource([this] { return Make(); });
  }
};

}  // namespace

TEST(Texture2D, DecodingKeepsTheBottomRowFirst) {
  auto t = Texture2D::Decode(ThreeRowPng(), "three.png");
  ASSERT_EQ(t->width(), 2);
  ASSERT_EQ(t->height(), 3);
  EXPECT_EQ(t->name, "three.png");
  // Row 0 is the last row of the file, white and clear white, and row 2 is the first, red and
  // green.
  EXPECT_EQ(t->GetPixel(0, 0), Color::white);
  EXPECT_EQ(t->GetPixel(1, 0), kClearWhite);
  EXPECT_EQ(t->GetPixel(0, 1), kBlue);
  EXPECT_EQ(t->GetPixel(0, 2), kRed);
  EXPECT_EQ(t->GetPixel(1, 2), kGreen);
  EXPECT_EQ(t->pixels().size(), 2u * 3u * 4u);
  EXPECT_TRUE(t->readable);  // the loaders of files decide that
  EXPECT_THROW(Texture2D::Decode("not a picture", "bad.png"), Error);
}

TEST(Texture2D, AnUnreadableTextureReleasesItsUploadedPixelsAndGetsThemBackFromItsSource) {
  SourcedTexture s;
  // Release and remake both work through a pointer to const, so holders of a shared read-only
  // texture can use them.
  const std::shared_ptr<const Texture2D> texture = s.texture;
  texture->ReleaseUploadedPixels();
  EXPECT_FALSE(texture->hasPixels());
  // Asked for again (a renderer's next upload, a read): the same picture, made once more.
  EXPECT_EQ(texture->GetPixel(1, 0), kBlue);
  EXPECT_EQ(texture->pixels()[0], 255);
  EXPECT_TRUE(texture->hasPixels());
  // Construction made the first picture and GetPixel the second; pixels() found them present and
  // made none. The next release and read bring the count to 3.
  EXPECT_EQ(s.made, 2);
  texture->ReleaseUploadedPixels();
  EXPECT_EQ(texture->GetPixel(0, 0), kRed);
  EXPECT_EQ(s.made, 3);
}

// Each block breaks one condition for release: the flag, the source, or being unwritten. In the
// last one the source would bring back red at (0, 0), so green shows that the written pixels were
// kept.
TEST(Texture2D, PixelsStayWhenReadableWithoutASourceOrWrittenByCode) {
  SourcedTexture readable;
  readable.texture->readable = true;
  readable.texture->ReleaseUploadedPixels();
  EXPECT_TRUE(readable.texture->hasPixels());

  auto sourceless = std::make_shared<Texture2D>(1, 1);
  sourceless->readable = false;
  sourceless->ReleaseUploadedPixels();
  EXPECT_TRUE(sourceless->hasPixels());

  // Written to after loading: the source no longer makes this picture, so it is kept.
  SourcedTexture written;
  written.texture->SetPixel(0, 0, kGreen);
  written.texture->ReleaseUploadedPixels();
  EXPECT_TRUE(written.texture->hasPixels());
  EXPECT_EQ(written.texture->GetPixel(0, 0), kGreen);
}

TEST(Texture2D, APictureThatCannotBeMadeAgainIsLoggedAndBlank) {
  struct Case {
    const char* what;
    Texture2D::PixelSource source;
    const char* logged;
  };
  const Case cases[] = {
      {"gone", [] () -> std::shared_ptr<Texture2D> { throw Error("No picture \"a.png\""); }, "No picture \"a.png\""},
      {"resized", [] { return std::make_shared<Texture2D>(3, 1); }, "changed size or format"},
  };
  for (const Case& c : cases) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->name = "a.png";
    texture->SetPixel(0, 0, kRed);
    // Set after SetPixel, as a later write would make the texture keep its pixels and the source
    // would not be asked.
    texture->SetPixelSource(c.source);
    texture->readable = false;
    texture->ReleaseUploadedPixels();
    LogCapture log;
    // The reader gets transparent black instead of an exception; the failure goes to the log.
    EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 0, 0, 0)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.what;
    texture->ReleaseUploadedPixels();  // no source any more: kept, not tried every frame
    EXPECT_TRUE(texture->hasPixels()) << c.what;
  }
}

TEST(Texture2D, PicturesAndFontsFromTheAssetsAreUnreadableAndComeBackFromTheirFiles) {
  auto files = std::make_shared<MemoryAssetFiles>();
  files->Set("textures/three.png", ThreeRowPng());
  ShaderLibrary library(files);
  auto picture = library.LoadTexture("textures/three.png");
  EXPECT_FALSE(picture->readable);
  picture->ReleaseUploadedPixels();
  EXPECT_FALSE(picture->hasPixels());
  EXPECT_EQ(picture->GetPixel(1, 2), kGreen);

  files->Set("fonts/Test.ttf", *ShaderLibrary::Shared().files().Read(Font::kDefaultFontPath));
  auto font = library.LoadFont("fonts/Test.ttf");
  const auto& atlas = font->atlas();
  EXPECT_FALSE(atlas->readable);
  // A copy, because the release below drops the texture's own pixels.
  const std::vector<std::uint8_t> baked(atlas->pixels().begin(), atlas->pixels().end());
  // Not all bytes may be zero, otherwise a blank atlas would pass the comparison below.
  EXPECT_NE(std::count(baked.begin(), baked.end(), 0), static_cast<std::ptrdiff_t>(baked.size()));
  atlas->ReleaseUploadedPixels();
  EXPECT_FALSE(atlas->hasPixels());
  // With both ends given, std::equal also fails on a different length.
  EXPECT_TRUE(std::equal(baked.begin(), baked.end(), atlas->pixels().begin(), atlas->pixels().end()));
}

TEST(Texture2D, ATextureDescriptionMayKeepItsPictureReadable) {
  ComponentRegistry components;
  auto files = std::make_shared<MemoryAssetFiles>();
  ResourceStore store(components, files);
  files->Set("textures/three.png", ThreeRowPng());
  // The image name is found beside the description, in textures/. Leaving out "readable" means
  // unreadable.
  files->Set("textures/Plain.json", R"({"image": "three.png"})");
  files->Set("textures/Kept.json", R"({"image": "three.png", "readable": true})");
  auto plain = store.Load<const Texture2D>("Plain");
  auto kept = store.Load<const Texture2D>("Kept");
  EXPECT_FALSE(plain->readable);
  EXPECT_TRUE(kept->readable);
  plain->ReleaseUploadedPixels();
  kept->ReleaseUploadedPixels();
  EXPECT_FALSE(plain->hasPixels());
  EXPECT_TRUE(kept->hasPixels());
  EXPECT_EQ(plain->GetPixel(0, 1), kBlue);
}
