// Tests of drawing: camera mapping, shapes, pictures, fills, art loading, text and PNG output.
#include "platform/render_backend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/art_cache.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/text.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

// The build may define HEDGEROW_TEST_FIXTURES; without it the folder is worked out from this
// source file's own path, one level up and then into "fixtures", so it resolves only where
// __FILE__ still leads to the source tree.
fs::path fixtures() {
#ifdef HEDGEROW_TEST_FIXTURES
  return HEDGEROW_TEST_FIXTURES;
#else
  return fs::path(__FILE__).parent_path() / ".." / "fixtures";
#endif
}

// kGrey is the colour the drawing tests clear to, as bytes; kGreyBg below is the same grey as
// floats. ink() and ink_bounds() take kGrey as their default background, so the two must change
// together or an empty frame would count as full of ink.
constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kMagenta{255, 0, 255, 255}, kGrey{40, 40, 40, 255};
constexpr Color kGreyBg{40 / 255.f, 40 / 255.f, 40 / 255.f, 1};

std::string show(Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

// Colours within a few steps of each other (edge rounding and filtering may shift a channel).
::testing::AssertionResult near(Rgba8 got, Rgba8 want, int tolerance = 8) {
  // Taking int parameters keeps the subtraction signed: 0 against 5 gives -5 and then 5, not a
  // wrapped byte. Alpha is compared like the colours, so a pixel of the right colour but the wrong
  // opacity fails too.
  auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

// Maps the unit square centred on the origin to a w x h pixel box centred on (cx, cy). box(60, 60,
// 80, 40) takes (-0.5, -0.5) to (20, 40) and (0.5, 0.5) to (100, 80). A negative w mirrors left
// and right about the centre, which the mirroring test relies on.
Affine box(float cx, float cy, float w, float h) { return {w, 0, 0, h, cx, cy}; }

PixelData solid(int w, int h, Rgba8 c) {
  // The buffer is tightly packed, four bytes a pixel in r, g, b, a order with no padding between
  // rows. Widening w to size_t first keeps the whole product out of int.
  PixelData px{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
  for (size_t i = 0; i < px.rgba.size(); i += 4) {
    px.rgba[i] = c.r, px.rgba[i + 1] = c.g, px.rgba[i + 2] = c.b, px.rgba[i + 3] = c.a;
  }
  return px;
}

// Pixels in [x0, x1) x [y0, y1) that are not the background.
int ink(RenderBackend& r, int x0, int y0, int x1, int y1, Rgba8 background = kGrey) {
  // The tolerance of 2 is tighter than the usual 8, so faint antialiased edge pixels still count
  // as ink while rounding of the background does not. The ranges are half-open: a caller holding
  // inclusive InkBounds has to add 1 to x1 and y1.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!near(r.read_pixel(x, y), background, 2)) ++n;
  return n;
}

// Inclusive pixel bounds that start inside out: the minimums at 2^30, beyond any column or row
// scanned here, and the maximums at -1. The first ink pixel therefore sets all four through min
// and max, with no special case for it.
struct InkBounds {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  // Column numbers start at 0, so x1 is still -1 only if no ink pixel was folded in. Check this
  // before using the other members, which hold their starting values until then.
  bool empty() const { return x1 < 0; }
};
InkBounds ink_bounds(RenderBackend& r, Rgba8 background = kGrey) {
  InkBounds b;
  for (int y = 0; y < r.design_height(); ++y)
    for (int x = 0; x < r.design_width(); ++x)
      if (!near(r.read_pixel(x, y), background, 2))
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  return b;
}

class RenderTest : public ::testing::Test {
 protected:
  // An overwrite flag of 0 lets a video driver already chosen in the environment stand. Capturing
  // is switched on and emptied before the backend is made, so each test counts its messages from
  // zero and messages logged while creating the backend are among them.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    log_capture(true);
    log_clear_captured();
    log_set_min_level(LogLevel::Error);
    backend = create_headless_backend(320, 240);
  }
  // The log level and the capture switch are set through free functions and outlast the fixture
  // object, so they are put back here for whichever test runs next in the same process.
  void TearDown() override {
    log_set_min_level(LogLevel::Info);
    log_capture(false);
  }
  // Counts messages, not occurrences: a message holding the text twice adds one. The count runs
  // from SetUp, or from the test's last log_clear_captured(), so a check late in a test also
  // covers everything logged earlier in it.
  int logged_containing(std::string_view text) const {
    return static_cast<int>(std::count_if(log_captured().begin(), log_captured().end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  // Tests build their ArtCache on *backend as a local of the test body, so it is destroyed before
  // this member. A test that puts another backend here does so before making anything that refers
  // to the old one.
  std::unique_ptr<RenderBackend> backend;
};

// ---------------------------------------------------------------------------------------------

TEST(Camera, MapsWorldToLetterboxedWindowAndBack) {
  struct Case {
    const char* what;
    Vec2 window;
    Vec3 position;
    float half_height;
    Vec2 screen;  // window pixels
    Vec2 world;   // where that pixel looks
  };
  // The design view is 1280x720, so half_height 5 gives 360 / 5 = 72 pixels a unit and 2.5 gives
  // 144. Points in the bars carry on past the picture's edge instead of being clamped: row 8 of
  // the tall window is 144 px above the picture's top, two units beyond 5, hence 7. Likewise
  // column 0 of the wide window is 360 + 640 = 1000 px left of the centre.
  const Case cases[] = {
      {"design-sized window, centre", {1280, 720}, {0, 0, -10}, 5, {640, 360}, {0, 0}},
      {"design-sized window, top-left corner", {1280, 720}, {0, 0, -10}, 5, {0, 0}, {-640 / 72.f, 5}},
      {"doubled window keeps the view", {2560, 1440}, {0, 0, -10}, 5, {2560, 1440}, {640 / 72.f, -5}},
      {"moved and zoomed camera", {1280, 720}, {3, -1, -10}, 2.5f, {640 + 144, 360}, {4, -1}},
      // 1280x1024: the design is 1280x720 with 152 px bars above and below.
      {"tall window, top of the picture", {1280, 1024}, {0, 0, -10}, 5, {640, 152}, {0, 5}},
      {"tall window, inside the top bar", {1280, 1024}, {0, 0, -10}, 5, {640, 8}, {0, 7}},
      // 2000x720: 360 px bars left and right.
      {"wide window, left edge of the picture", {2000, 720}, {0, 0, -10}, 5, {360, 360}, {-640 / 72.f, 0}},
      {"wide window, inside the left bar", {2000, 720}, {0, 0, -10}, 5, {0, 360}, {-1000 / 72.f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Camera cam;
    cam.window_width = c.window.x, cam.window_height = c.window.y;
    cam.position = c.position;
    cam.half_height = c.half_height;
    const Vec2 world = cam.screen_to_world(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    // Going back from the computed world point, not from the expected one, makes this a true round
    // trip, and it has to hold for pixels inside the bars as well.
    const Vec2 back = cam.world_to_screen(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    // The affine the drawing uses agrees with the point mapping.
    const Vec2 design = cam.world_to_design_affine().apply(world), direct = cam.world_to_design(world);
    EXPECT_NEAR(design.x, direct.x, 1e-3f);
    EXPECT_NEAR(design.y, direct.y, 1e-3f);
  }
}

TEST(Camera, SpriteTransformPutsPictureTopUpInWorld) {
  Camera cam;
  // A picture 2 units wide and 1 tall, centred on world (1, 2), has its top-left corner at (1 - 1,
  // 2 + 0.5) = (0, 2.5). Picture rows run downwards while world y runs upwards, so the transform
  // has to flip y; without the flip the corner would land at world y 1.5.
  const Affine m = cam.sprite_transform(Affine::trs(1, 2, 0, 1, 1), 2, 1);
  const Vec2 top_left = m.apply({-0.5f, -0.5f}), expected = cam.world_to_design({0, 2.5f});
  EXPECT_NEAR(top_left.x, expected.x, 1e-3f);
  EXPECT_NEAR(top_left.y, expected.y, 1e-3f);
}

// ---------------------------------------------------------------------------------------------

TEST_F(RenderTest, ShapesLandWhereTheirTransformsPutThem) {
  backend->begin_frame(kGreyBg);
  ShapeDef rect{.kind = ShapeKind::Rect, .fill = {1, 0, 0, 1}};
  backend->draw_shape(rect, box(60, 60, 80, 40));  // x 20..100, y 40..80
  ShapeDef ellipse{.kind = ShapeKind::Ellipse, .fill = {0, 0, 1, 1}};
  backend->draw_shape(ellipse, box(220, 150, 100, 60));  // x 170..270, y 120..180
  backend->end_frame();

  struct Probe {
    int x, y;
    Rgba8 want;
  };
  // Probes sit 2 or 3 px either side of each edge, which leaves room for antialiasing but catches
  // a shape that is a few pixels off. For the rectangle on x 20..100, columns 22 and 98 must be
  // red and 17 and 103 background.
  const Probe probes[] = {
      {60, 60, kRed},   {22, 42, kRed},   {98, 78, kRed},    {17, 60, kGrey},  {103, 60, kGrey}, {60, 37, kGrey},
      {60, 83, kGrey},  {220, 150, kBlue}, {173, 150, kBlue}, {267, 150, kBlue}, {220, 123, kBlue},
      {172, 122, kGrey},  // the ellipse's bounding-box corner is outside the ellipse
      {268, 178, kGrey},  {5, 5, kGrey},   {315, 235, kGrey},
  };
  for (const Probe& p : probes) EXPECT_TRUE(near(backend->read_pixel(p.x, p.y), p.want)) << p.x << "," << p.y;
  // Reading outside the frame gives a default Rgba8 rather than a neighbouring pixel. Both sides
  // are tried: column -1, and column 320, the first one past a frame 320 wide.
  EXPECT_EQ(backend->read_pixel(-1, 0), Rgba8{});
  EXPECT_EQ(backend->read_pixel(320, 0), Rgba8{});
}

TEST_F(RenderTest, OutlinesAndRoundedCornersAndConcavePolygons) {
  backend->begin_frame(kGreyBg);
  // Outline only: the inside stays background.
  backend->draw_shape({.kind = ShapeKind::Rect, .fill = {0, 0, 0, 0}, .outline = {1, 1, 1, 1}, .outline_width = 4},
                      box(60, 60, 80, 80));
  // Rounded: the corner is cut, the edge midpoints are filled.
  backend->draw_shape({.kind = ShapeKind::RoundedRect, .size = {1, 1}, .corner_radius = 0.3f, .fill = {1, 0, 0, 1}},
                      box(200, 60, 80, 80));
  // A concave "U": the notch between its arms stays empty.
  backend->draw_shape({.kind = ShapeKind::Polygon,
                       .points = {{0, 0}, {60, 0}, {60, 60}, {40, 60}, {40, 20}, {20, 20}, {20, 60}, {0, 60}},
                       .fill = {0, 0, 1, 1}},
                      Affine{1, 0, 0, 1, 130, 160});
  // The rounded square covers x 160..240 and y 20..100. Its radius of 0.3 is in the shape's own
  // units, 24 px once scaled by 80, so pixel (161, 21) lies outside the corner's arc. The "U" is
  // given in pixels and only moved by (130, 160), which puts its notch on x 150..170 and y
  // 180..220.
  backend->end_frame();

  EXPECT_TRUE(near(backend->read_pixel(20, 60), kWhite));  // left edge of the outline
  EXPECT_TRUE(near(backend->read_pixel(60, 60), kGrey));
  EXPECT_TRUE(near(backend->read_pixel(161, 21), kGrey));
  EXPECT_TRUE(near(backend->read_pixel(162, 60), kRed));
  EXPECT_TRUE(near(backend->read_pixel(200, 22), kRed));
  EXPECT_TRUE(near(backend->read_pixel(140, 170), kBlue));  // arm
  EXPECT_TRUE(near(backend->read_pixel(160, 210), kGrey));  // notch
  EXPECT_TRUE(near(backend->read_pixel(160, 165), kBlue));  // bridge
}

TEST_F(RenderTest, NegativeXScaleMirrors) {
  // A flag whose pole is on the left at positive scale; a picture red on the left, blue on the right.
  const ShapeDef flag{.kind = ShapeKind::Polygon, .points = {{-30, -30}, {30, -10}, {-30, 10}}, .fill = {1, 1, 1, 1}};
  // The cache is given the fixtures folder, not the art folder inside it: names are looked up
  // under "art" below the root passed here.
  ArtCache art(*backend, fixtures());
  const ImageId two_tone = art.load("two_tone.svg", 64, 32);
  // Stops here if the picture did not load, since the placeholder's checker would otherwise turn
  // up below as puzzling colour mismatches.
  ASSERT_FALSE(art.is_placeholder(two_tone));

  // A scale of -1 also reverses the polygon's winding, so the second round checks that a shape
  // wound the other way is still filled and not only that it is mirrored.
  for (float sx : {1.f, -1.f}) {
    SCOPED_TRACE(sx);
    backend->begin_frame(kGreyBg);
    backend->draw_shape(flag, Affine{sx, 0, 0, 1, 80, 80});
    backend->draw_image(two_tone, box(220, 80, 64 * sx, 32), {1, 1, 1, 1});
    backend->end_frame();
    const bool mirrored = sx < 0;
    // The flag is tall by its pole and narrows to a tip: 20 px above its middle only the pole side has ink.
    EXPECT_TRUE(near(backend->read_pixel(mirrored ? 105 : 55, 60), kWhite));
    EXPECT_TRUE(near(backend->read_pixel(mirrored ? 55 : 105, 60), kGrey));
    // The picture spans columns 188..252 at either sign, so 200 and 240 lie well inside its two
    // halves and a mirrored draw simply swaps the colours read there.
    EXPECT_TRUE(near(backend->read_pixel(200, 80), mirrored ? kBlue : kRed));
    EXPECT_TRUE(near(backend->read_pixel(240, 80), mirrored ? kRed : kBlue));
  }
}

TEST_F(RenderTest, RotatedPictureFollowsItsAffine) {
  ArtCache art(*backend, fixtures());
  const ImageId two_tone = art.load("two_tone.svg", 64, 32);
  backend->begin_frame(kGreyBg);
  // A quarter turn in design space (y down): the picture's left end goes to the top.
  backend->draw_image(two_tone, Affine{0, 64, -32, 0, 160, 120}, {1, 1, 1, 1});
  backend->end_frame();
  // Turned, the 64 x 32 picture covers x 144..176 and y 88..152. Column 140 is just outside that
  // but would be inside an unturned picture, which spans 128..192, so the last probe catches a
  // rotation that was ignored.
  EXPECT_TRUE(near(backend->read_pixel(160, 100), kRed));
  EXPECT_TRUE(near(backend->read_pixel(160, 140), kBlue));
  EXPECT_TRUE(near(backend->read_pixel(140, 120), kGrey));
}

TEST_F(RenderTest, FillAmountShowsPartOfThePicture) {
  const ImageId white = backend->create_image(solid(8, 8, kWhite));
  ASSERT_TRUE(white);
  struct Case {
    const char* what;
    FillDef fill;
    std::vector<std::pair<int, int>> filled, empty;  // offsets from the picture's centre; it is 100x100
  };
  // Offsets have y pointing down, so a positive dy is the lower half. Probes sit close to each
  // cut: a quarter from the left shows dx -50..-25, so -27 is filled and -20 empty. The radial
  // fill runs clockwise from the top: a quarter covers the upper right, and three quarters leave
  // just the upper left empty. An amount above 1 shows the whole picture.
  const Case cases[] = {
      {"vertical half from the bottom", {FillMethod::Vertical, FillOrigin::Bottom, 0.5f}, {{0, 25}, {-45, 45}, {45, 2}},
       {{0, -25}, {45, -45}, {0, -3}}},
      {"vertical half from the top", {FillMethod::Vertical, FillOrigin::Top, 0.5f}, {{0, -25}}, {{0, 25}}},
      {"horizontal quarter from the left", {FillMethod::Horizontal, FillOrigin::Left, 0.25f}, {{-40, 0}, {-27, 40}},
       {{-20, 0}, {40, 0}}},
      {"horizontal quarter from the right", {FillMethod::Horizontal, FillOrigin::Right, 0.25f}, {{40, 0}}, {{-40, 0}, {20, 0}}},
      {"radial quarter from twelve o'clock", {FillMethod::Radial360, FillOrigin::Top, 0.25f}, {{20, -20}, {40, -5}},
       {{-20, -20}, {20, 20}, {-20, 20}}},
      {"radial three quarters", {FillMethod::Radial360, FillOrigin::Top, 0.75f}, {{20, -20}, {20, 20}, {-20, 20}},
       {{-20, -20}}},
      {"nothing at amount 0", {FillMethod::Vertical, FillOrigin::Bottom, 0}, {}, {{0, 0}, {0, 40}}},
      {"everything above 1", {FillMethod::Radial360, FillOrigin::Top, 1.5f}, {{-40, -40}, {40, 40}, {-40, 40}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a freshly cleared frame, or the white left by an earlier case would be
    // read as a fill in this one.
    backend->begin_frame(kGreyBg);
    backend->draw_image_fill(white, box(160, 120, 100, 100), {1, 1, 1, 1}, c.fill);
    backend->end_frame();
    for (auto [dx, dy] : c.filled) EXPECT_TRUE(near(backend->read_pixel(160 + dx, 120 + dy), kWhite)) << dx << "," << dy;
    for (auto [dx, dy] : c.empty) EXPECT_TRUE(near(backend->read_pixel(160 + dx, 120 + dy), kGrey)) << dx << "," << dy;
  }
  backend->begin_frame(kGreyBg);
  backend->draw_image_fill(white, box(160, 120, 100, 100), {1, 1, 1, 1}, {FillMethod::Vertical, FillOrigin::Bottom, 0.5f});
  backend->end_frame();
  // Counts the area, which the point probes cannot do: the bottom half of a 100 x 100 picture is
  // 5000 pixels, with one row's worth of slack for rounding at the cut. The counted window leaves
  // a 10 px margin round the picture, so fill spilling over its edge is counted too.
  EXPECT_NEAR(ink(*backend, 100, 60, 220, 180), 100 * 50, 100);
}

TEST_F(RenderTest, TintMultipliesAndBadImagesDrawNothing) {
  const ImageId white = backend->create_image(solid(4, 4, kWhite));
  // A 4 x 4 picture needs 64 bytes and gets 10. The size is checked against the data and an empty
  // id comes back, so nothing later reads past the end of the buffer.
  EXPECT_FALSE(backend->create_image(PixelData{4, 4, std::vector<uint8_t>(10)}));
  EXPECT_FALSE(backend->create_image(PixelData{}));
  backend->begin_frame(kGreyBg);
  backend->draw_image(white, box(60, 60, 40, 40), {1, 0.5f, 0, 1});
  // White at half alpha over the grey of 40 gives 127.5 + 20 = 147.5, the 148 expected below.
  backend->draw_image(white, box(160, 60, 40, 40), {1, 1, 1, 0.5f});
  // An empty id, and on the next line one that was never handed out, both aim at the same spot,
  // which has to stay background.
  backend->draw_image(ImageId{}, box(260, 60, 40, 40), {1, 1, 1, 1});
  backend->draw_image(ImageId{9999}, box(260, 60, 40, 40), {1, 1, 1, 1});
  // Freed in the middle of a frame on purpose. The two draws already made with this picture must
  // still appear, while the one after this line must draw nothing.
  backend->destroy_image(white);
  backend->draw_image(white, box(60, 160, 40, 40), {1, 1, 1, 1});
  backend->end_frame();
  EXPECT_TRUE(near(backend->read_pixel(60, 60), {255, 128, 0, 255}));
  EXPECT_TRUE(near(backend->read_pixel(160, 60), {148, 148, 148, 255}));
  EXPECT_TRUE(near(backend->read_pixel(260, 60), kGrey));
  EXPECT_TRUE(near(backend->read_pixel(60, 160), kGrey));
  EXPECT_EQ(backend->image_size(white), (Vec2{0, 0}));
}

// ---------------------------------------------------------------------------------------------

TEST_F(RenderTest, SvgRasterisesPerSizeStepAndIsCached) {
  ArtCache art(*backend, fixtures());
  const ImageId large = art.load("two_tone.svg", 64, 32);
  const ImageId small = art.load("two_tone.svg", 20, 10);
  ASSERT_TRUE(large);
  ASSERT_TRUE(small);
  EXPECT_NE(large, small);
  EXPECT_EQ(backend->image_size(large), (Vec2{64, 32}));
  const Vec2 s = backend->image_size(small);
  // The exact step is left open here: at least the 20 px asked for, so the picture is not
  // enlarged, and under 24, so it did not simply borrow the 64 px raster.
  EXPECT_GE(s.x, 20);
  EXPECT_LT(s.x, 24);  // the next size step, not the large one
  // Nearby sizes share the step; the same size is the same picture.
  EXPECT_EQ(art.load("two_tone.svg", 63, 31), large);
  EXPECT_EQ(art.load("two_tone.svg", 64, 32), large);

  // Both show the picture: red left half, blue right half.
  backend->begin_frame(kGreyBg);
  backend->draw_image(large, box(80, 80, 64, 32), {1, 1, 1, 1});
  backend->draw_image(small, box(200, 80, s.x, s.y), {1, 1, 1, 1});
  backend->end_frame();
  EXPECT_TRUE(near(backend->read_pixel(60, 80), kRed));
  EXPECT_TRUE(near(backend->read_pixel(100, 80), kBlue));
  // Since the step's width is not fixed by the test, the probes are taken from it: a quarter of
  // the width either side of the centre is the middle of each half.
  EXPECT_TRUE(near(backend->read_pixel(200 - int(s.x) / 4, 80), kRed));
  EXPECT_TRUE(near(backend->read_pixel(200 + int(s.x) / 4, 80), kBlue));
}

TEST_F(RenderTest, OnlyTheRecentSizesOfAPictureAreKept) {
  ArtCache art(*backend, fixtures());
  const ImageId first = art.load("two_tone.svg", 16, 8);
  const ImageId kept = art.load("two_tone.svg", 32, 16);
  // Runs one time fewer than the limit. With `first` and `kept` that makes one size more than may
  // stay, so exactly one has to go, and `first` is the one unused for longest. Asking for 32 on
  // every pass keeps it recent; without that line it would be in line for dropping as well.
  for (size_t i = 0; i + 1 < ArtCache::kSizesPerName; ++i) {
    art.load("two_tone.svg", 32, 16);  // still in use, so it outlives the others
    art.load("two_tone.svg", 40 + 20 * int(i), 0);
  }
  EXPECT_EQ(backend->image_size(first), (Vec2{0, 0}));  // dropped and freed
  EXPECT_EQ(art.load("two_tone.svg", 32, 16), kept);
  // A dropped size is not lost for good: asking again rasterises it anew at 16 px wide.
  const ImageId again = art.load("two_tone.svg", 16, 8);
  EXPECT_EQ(backend->image_size(again).x, 16);
}

TEST(ArtCacheSteps, RoundUpAndStayWithinAFifth) {
  // The edges of the range: 0 stays 0, meaning no size given, anything from 1 up gets at least 8,
  // and requests beyond 4096 are held to 4096. A size that is itself a step, such as 64, comes
  // back unchanged.
  EXPECT_EQ(ArtCache::size_step(0), 0);
  EXPECT_EQ(ArtCache::size_step(1), 8);
  EXPECT_EQ(ArtCache::size_step(64), 64);
  EXPECT_EQ(ArtCache::size_step(100000), 4096);
  // A step is never smaller than the request, so art is scaled down and not up, and is at most a
  // fifth larger; the extra 1 allows for rounding to whole pixels at small sizes. The sweep stops
  // at 4096 because above it the cap makes the first check untrue.
  for (int p = 8; p <= 4096; p += 7) {
    const int s = ArtCache::size_step(p);
    EXPECT_GE(s, p);
    EXPECT_LE(s, p * 1.2f + 1) << p;
  }
}

TEST_F(RenderTest, MissingOrBrokenArtDrawsPlaceholderAndWarnsOnce) {
  ArtCache art(*backend, fixtures());
  for (const char* name : {"no_such_picture.svg", "broken.svg", "empty.svg", "not_art.txt"}) {
    SCOPED_TRACE(name);
    const ImageId a = art.load(name, 100, 100);
    const ImageId b = art.load(name, 30, 30);
    const ImageId c = art.load(name, 100, 100);
    EXPECT_TRUE(art.is_placeholder(a));
    // A broken picture has no sizes of its own: 100 x 100 and 30 x 30 give the same placeholder
    // id. Three requests must still leave a single message naming the file.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(logged_containing(name), 1);
  }

  backend->begin_frame(kGreyBg);
  backend->draw_image(art.load("no_such_picture.svg", 128, 128), box(160, 120, 128, 128), {1, 1, 1, 1});
  backend->end_frame();
  // 8 x 8 squares of 16 px: the top-left one magenta, its neighbour black.
  EXPECT_TRUE(near(backend->read_pixel(96 + 8, 56 + 8), kMagenta));
  // The picture's top-left corner is at (96, 56), so adding 8 or 24 reaches the middle of the
  // first or second 16 px square. One step right changes the colour, and one step right and down
  // brings magenta back.
  EXPECT_TRUE(near(backend->read_pixel(96 + 24, 56 + 8), kBlack));
  EXPECT_TRUE(near(backend->read_pixel(96 + 24, 56 + 24), kMagenta));
}

// ---------------------------------------------------------------------------------------------

TEST_F(RenderTest, ChineseTextRendersInk) {
  // Fails rather than skips when no font is found, because the text tests would otherwise pass
  // over an empty frame without checking anything.
  ASSERT_TRUE(backend->has_font()) << "install fonts-wqy-microhei";
  backend->begin_frame(kGreyBg);
  backend->draw_text({.utf8 = "向日葵", .size_px = 32, .color = {1, 1, 0, 1}, .align = TextAlign::Centre}, Vec2{160, 120});
  backend->end_frame();
  const InkBounds b = ink_bounds(*backend);
  ASSERT_FALSE(b.empty());
  // Three full-width glyphs of about 32 px, centred on the point.
  EXPECT_NEAR((b.x0 + b.x1) / 2.f, 160, 6);
  // Bounds run from ink to ink, so the blank margins inside the outer glyphs make the width
  // somewhat less than 3 x 32 = 96. The slack of 16 covers that for different fonts.
  EXPECT_NEAR(b.x1 - b.x0, 96, 16);
  EXPECT_GT(ink(*backend, b.x0, b.y0, b.x1 + 1, b.y1 + 1), 300);
  // Most ink pixels are antialiased mixes of yellow and grey, so the colour is checked by finding
  // at least one pixel at full strength; the loops stop at the first.
  bool yellow = false;
  for (int x = b.x0; x <= b.x1 && !yellow; ++x)
    for (int y = b.y0; y <= b.y1 && !yellow; ++y) yellow = near(backend->read_pixel(x, y), {255, 255, 0, 255}, 4);
  EXPECT_TRUE(yellow);
}

TEST_F(RenderTest, TextAlignmentAndWrapping) {
  ASSERT_TRUE(backend->has_font());
  struct Case {
    TextAlign align;
    float box;
    int want_x0, want_x1;  // expected ink edge, -1 when not checked
  };
  // Without a box the point itself is the text's left or right edge. With one, the box is centred
  // on the point: 200 wide round 160 runs from 60 to 260, and the text is aligned to those sides.
  const Case cases[] = {
      {TextAlign::Left, 0, 160, -1},
      {TextAlign::Right, 0, -1, 160},
      {TextAlign::Left, 200, 60, -1},
      {TextAlign::Right, 200, -1, 260},
  };
  for (const Case& c : cases) {
    // Folds both inputs into one number for the failure message: the alignment's value in the
    // thousands and the box width below it.
    SCOPED_TRACE(int(c.align) * 1000 + c.box);
    backend->begin_frame(kGreyBg);
    backend->draw_text({.utf8 = "豌豆", .size_px = 24, .align = c.align, .box_width = c.box}, Vec2{160, 120});
    backend->end_frame();
    const InkBounds b = ink_bounds(*backend);
    ASSERT_FALSE(b.empty());
    if (c.want_x0 >= 0) {
      EXPECT_NEAR(b.x0, c.want_x0, 4);
    }
    if (c.want_x1 >= 0) {
      EXPECT_NEAR(b.x1, c.want_x1, 4);
    }
  }

  // Draws the same six words with or without a box and returns the height of their ink. Each word
  // is two 20 px glyphs, so three words need at least 120 px and a 90 px box holds two at most.
  // That forces three lines or more, hence over twice the height of one.
  auto height_of = [&](float box_width) {
    backend->begin_frame(kGreyBg);
    backend->draw_text({.utf8 = "阳光 阳光 阳光 阳光 阳光 阳光", .size_px = 20, .box_width = box_width}, Vec2{160, 120});
    backend->end_frame();
    const InkBounds b = ink_bounds(*backend);
    // Wrapped ink must also stay within the box, give or take 2 px. Without a box the limit of
    // 1000 is wider than the frame, so that side of the check cannot fail.
    EXPECT_LE(b.x1 - b.x0, box_width > 0 ? box_width + 2 : 1000);
    return b.y1 - b.y0;
  };
  EXPECT_GT(height_of(90), 2 * height_of(0));
}

TEST_F(RenderTest, TextCacheEvictionMidFrameKeepsDrawing) {
  // With room for one entry, every new word pushes out the one before it while the frame is still
  // being drawn. The fourth word repeats the first, which has been dropped by then and has to be
  // made again.
  backend = create_headless_backend(320, 240, RenderDef{.text_cache_entries = 1});
  backend->begin_frame(kGreyBg);
  const char* words[] = {"一", "二", "三", "一", "四"};
  for (int i = 0; i < 5; ++i) backend->draw_text({.utf8 = words[i], .size_px = 24}, Vec2{20.f + 60 * i, 120});
  backend->end_frame();
  // Each word gets its own 40 px window, 60 px apart, so a word that lost its picture cannot be
  // hidden by its neighbours' ink.
  for (int i = 0; i < 5; ++i) EXPECT_GT(ink(*backend, 15 + 60 * i, 100, 55 + 60 * i, 140), 20) << words[i];
}

TEST_F(RenderTest, MissingFontLogsOnceAndDrawsNothing) {
  // Replaces the fixture's backend after SetUp has started capturing, so the message about the
  // font is counted whether it comes at creation or at the first draw. Three draws must not repeat
  // it.
  backend = create_headless_backend(320, 240, RenderDef{.font_file = "/nonexistent/font.ttf"});
  EXPECT_FALSE(backend->has_font());
  backend->begin_frame(kGreyBg);
  for (int i = 0; i < 3; ++i) backend->draw_text({.utf8 = "向日葵", .size_px = 32}, Vec2{160, 120});
  backend->end_frame();
  EXPECT_EQ(ink(*backend, 0, 0, 320, 240), 0);
  EXPECT_EQ(logged_containing("/nonexistent/font.ttf"), 1);
}

// A picture drawn at its own size skips its clear runs, copies its opaque ones and blends the
// rest, so a soft edge, a hole, a long clear stretch or a row with no opaque texel must still
// show what is under it, untinted or faded.
TEST_F(RenderTest, PicturesAtTheirOwnSizeBlendEdgesAndHoles) {
  const Rgba8 glass{255, 255, 255, 128}, clear{0, 0, 0, 0};
  // Spells a row as (count, colour) runs. The counts in each row below add up to 24, the picture's
  // width; the texels are appended with no check, so a row of another length would shift every row
  // after it.
  const auto row = [](std::initializer_list<std::pair<int, Rgba8>> runs) {
    std::vector<Rgba8> r;
    for (const auto& [count, c] : runs) r.insert(r.end(), size_t(count), c);
    return r;
  };
  const std::vector<std::vector<Rgba8>> rows = {
      row({{24, kBlue}}),                                  // opaque all along
      row({{1, glass}, {22, kBlue}, {1, glass}}),          // soft ends
      row({{10, kBlue}, {1, clear}, {1, glass}, {12, kBlue}}),  // holes in the middle
      row({{2, glass}, {20, clear}, {2, glass}}),          // nothing opaque, a long clear stretch
      row({{8, clear}, {8, kBlue}, {8, glass}}),           // long runs of each kind
      row({{2, kBlue}, {1, clear}, {2, kBlue}, {3, glass}, {16, kBlue}}),  // runs too short to split
  };
  PixelData px{24, int(rows.size()), {}};
  for (const auto& r : rows)
    for (Rgba8 c : r) px.rgba.insert(px.rgba.end(), {c.r, c.g, c.b, c.a});
  const ImageId picture = backend->create_image(px);
  // At full strength opaque texels can be copied as they are; at half strength even those have to
  // be blended, so the same rows exercise both ways of drawing.
  for (const float fade : {1.f, 0.5f}) {
    SCOPED_TRACE(fade);
    backend->begin_frame(kGreyBg);
    backend->draw_image(picture, box(112, 53, 24, float(rows.size())), {1, 1, 1, fade});  // texels on 100..123, 50..55
    backend->end_frame();
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        const Rgba8 t = rows[y][x];
        const float a = t.a / 255.f * fade;
        // The expected value is ordinary source-over blending onto the grey. At a fade of 0.5 the
        // blue channel of an opaque blue texel gives 255 x 0.5 + 40 x 0.5 = 147.5, rounded to 148,
        // and a clear texel leaves 40. The result is opaque because the frame beneath it is.
        const auto over = [&](uint8_t c, uint8_t under) { return uint8_t(std::lround(c * a + under * (1 - a))); };
        const Rgba8 want{over(t.r, kGrey.r), over(t.g, kGrey.g), over(t.b, kGrey.b), 255};
        EXPECT_TRUE(near(backend->read_pixel(100 + int(x), 50 + int(y)), want, 2)) << "texel " << x << ", " << y;
      }
  }
}

// The font found through fontconfig is kept in a small record and used while the file it names
// is unchanged; anything else about the record means a fresh lookup that rewrites it.
TEST_F(RenderTest, FontFoundIsRememberedWhileItsFileIsUnchanged) {
  // Called without a record, this is the plain lookup whose answer the cases compare against. The
  // test is skipped where there is nothing to find.
  const std::optional<FontFile> looked_up = find_cjk_font();
  if (!looked_up) GTEST_SKIP() << "no font covering Chinese is installed";
  const fs::path dir = fs::temp_directory_path() / ("hedgerow_font_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path record = dir / "font", stand_in = dir / "stand-in.ttf";
  std::ofstream(stand_in) << "not looked at: the record is trusted while the file is unchanged";
  // Builds the record's second line: file size, modification time and face index. A size_delta of
  // 1 yields a line that no longer matches the file, and the index of 2 is a value to recognise
  // when the record is used.
  const auto stamp = [&](uintmax_t size_delta) {
    return std::to_string(fs::file_size(stand_in) + size_delta) + " " +
           std::to_string(fs::last_write_time(stand_in).time_since_epoch().count()) + " 2\n";
  };
  const struct {
    const char* what;
    std::string text;  // the record before the lookup; empty: no record
    bool stand_in_used;
  } cases[] = {
      {"no record", "", false},
      {"a record of an unchanged file", "hedgerow font 1\n" + stamp(0) + stand_in.string() + "\n", true},
      {"the file has changed size", "hedgerow font 1\n" + stamp(1) + stand_in.string() + "\n", false},
      {"the file is gone", "hedgerow font 1\n" + stamp(0) + (dir / "gone.ttf").string() + "\n", false},
      {"a damaged record", "hedgerow font 1\nseven\n", false},
      {"another record's heading", "a font\n" + stamp(0) + stand_in.string() + "\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each lookup below leaves a good record behind, so it is removed first; the "no record" case
    // would otherwise find the previous case's.
    fs::remove(record);
    if (!c.text.empty()) std::ofstream(record) << c.text;
    const std::optional<FontFile> found = find_cjk_font(record);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, c.stand_in_used ? stand_in : looked_up->path);
    EXPECT_EQ(found->index, c.stand_in_used ? 2 : looked_up->index);
    // Whatever was there, the record now names the font used, and the next run takes it as is.
    const std::optional<FontFile> again = find_cjk_font(record);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->path, found->path);
  }
  fs::remove_all(dir);
}

// A folder of art for one test, removed afterwards.
struct ArtFolder {
  // The process id and the test's name keep folders apart when several test processes run at once.
  // Declare the folder before any ArtCache that uses it, so that the cache is destroyed first and
  // the files are removed last.
  fs::path root = fs::temp_directory_path() / ("hedgerow_art_" + std::to_string(getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  ArtFolder() { fs::create_directories(root / "art"); }
  ~ArtFolder() { fs::remove_all(root); }
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before the next line can load it. Writing an existing name replaces its contents.
  void write(const std::string& name, const std::string& text) const { std::ofstream(root / "art" / name) << text; }
};

TEST_F(RenderTest, SvgAspectComesFromItsOwnSizeOrViewBox) {
  ArtFolder folder;
  const std::string body = R"(<rect x="0" y="0" width="50" height="25" fill="#ff0000"/></svg>)";
  // Every expected width is 32 times the aspect that should win: 300 by 100 gives 96, and 10 by 40
  // gives 8. The stroke-width case would give 16 if 5 were taken as the width, not 30. With
  // nothing declared, the rectangle of 50 by 25 decides and gives 64.
  const struct {
    const char* what;
    std::string svg;
    int width_at_32_high;
  } cases[] = {
      {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)" + body, 64},
      {"viewBox alone", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 100">)" + body, 96},
      {"absolute units", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in">)" + body, 64},
      {"relative size falls back to the viewBox",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0,0,10,40">)" + body, 8},
      {"a stroke-width on the root is not its width",
       R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="5" width='30' height='10'>)" + body, 96},
      {"nothing declared: the drawing's bounds", R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body, 64},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "aspect" + std::to_string(n++) + ".svg";
    folder.write(name, c.svg);
    ArtCache art(*backend, folder.root);
    art.load(name, 0, 32);
    const ImageId image = art.load(name, 0, 32);  // asked twice: rasterised at exactly that size
    ASSERT_FALSE(art.is_placeholder(image));
    EXPECT_EQ(backend->image_size(image).x, c.width_at_32_high);
  }
}

TEST_F(RenderTest, SteadySizesGetExactRastersAndChangingOnesKeepTheSteps) {
  ArtCache art(*backend, fixtures());
  // A size that differs from the one asked just before gets the step above it, so 51 and 52 both
  // come back 54 wide. Asking for 52 twice running shows it is steady and earns an exact raster;
  // moving on to 53 returns to the shared step. A picture that keeps growing thus needs few
  // rasters.
  const struct {
    int asked;
    float width;
  } steps[] = {{50, 50}, {51, 54}, {52, 54}, {52, 52}, {53, 54}, {50, 50}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.asked);
    EXPECT_EQ(backend->image_size(art.load("two_tone.svg", s.asked, 0)).x, s.width);
  }
  // Drawn 1:1 it is the picture itself: red left half, blue right half, edges where they belong.
  const ImageId exact = art.load("two_tone.svg", 50, 0);
  backend->begin_frame(kGreyBg);
  // The loop ended on 50, so this request repeats it and the raster matches the box pixel for
  // pixel. It covers columns 75..124, which makes 99 the last red column and 100 the first blue
  // one; any filtering would blur that edge.
  backend->draw_image(exact, box(100, 100, 50, 25), {1, 1, 1, 1});
  backend->end_frame();
  EXPECT_TRUE(near(backend->read_pixel(75, 100), kRed));
  EXPECT_TRUE(near(backend->read_pixel(99, 100), kRed));
  EXPECT_TRUE(near(backend->read_pixel(100, 100), kBlue));
  EXPECT_TRUE(near(backend->read_pixel(124, 100), kBlue));
  EXPECT_TRUE(near(backend->read_pixel(125, 100), kGrey));
}

TEST_F(RenderTest, RastersKeptOnDiskAreReusedAndRebuiltWhenDamagedOrStale) {
  ArtFolder folder;
  const std::string two_tone = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16">
  <rect width="16" height="16" fill="#ff0000"/><rect x="16" width="16" height="16" fill="#0000ff"/></svg>)";
  const fs::path disk = folder.root / "rasters";
  // Loaded one by one, or planned and made on another thread: the same files, read and rebuilt alike.
  for (const bool planned : {false, true}) {
  SCOPED_TRACE(planned ? "planned" : "one by one");
  // The second pass must start with no raster on disk, and the picture is written again because
  // the first pass ended by changing its colour.
  fs::remove_all(disk);
  folder.write("pic.svg", two_tone);
  // Each call stands for a new run of the program: a fresh ArtCache has nothing in memory, so the
  // pixel drawn comes from the disk folder or from rasterising. When planned, the first load only
  // records the request, plan_rasterise() makes the raster, and the load inside the frame picks it
  // up. plan_end() is called in both modes.
  auto left_pixel = [&](Rgba8 want) {
    ArtCache art(*backend, folder.root);
    art.set_disk_cache(disk);
    if (planned) {
      art.set_threads(2);
      art.plan_begin();
      art.load("pic.svg", 64, 32);
      art.plan_rasterise();
    }
    backend->begin_frame(kGreyBg);
    backend->draw_image(art.load("pic.svg", 64, 32), box(100, 100, 64, 32), {1, 1, 1, 1});
    backend->end_frame();
    art.plan_end();
    return near(backend->read_pixel(80, 100), want);
  };
  // Exactly one file must exist each time: a rebuilt raster replaces the damaged one under the
  // same name and does not pile up beside it.
  auto only_file = [&] {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(disk)) files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path{} : files[0];
  };

  EXPECT_TRUE(left_pixel(kRed));
  const fs::path file = only_file();
  const auto size = fs::file_size(file);

  // Another run reads the file instead of rasterising: painted over, it shows the paint.
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // The texels are the last 64 x 32 x 4 = 8192 bytes, so counting back from the end skips the
    // header without knowing its length. Header and file size stay as they were, and the painted
    // file is still accepted.
    f.seekp(std::streamoff(size - 64 * 32 * 4));
    // The length is passed explicitly because the first byte is a zero, which would end a C string
    // before anything was written.
    for (int i = 0; i < 64 * 32; ++i) f.write("\x00\xff\x00\xff", 4);
  }
  EXPECT_TRUE(left_pixel({0, 255, 0, 255}));

  // Cut short, or its header scrambled: ignored, rasterised afresh and written again whole.
  for (const char* damage : {"truncated", "bad header"}) {
    SCOPED_TRACE(damage);
    if (std::string(damage) == "truncated") {
      fs::resize_file(file, size / 2);
    } else {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.write("garbage!", 8);
    }
    // Red also proves that the green paint is gone: the damaged file was not partly used. The
    // raster written back is the whole file that the next round damages in turn.
    EXPECT_TRUE(left_pixel(kRed));
    EXPECT_EQ(fs::file_size(only_file()), size);
  }

  // The picture changed: its old raster is not served.
  folder.write("pic.svg", two_tone.substr(0, two_tone.find("#ff0000")) + "#ffffff" +
                              two_tone.substr(two_tone.find("#ff0000") + 7));
  // The new colour is spelled with as many characters as the old, so the file's size does not
  // change and cannot be what gives the change away.
  EXPECT_TRUE(left_pixel(kWhite));
  }
  // Damaged and outdated rasters are replaced quietly, with no message in either pass.
  EXPECT_EQ(logged_containing("art:"), 0);
}

// The rasters a cache with a disk folder kept, by file name.
std::map<std::string, std::string> kept_rasters(const fs::path& dir) {
  // Keyed by name, so two folders compare equal whatever order the directory listing comes in, and
  // the comparison covers both the names and every byte of the contents.
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

TEST_F(RenderTest, PlannedRastersMatchThoseMadeOneByOne) {
  // Game pictures at the sizes a frame asks for: some twice, one at a changing size (steps).
  const std::pair<const char*, int> requests[] = {
      {"field/lawn_day.svg", 1037}, {"plants/burst_pea_head.svg", 70},  {"ui/card_green.svg", 56},
      {"zombies/body.svg", 90},      {"plants/burst_pea_head.svg", 70},  {"ui/panel.svg", 300},
      {"ui/card_green.svg", 57},     {"ui/card_green.svg", 59},          {"zombies/arm.svg", 31},
      {"ui/brain_counter.svg", 48},  {"field/fence.svg", 160},           {"zombies/arm.svg", 31},
  };
  ArtFolder folder;  // only its disk caches
  const fs::path one_by_one = folder.root / "one_by_one";
  std::vector<Vec2> want;
  {
    ArtCache art(*backend, HEDGEROW_SOURCE_ASSETS);
    art.set_disk_cache(one_by_one);
    // The order of the requests matters, since the size chosen for one depends on what was asked
    // for that picture before. Later passes replay the same list in the same order.
    for (const auto& [name, width] : requests) want.push_back(backend->image_size(art.load(name, width, 0)));
  }
  const auto want_files = kept_rasters(one_by_one);
  // Twelve requests make nine files: the pea head at 70 and the arm at 31 are each asked for
  // twice, and the card's 57 and 59 share one step.
  ASSERT_EQ(want_files.size(), 9u);  // card_green twice: at 56, then the step above 57 and 59
  for (unsigned threads : {0u, 1u, 3u, 8u}) {
    SCOPED_TRACE(threads);
    // A folder for each thread count, so no pass can read rasters that an earlier one left and
    // appear to have made them.
    const fs::path planned = folder.root / ("planned_on_" + std::to_string(threads));
    ArtCache art(*backend, HEDGEROW_SOURCE_ASSETS);
    art.set_disk_cache(planned);
    art.set_threads(threads);
    art.plan_begin();
    // While a plan is being gathered, load() hands back an invalid id and only notes the request,
    // so these ids must not be drawn.
    for (const auto& [name, width] : requests) EXPECT_FALSE(art.load(name, width, 0).valid());
    art.plan_rasterise();
    EXPECT_EQ(art.planned_rasters(), want_files.size());
    std::vector<Vec2> got;
    // Asked again in the planned order, each request takes up the raster made for it, and the
    // number still waiting falls from nine to zero.
    for (const auto& [name, width] : requests) got.push_back(backend->image_size(art.load(name, width, 0)));
    EXPECT_EQ(art.planned_rasters(), 0u);  // every one planned was the one asked for
    art.plan_end();
    EXPECT_EQ(got, want);
    // Byte for byte the same files under the same names, so the number of threads leaves no trace
    // in what is kept.
    EXPECT_EQ(kept_rasters(planned), want_files);
  }
  EXPECT_EQ(logged_containing("art:"), 0);
}

TEST_F(RenderTest, ABrokenPictureInAPlanIsReportedAndTheOthersStillDraw) {
  ArtFolder folder;
  const std::string good = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16">
  <rect width="32" height="16" fill="#ff0000"/></svg>)";
  // It parses, but is far too tall to rasterise: only the rasteriser's thread finds out.
  folder.write("too_tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1e30">
  <rect width="1" height="10" fill="#ff0000"/></svg>)");
  for (int i = 0; i < 6; ++i) folder.write("good" + std::to_string(i) + ".svg", good);
  ArtCache art(*backend, folder.root);
  art.set_threads(4);
  art.plan_begin();
  for (int i = 0; i < 6; ++i) {
    art.load("good" + std::to_string(i) + ".svg", 64, 0);
    // Placed between good pictures, so its failure happens with others before and after it in the
    // plan; the second loop asks for it at the same point.
    if (i == 2) art.load("too_tall.svg", 64, 0);
  }
  art.plan_rasterise();
  EXPECT_EQ(logged_containing("art:"), 0);  // said when the frame asks for it, not before
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const ImageId image = art.load("good" + std::to_string(i) + ".svg", 64, 0);
    EXPECT_FALSE(art.is_placeholder(image));
    EXPECT_EQ(backend->image_size(image), (Vec2{64, 32}));
    if (i == 2) {
      EXPECT_TRUE(art.is_placeholder(art.load("too_tall.svg", 64, 0)));
    }
  }
  art.plan_end();
  // A fatal check, because the next line takes the last captured message and needs there to be
  // one.
  ASSERT_EQ(logged_containing("art:"), 1);
  const std::string& warning = log_captured().back();
  EXPECT_NE(warning.find("broken picture \"too_tall.svg\""), std::string::npos) << warning;
  EXPECT_NE(warning.find((folder.root / "art" / "too_tall.svg").string() + "): "), std::string::npos) << warning;
  // The reason follows "): ", which is three characters long, so the message has to run past that
  // point by at least one more.
  EXPECT_GT(warning.size(), warning.find("): ") + 3) << "no reason given: " << warning;
}

TEST_F(RenderTest, RastersThatCannotBeKeptAreReportedOnceAndStillDrawn) {
  ArtFolder folder;
  const char* const names[] = {"a.svg", "b.svg", "c.svg"};
  for (const char* name : names)
    folder.write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16">
  <rect width="32" height="16" fill="#ff0000"/></svg>)");
  std::ofstream(folder.root / "a_file") << "not a folder";
  for (const bool planned : {false, true}) {
    SCOPED_TRACE(planned ? "planned" : "one by one");
    log_clear_captured();
    ArtCache art(*backend, folder.root);
    // The path runs through a regular file, so the folder can never be created and every attempt
    // to keep a raster fails.
    art.set_disk_cache(folder.root / "a_file" / "rasters");
    art.set_threads(3);
    if (planned) {
      art.plan_begin();
      for (const char* name : names) art.load(name, 64, 0);
      art.plan_rasterise();
    }
    for (const char* name : names) EXPECT_EQ(backend->image_size(art.load(name, 64, 0)), (Vec2{64, 32}));
    art.plan_end();
    // Three pictures fail to be kept, on worker threads when planned, yet one message covers them
    // all. The capture is emptied at the top of each pass, so the two ways of loading are counted
    // separately.
    EXPECT_EQ(logged_containing("cannot keep rasters in"), 1);
  }
}

TEST_F(RenderTest, FullFrameBackdropsAndTheClear) {
  const ImageId blue = backend->create_image(solid(8, 8, kBlue));
  const ImageId glass = backend->create_image(solid(8, 8, {255, 255, 255, 128}));
  const Affine whole = box(160, 120, 320, 240);
  // The glass corner tells the two backgrounds apart: half white over the grey of 40 is 148 in
  // every channel, while over the red frame before it red would stay at 255.
  const struct {
    const char* what;
    ImageId image;  // drawn over the whole frame first; none: a small square only
    Rgba8 corner;
  } cases[] = {
      {"opaque backdrop covers the clear", blue, kBlue},
      {"translucent backdrop blends over the clear, not the last frame", glass, {148, 148, 148, 255}},
      {"a frame with no backdrop is cleared", ImageId{}, kGrey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    backend->begin_frame({1, 0, 0, 1});  // a red frame before, to show through if not cleared
    backend->draw_shape({.fill = {1, 0, 0, 1}}, whole);
    backend->end_frame();
    backend->begin_frame(kGreyBg);
    if (c.image) backend->draw_image(c.image, whole, {1, 1, 1, 1});
    backend->draw_shape({.fill = {0, 0, 0, 1}}, box(160, 120, 10, 10));
    backend->end_frame();
    EXPECT_TRUE(near(backend->read_pixel(2, 2), c.corner, 2));
    EXPECT_TRUE(near(backend->read_pixel(160, 120), kBlack));
  }
}

// A picture of the frame's own size drawn exactly over it is held back until the next draw, and
// a veil over the whole frame next is blended straight from it: the frame must still show every
// texel in its place, veiled or not, also when the picture is freed before the frame ends.
TEST_F(RenderTest, FrameSizedBackdropsUnderVeils) {
  PixelData halves = solid(320, 240, kBlue);
  // Turns the right half red by copying four bytes from kRed.r onwards, which relies on Rgba8
  // holding r, g, b and a next to each other in that order.
  for (int y = 0; y < 240; ++y)
    for (int x = 160; x < 320; ++x) std::copy_n(&kRed.r, 4, &halves.rgba[(size_t(y) * 320 + x) * 4]);
  const Rgba8 blue_veiled{0, 0, 128, 255}, red_veiled{128, 0, 0, 255};
  const struct {
    const char* what;
    Affine veil;   // black at half alpha; a zero box draws none
    bool destroy;  // the picture freed straight after it is drawn
    Rgba8 left, right, corner;  // left and right of the middle column at mid-height, and at (2, 2)
  } cases[] = {
      {"veil over the whole frame", box(160, 120, 320, 240), false, blue_veiled, red_veiled, blue_veiled},
      {"veil larger than the frame", box(160, 120, 400, 300), false, blue_veiled, red_veiled, blue_veiled},
      {"veil over a part", box(160, 120, 300, 200), false, blue_veiled, red_veiled, kBlue},
      {"no veil, picture freed", box(0, 0, 0, 0), true, kBlue, kRed, kBlue},
      {"veil, picture freed", box(160, 120, 320, 240), true, blue_veiled, red_veiled, blue_veiled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ImageId picture = backend->create_image(halves);
    backend->begin_frame(kGreyBg);
    backend->draw_image(picture, box(160, 120, 320, 240), {1, 1, 1, 1});
    // Comes before the veil, so the veil has to blend from a picture whose id is already gone.
    if (c.destroy) backend->destroy_image(picture);
    // The first member of the affine is its x scale, so 0 marks the cases without a veil.
    if (c.veil.a != 0) backend->draw_shape({.fill = {0, 0, 0, 0.5f}}, c.veil);
    backend->end_frame();
    EXPECT_TRUE(near(backend->read_pixel(2, 2), c.corner, 2));
    EXPECT_TRUE(near(backend->read_pixel(159, 120), c.left, 2));  // each texel on its own pixel
    EXPECT_TRUE(near(backend->read_pixel(160, 120), c.right, 2));
    if (!c.destroy) backend->destroy_image(picture);
  }
}

// Translucent flat fills go through wide steps with narrower tails: whatever the width and the
// first column, each pixel of the span is veiled once, and none beside it. (The widest steps
// round the veil differently from the last few pixels, by at most a level.)
TEST_F(RenderTest, TranslucentFillsVeilEveryPixelOfTheirSpanOnce) {
  // The widths lie on and around 4, 8 and 16, so spans end exactly on a group, just short of one
  // and just past it; the starting columns vary where the first group falls.
  for (const int width : {1, 3, 4, 5, 7, 8, 9, 12, 13, 16, 17, 31, 300}) {
    for (const int left : {0, 1, 6}) {
      SCOPED_TRACE("width " + std::to_string(width) + " from column " + std::to_string(left));
      backend->begin_frame(kGreyBg);
      backend->draw_shape({.fill = {1, 1, 1, 0.5f}}, box(left + width / 2.f, 120, float(width), 4));
      backend->end_frame();
      int veiled = 0;
      // Half white over grey 40 is 148. A pixel missed would stay at 40 and one blended twice
      // would reach about 201, both far outside the tolerance of 1.
      for (int x = 0; x < 320; ++x) veiled += near(backend->read_pixel(x, 120), {148, 148, 148, 255}, 1);
      EXPECT_EQ(veiled, width);
      // The box is 4 rows high, so the whole frame must hold width x 4 changed pixels: nothing
      // spills to the sides or onto the rows above and below.
      EXPECT_EQ(ink(*backend, 0, 0, 320, 240), width * 4);
    }
  }
}

// ---------------------------------------------------------------------------------------------

TEST_F(RenderTest, SavePngWritesAFrameThatLoadsBack) {
  // The frame is saved into an "art" subfolder so that an ArtCache rooted at this folder can load
  // it back by its bare name.
  const fs::path dir = fs::temp_directory_path() / ("hedgerow_render_" + std::to_string(getpid()));
  fs::create_directories(dir / "art");
  backend->begin_frame(kGreyBg);
  backend->draw_shape({.fill = {1, 0, 0, 1}}, box(40, 40, 40, 40));
  backend->end_frame();
  ASSERT_TRUE(backend->save_png(dir / "art" / "frame.png"));

  std::ifstream in(dir / "art" / "frame.png", std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // A PNG file opens with one non-text byte and then the letters PNG, so the comparison starts at
  // the second byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  ArtCache art(*backend, dir);
  // With both sizes 0 the picture comes at its own size, 320 x 240, and can be drawn over the
  // frame pixel for pixel.
  const ImageId frame = art.load("frame.png", 0, 0);
  ASSERT_FALSE(art.is_placeholder(frame));
  EXPECT_EQ(backend->image_size(frame), (Vec2{320, 240}));
  backend->begin_frame({0, 0, 0, 1});
  backend->draw_image(frame, box(160, 120, 320, 240), {1, 1, 1, 1});
  backend->end_frame();
  EXPECT_TRUE(near(backend->read_pixel(40, 40), kRed));
  EXPECT_TRUE(near(backend->read_pixel(200, 200), kGrey));

  // A folder that does not exist makes the save return false and log one message naming the path,
  // without throwing.
  EXPECT_FALSE(backend->save_png(dir / "no_such_dir" / "x.png"));
  EXPECT_EQ(logged_containing("no_such_dir"), 1);
  fs::remove_all(dir);
}

TEST(RenderBackends, BadSizesAreRefusedWithAReason) {
  for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}}) {
    try {
      create_headless_backend(w, h);
      // Reached only when no exception was thrown. It records the failure without leaving the
      // test, so the second pair of sizes is still tried.
      ADD_FAILURE() << "no error for " << w << "x" << h;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("size"), std::string::npos) << e.what();
    }
  }
}

TEST(RenderBackends, WindowDrawsTheSameFrameOnTheDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The window is twice the design size in each direction, yet drawing and read_pixel() both use
  // design coordinates. In window pixels the square would cover x 120..200, and the blue probe at
  // column 80 would miss it.
  auto window = create_window_backend(WindowDef{.width = 640, .height = 360, .design_width = 320, .design_height = 180});
  EXPECT_NE(window->native_window(), nullptr);
  EXPECT_EQ(window->window_size(), (Vec2{640, 360}));
  window->begin_frame(kGreyBg);
  window->draw_shape({.fill = {0, 0, 1, 1}}, box(80, 90, 40, 40));
  // Read before end_frame(), unlike the other tests, so pixels must be readable while the frame is
  // still open.
  EXPECT_TRUE(near(window->read_pixel(80, 90), kBlue));
  EXPECT_TRUE(near(window->read_pixel(200, 90), kGrey));
  window->end_frame();
  // Only the final state is checked: whether or not the dummy driver goes full screen, the window
  // must be out of it after the second call.
  window->set_fullscreen(true);
  window->set_fullscreen(false);
  EXPECT_FALSE(window->fullscreen());
}

}  // namespace
}  // namespace hr
