/*
 * Renders small scenes into bitmaps and reads single pixels back, then tests the atlas that keeps
 * painted sprites. The Drawing fixture gives a camera, coloured squares and a way to read the
 * colour at a point of the world. The atlas tests work without a camera: they ask for regions at
 * some density, step through frames and look at the uploads and pages that result. An atlas made
 * with painters does its work on other threads, so those tests wait for it before they count on a
 * raster.
 */
#include "platform/render/Renderer.h"

#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/render/Atlas.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Testing.h"

namespace oakhallow {
namespace {

using Rgba = std::array<int, 4>;
constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, nothing{0, 0, 0, 0};

/// The sprite name that leads from the art folder to the fixture.
std::string partsFile() {
    // Sprite names have no extension, so the ".svg" is cut off.
    return std::filesystem::relative(fixturePath("parts.svg"), assetPath("art")).replace_extension();
}

MATCHER_P(Near, expected, "") {
    // Allows three steps of 255 in a channel, for rounding in blending.
    return std::ranges::equal(arg, expected, [](int a, int b) { return std::abs(a - b) <= 3; });
}

// Halves what is below it and shows it only to the right of its node. The clip is in the node's
// own coordinates, so nested windows cut at different places.
struct Window : DrawScope {
    float opacity() const override { return 0.5f; }
    std::optional<Rect> clip() const override { return Rect{{0, -9}, {9, 9}}; }
};

/// A camera sees 4 by 4 units around the origin.
class Drawing : public testing::Test {
protected:
    Drawing() { camera.orthographicSize = 2; }
    // Runs after a failed test too, so the next one does not start with this one's renderer.
    ~Drawing() override { Renderer::close(); }

    /// A square of one unit.
    static SpriteRenderer& square(Node& parent, Rgba rgba, int order = 0, Vec2 position = {0, 0}) {
        auto& renderer = parent.addChild("Square", position).add<SpriteRenderer>();
        renderer.sprite = bitmapSprite({1, 1, {rgba.begin(), rgba.end()}}, {0.5f, 0.5f});
        renderer.mode = SpriteRenderer::Mode::Sliced;
        renderer.sortingOrder = order;
        return renderer;
    }

    // Renders the scene anew on each call, so a change made just before is already visible. The
    // picture has 50 pixels to a unit and counts rows from the top: world (1, 1) is pixel (150,
    // 50). Channels come multiplied by their alpha. Points are read as if the camera stood at the
    // origin.
    Rgba at(Vec2 world) const {
        constexpr int side = 200;
        const Bitmap picture = Renderer::picture(camera, side, side);
        const glm::ivec2 pixel(Vec2{world.x + 2, 2 - world.y} * (side / 4.f));
        const std::uint8_t* p = picture.pixel(pixel.x, pixel.y);
        return {p[0], p[1], p[2], p[3]};
    }

    Node& root = sceneRoot();
    Camera& camera = root.addChild("Camera").add<Camera>();
};

TEST_F(Drawing, SortsByLayerOrderDepthAndGroup) {
    Node& group = root.addChild("Group");
    square(group, red, 9);
    SpriteRenderer& second = square(group, green, 1);
    SpriteRenderer& outsider = square(root, blue, 5);
    // Without a sorting group the squares compete one by one, and 9 beats 5 and 1.
    EXPECT_EQ(at({0, 0}), red);

    auto& sorting = group.add<SortingGroup>();
    EXPECT_EQ(at({0, 0}), blue) << "a group is placed by its own order";
    outsider.sortingOrder = 0;
    outsider.node().localDepth = 1;
    EXPECT_EQ(at({0, 0}), red) << "the farther of equals is behind";
    // Now the group ignores its members' orders: green was added after red and lies on top in
    // spite of its 1 against 9.
    sorting.inHierarchyOrder = true;
    EXPECT_EQ(at({0, 0}), green);
    second.node().setLayer(3);
    camera.cullingMask = ~maskOf(3);
    EXPECT_EQ(at({0, 0}), red);
    outsider.sortingOrder = -99;
    // The sorting layer outranks the order, even one of -99.
    outsider.sortingLayer = SortingLayer::Effects;
    EXPECT_EQ(at({0, 0}), blue);
    // Squares made from different bitmaps still go out in a single call.
    EXPECT_EQ(Renderer::drawCalls(), 1);
}

TEST_F(Drawing, AppliesEachPartOfALook) {
    // Expected colours are multiplied by alpha: the tint gives 200 * 0.5 * 0.5 = 50 for red and
    // 100 * 0.5 = 50 for green. Grey is weighted by how bright a colour looks, 0.299 * 200 + 0.587
    // * 100 = 118.5. An additive sprite leaves alpha at 0, so it adds light without covering what
    // is behind.
    const std::vector<std::pair<Look, Rgba>> cases{
        {{.tint = {0.5f, 1, 1, 0.5f}}, {50, 50, 0, 128}}, {{.overlay = {0, 0, 1, 0.5f}}, {100, 50, 128, 255}},
        {{.saturation = 0}, {118, 118, 118, 255}},        {{.brightness = 0.5f}, {100, 50, 0, 255}},
        {{.additive = true}, {200, 100, 0, 0}},
    };
    SpriteRenderer& renderer = square(root, {200, 100, 0, 255});
    for (const auto& [look, expected] : cases) {
        renderer.look = look;
        EXPECT_THAT(at({0, 0}), Near(expected));
    }
}

TEST_F(Drawing, AFullOverlayLeavesOutlinesDark) {
    square(root, {43, 29, 46, 255}).look.overlay = Color::white();
    // An even mix would turn this colour white. The overlay has to spare dark tones so far that
    // red even falls below its own 43.
    EXPECT_LT(at({0, 0})[0], 43);
}

TEST_F(Drawing, ScopesFadeAndClipWhatIsBelowThem) {
    Node& outer = root.addChild("Outer");
    outer.add<Window>();
    Node& inner = outer.addChild("Inner", {0.25f, 0});
    inner.add<Window>();
    square(inner, red);
    square(root, green, 1, {-1.5f, 0});
    // Both windows halve the red, and 255 / 4 is about 64. The point at 0.1 lies on the square and
    // inside the outer window, but left of the inner one's edge at 0.25.
    EXPECT_THAT(at({0.5f, 0}), Near(Rgba{64, 0, 0, 64}));
    EXPECT_EQ(at({0.1f, 0}), nothing);
    EXPECT_EQ(at({-1.5f, 0}), green);
}

TEST_F(Drawing, DarknessDimsLitSpritesExceptNearALight) {
    // Darkness is shared by all scenes, so it is set back to white at the end of the test. Only
    // EXPECT is used in between, which does not leave early.
    Lighting::darkness = {0.2f, 0.2f, 0.2f, 1};
    // About 3.1 units from the light, beyond its radius of 2, so this square gets the bare
    // darkness: 255 * 0.2 = 51.
    square(root, red, 0, {-1.4f, -1.4f});
    square(root, red, 0, {-1.4f, 1.4f}).look.lit = false;
    square(root, red, 0, {1.4f, 0});
    auto& light = root.addChild("Light", {1.4f, 0}).add<Light>();
    light.radius = 2;
    // A halo would add its own colour to the pixel and hide whether the sprite itself is lit.
    light.look.tint.a = 0;  // No halo.
    EXPECT_THAT(at({-1.4f, -1.4f}), Near(Rgba{51, 0, 0, 255}));
    EXPECT_EQ(at({-1.4f, 1.4f}), red);
    EXPECT_GT(at({1.4f, 0})[0], 200);
    Lighting::darkness = Color::white();
}

TEST_F(Drawing, SpritesAndPartsLieAboutTheirPivotsWithoutSeams) {
    SpriteRenderer& renderer = addSprite(root.addChild("Art"), partsFile());
    EXPECT_EQ(at({-0.4f, 0.1f}), red);
    EXPECT_EQ(at({1.4f, 0.9f}), blue);
    EXPECT_EQ(at({1.4f, 0.5f}), nothing);

    // Mirrored about its pivot at -1, the neighbour shares the edge at x = -0.5 with the first
    // one.
    addSprite(root.addChild("Neighbour", {-1, 0}), partsFile()).flipX = true;
    // A third of a pixel, 0.007 * 50 = 0.35, so that the shared edge falls inside a pixel, where a
    // seam would show.
    camera.node().setPosition({0.007f, 0});
    for (const float x : {-0.53f, -0.51f, -0.49f}) EXPECT_EQ(at({x, 0.5f}), red) << x;

    // A part drawn alone lies about its own pivot: the blue seen at (1.4, 0.9) in the whole art is
    // now near the node, and below it because of the flip.
    renderer.sprite = sprite(partsFile() + "#corner");
    renderer.flipY = true;
    EXPECT_EQ(at({0.4f, -0.2f}), blue);
    EXPECT_EQ(at({0.4f, -0.35f}), nothing);
}

TEST_F(Drawing, APictureSurvivesTheTripThroughPng) {
    // Off the middle, so that a picture turned upside down on the way would not compare equal.
    square(root, red, 0, {0, 1});
    const std::string png = renderToPng(camera, 40, 20);
    EXPECT_EQ(Bitmap::fromPng(png)->rgba, Renderer::picture(camera, 40, 20).rgba);
    EXPECT_EQ(decodePng(png).size(), Vec2(40, 20));
    // Data that breaks off gives an empty sprite, as does no data at all.
    EXPECT_FALSE(decodePng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(decodePng(""));
}

TEST(Sprites, AreReadWithoutADisplayAndMissingOnesAreNamed) {
    EXPECT_EQ(sprite(partsFile()).size(), Vec2(256, 128));
    EXPECT_EQ(sprite(partsFile()).border().right, 3);
    EXPECT_THAT(spriteParts(partsFile()), testing::ElementsAre("left", "corner"));
    // A part has its own size, not the 128 of the whole art.
    EXPECT_LT(sprite(partsFile() + "#corner").size().y, 40);

    EXPECT_FALSE(sprite("no/such-art"));
    EXPECT_FALSE(sprite(partsFile() + "#inner"));
    EXPECT_EQ(timesLogged("art/no/such-art.svg"), 1);
    // An unknown part of a file that exists is reported by the name of the part.
    EXPECT_EQ(timesLogged("#inner"), 1);
}

TEST(AtlasPacking, AGrowingSpriteIsPaintedAFewTimesAndNeverOverlaps) {
    Atlas atlas({256, 256});
    Picture& picture = sprite(partsFile()).picture();
    for (float density = 0.05f; density < 3; density += 0.01f) {
        // The picture is as wide as a page, so just under 1 is the most that fits; beyond that the
        // request is capped. A raster may be up to a tenth coarser than asked for.
        EXPECT_GT(atlas.region(picture, density)->density, std::min(density, 0.99f) * 0.9f);
    }
    const std::vector<Atlas::Upload> uploads = atlas.takeUploads();
    // Nearly 300 requests share at most 12 paintings, so a raster must serve a whole range of
    // densities.
    EXPECT_LE(uploads.size(), 12u);
    EXPECT_GT(atlas.pageCount(), 1);
    const auto area = [](const Atlas::Upload& u) {
        return Rect{Vec2(u.x, u.y), Vec2(u.x + u.pixels.width, u.y + u.pixels.height)};
    };
    for (const Atlas::Upload& a : uploads) {
        EXPECT_TRUE((Rect{{0, 0}, {256, 256}}.contains(area(a).max)));
        // Rasters may share coordinates if they are on different pages; the same entry is not
        // compared with itself.
        for (const Atlas::Upload& b : uploads) EXPECT_TRUE(&a == &b || a.page != b.page || !area(a).overlaps(area(b)));
    }

    atlas.clear();
    atlas.region(picture, 0.5f);
    EXPECT_EQ(atlas.takeUploads().size(), 1u) << "what was forgotten is painted again";
}

TEST(AtlasPacking, APictureFromBandsIsThePictureWhole) {
    for (const std::string& name : {partsFile(), partsFile() + "#left", std::string("characters/guide")}) {
        Picture& picture = sprite(name).picture();
        // An uneven scale, so that the edges of shapes fall between pixels.
        const glm::ivec2 size(glm::round(picture.shape().size * 3.3f));
        const Bitmap whole = picture.paint(size.x, size.y);
        int differing = 0;
        for (int top = 0; top < size.y; top += 77) {
            // The last band takes the rows that are left, which may be fewer than 77.
            const int rows = std::min(77, size.y - top);
            const Bitmap band = picture.paintRows(size.x, size.y, top, rows);
            ASSERT_EQ(band.height, rows);
            for (std::size_t i = 0; i < band.rgba.size(); ++i) {
                // Byte i of the band belongs to byte i after the start of row top in the whole
                // picture, at four bytes a pixel.
                differing += std::abs(band.rgba[i] - whole.rgba[static_cast<std::size_t>(top) * size.x * 4 + i]) > 2;
            }
        }
        // The rasteriser's soft edges may come out a shade apart, here and there; a seam or a shift would not.
        EXPECT_LT(differing, size.x * size.y * 4 / 1000) << name;
    }
}

TEST(AtlasPacking, ARasterThatGoesUnusedGivesWayAndSoDoesAPage) {
    Atlas atlas({128, 128});
    Picture& wide = sprite(partsFile()).picture();
    Picture& square = sprite(partsFile() + "#left").picture();
    const AtlasRegion first = *atlas.region(wide, 100);  // Each is as large as a page allows: they cannot share one.
    // Frames in which nothing asks for the wide raster, so that it counts as unused.
    for (int frame = 0; frame < 3; ++frame) atlas.beginFrame();
    const AtlasRegion second = *atlas.region(square, 100);
    EXPECT_EQ(atlas.pagesHeld(), 1) << "the unused raster made way";
    EXPECT_EQ(second.page, first.page);

    // Empties the list, so that the count below covers the new request alone.
    atlas.takeUploads();
    const AtlasRegion again = *atlas.region(wide, 100);
    EXPECT_EQ(atlas.takeUploads().size(), 1u) << "what made way is painted again";
    // The square was asked for in this same frame and may not be pushed out, so a second page is
    // opened.
    EXPECT_EQ(atlas.pagesHeld(), 2) << "next to what is in use";
    for (int frame = 0; frame < 20; ++frame) {
        atlas.beginFrame();
        atlas.region(square, 100);
    }
    EXPECT_EQ(atlas.pagesHeld(), 1);
    // The page of the raster that went unused is the one given up, not the one still drawn from.
    EXPECT_FALSE(atlas.holdsPage(again.page));
}

TEST(AtlasPacking, WhatAFrameDrawsNeverOverlapsHoweverScreensComeAndGo) {
    std::vector<Picture*> pictures;
    for (const std::string& name : {partsFile(), partsFile() + "#left", partsFile() + "#corner",
                                    std::string("characters/guide"), std::string("menus/cloud")}) {
        pictures.push_back(&sprite(name).picture());
    }
    // A fixed seed repeats the same run, so a failure can be followed by its frame number.
    RandomGenerator random(7);
    const glm::ivec2 pageSize{256, 128};
    for (const int painters : {0, 2}) {
        Atlas atlas(pageSize, painters);
        for (int frame = 0; frame < 400; ++frame) {
            atlas.beginFrame();
            atlas.collect();
            std::array<std::vector<Rect>, 8> drawn;
            for (Picture* picture : pictures) {
                if (random.value() < 0.4f) continue;
                for (int size = random.range(1, 3); size > 0; --size) {
                    const std::optional<AtlasRegion> region = atlas.region(*picture, random.range(0.05f, 0.6f));
                    // With painters a raster may not be ready yet; the frame then goes without it.
                    if (!region) continue;
                    // Guards the array below, which has room for 8 pages.
                    ASSERT_LT(region->page, std::ssize(drawn));
                    ASSERT_TRUE(atlas.holdsPage(region->page));
                    const Rect area{region->uvTopLeft * Vec2(pageSize),
                                    (region->uvTopLeft + region->uvSize) * Vec2(pageSize)};
                    std::vector<Rect>& onPage = drawn[static_cast<std::size_t>(region->page)];
                    for (const Rect& other : onPage) {
                        // The same raster may be handed out twice in a frame, and then both areas
                        // match exactly. Any other overlap would mean that one drawing shows
                        // another's pixels.
                        const bool same = other.min == area.min && other.max == area.max;
                        ASSERT_TRUE(same || !area.overlaps(other)) << "frame " << frame << " with " << painters;
                    }
                    onPage.push_back(area);
                }
            }
            // Waiting only now and then leaves paintings under way across many frames, when room
            // is most easily given out twice.
            if (frame % 50 == 49) atlas.waitForPaintings();
            EXPECT_LE(atlas.pagesHeld(), 6);
        }
    }
}

TEST(AtlasPacking, PaintersWorkOffTheFrameWhileAnotherRasterStandsIn) {
    Atlas atlas({2048, 2048}, 2);
    Picture& picture = sprite(partsFile()).picture();
    // Nothing has been painted yet that could stand in, so the request comes back empty and is
    // noted as lacking.
    EXPECT_FALSE(atlas.region(picture, 0.5f));
    EXPECT_TRUE(atlas.takeShortfall().lacked);
    atlas.waitForPaintings();
    EXPECT_EQ(atlas.region(picture, 0.5f)->density, 0.5f);

    // The coarser raster serves while the finer one is painted, which counts as stood in, not as
    // lacking.
    EXPECT_EQ(atlas.region(picture, 1)->density, 0.5f);
    const Atlas::Shortfall shortfall = atlas.takeShortfall();
    EXPECT_TRUE(shortfall.stoodIn && !shortfall.lacked);
    atlas.waitForPaintings();
    EXPECT_GT(atlas.region(picture, 1)->density, 0.9f);
    EXPECT_FALSE(atlas.takeShortfall().stoodIn);
    // One upload for each density; taking them clears the list for the large picture below.
    EXPECT_EQ(atlas.takeUploads().size(), 2u);

    // A large one is painted in bands, side by side, into the same pixels as on a single thread.
    Picture& large = sprite("characters/guide").picture();
    // An atlas without painters paints within the call and gives the bytes to compare with.
    Atlas alone({2048, 2048});
    alone.region(large, 3);
    atlas.waitForPaintings();
    EXPECT_FALSE(atlas.region(large, 3));
    atlas.waitForPaintings();
    EXPECT_EQ(atlas.region(large, 3)->density, 3);
    const std::vector<Atlas::Upload> painted = atlas.takeUploads();
    const std::vector<Atlas::Upload> expected = alone.takeUploads();
    // The bands arrive joined as one upload, and the height shows that the picture was a large
    // one.
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_GT(painted[0].pixels.height, 1000);
    EXPECT_EQ(painted[0].pixels.rgba, expected[0].pixels.rgba);
}

}  // namespace
}  // namespace oakhallow
