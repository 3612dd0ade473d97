/*
 * Turns names, ready pixels and PNG bytes into sprites, each a handle on one of three kinds of
 * picture. A name goes through two caches: finished sprites first, then parsed files, where the
 * text before `#` picks the file and the text after it picks a group. Pictures of files keep
 * references into the second cache, so its entries must stay in place. Neither cache takes a lock,
 * so lookups must not run on two threads at once.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "platform/render/SvgFile.h"

namespace oakhallow {

namespace {

class BitmapPicture final : public Picture {
public:
    BitmapPicture(Bitmap bitmap, Vec2 pivot)
        : shape_{Vec2(bitmap.width, bitmap.height), pivot}, bitmap_(std::move(bitmap)) {}

    const Shape& shape() override { return shape_; }
    bool scalable() const override { return false; }
    // Hands out a copy of the pixels at their own size whatever is asked, in keeping with
    // `scalable`.
    Bitmap paint(int, int) override { return bitmap_; }

private:
    // Members are initialised in the order of declaration, so the shape reads the bitmap before it
    // is moved from.
    Shape shape_;
    Bitmap bitmap_;
};

class FilePicture final : public Picture {
public:
    explicit FilePicture(const SvgFile& file) : file_(file), shape_{file.size, file.pivot, file.border} {}

    const Shape& shape() override { return shape_; }
    bool scalable() const override { return true; }
    Bitmap paint(int width, int height) override { return paintRows(width, height, 0, height); }
    Bitmap paintRows(int width, int height, int first, int rows) override {
        return file_.paint(file_.body, {0, 0}, file_.size, width, height, first, rows);
    }

private:
    const SvgFile& file_;
    Shape shape_;
};

class PartPicture final : public Picture {
public:
    PartPicture(const SvgFile& file, const SvgFile::Part& part) : file_(file), part_(part) {}

    const Shape& shape() override {
        // A width of zero means not measured yet. `SvgFile::measure` adds a margin on both sides,
        // so even a part that paints nothing measures 4 pixels wide and is not measured again.
        if (shape_.size.x == 0) measure();
        return shape_;
    }
    bool scalable() const override { return true; }
    Bitmap paint(int width, int height) override { return paintRows(width, height, 0, height); }
    Bitmap paintRows(int width, int height, int first, int rows) override {
        // `corner_` may be copied before `shape()` gets to fill it, so the shape must have been
        // asked for before any painting.
        return file_.paint(part_.markup, corner_, shape().size, width, height, first, rows);
    }

private:
    void measure() {
        // Waits here until the part's own thread has delivered its extent, so the first question
        // about a part's size can block.
        const Rect extent = part_.extent.get();
        corner_ = extent.min;
        shape_ = {.size = extent.max - extent.min, .pivot = part_.pivot - corner_};
    }

    const SvgFile& file_;
    const SvgFile::Part& part_;
    Vec2 corner_{};
    Shape shape_;
};

// Gives null for a file that is missing or cannot be parsed. That failure is cached too, as an
// empty optional, so it is logged once and the disk is not tried again.
const SvgFile* artFile(std::string_view name) {
    // Never destroyed: threads that paint or measure art may still read it while the program ends.
    static auto& files = *new std::map<std::string, std::optional<SvgFile>, std::less<>>;
    auto found = files.find(name);
    if (found == files.end()) {
        const std::string path = "art/" + std::string(name) + ".svg";
        std::ifstream stream(assetPath(path));
        std::ostringstream text;
        text << stream.rdbuf();
        std::optional<SvgFile> file = SvgFile::parse(text.str());
        // Reading through `rdbuf` leaves the stream's own state as opening it set it, which tells
        // the two errors apart.
        if (!file) logError("{}: {}", stream ? "Not an SVG file with a size" : "Missing asset", path);
        found = files.emplace(name, std::move(file)).first;
        // Only now has the file reached its final address, which the measuring threads hold on to;
        // a map does not move its elements.
        if (found->second) found->second->measureParts();
    }
    return found->second ? &*found->second : nullptr;
}

std::shared_ptr<Picture> loadPicture(std::string_view name) {
    const std::size_t hash = name.find('#');
    const SvgFile* file = artFile(name.substr(0, hash));
    if (!file) return nullptr;
    if (hash == std::string_view::npos) return std::make_shared<FilePicture>(*file);
    const auto part = std::ranges::find(file->parts, name.substr(hash + 1), &SvgFile::Part::id);
    if (part != file->parts.end()) return std::make_shared<PartPicture>(*file, *part);
    logError("Missing sprite: {}", name);
    return nullptr;
}

}  // namespace

const std::string& Sprite::name() const {
    static const std::string none;
    return picture_ ? picture_->name : none;
}

Vec2 Sprite::size() const { return picture_ ? picture_->shape().size : Vec2{}; }

Vec2 Sprite::pivot() const { return picture_ ? picture_->shape().pivot : Vec2{}; }

SpriteBorder Sprite::border() const { return picture_ ? picture_->shape().border : SpriteBorder{}; }

Rect Sprite::bounds() const {
    const Vec2 extent = size();
    // The pivot counts down from the top, while world units count up. A 256 by 128 sprite with its
    // pivot at (128, 32) starts at (-128, -96), and so covers (-1, -0.75) to (1, 0.25) in world
    // units.
    const Vec2 bottomLeft{-pivot().x, pivot().y - extent.y};
    return {bottomLeft / artPixelsPerUnit, (bottomLeft + extent) / artPixelsPerUnit};
}

Sprite sprite(std::string_view name) {
    static std::map<std::string, Sprite, std::less<>> sprites;
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    const std::shared_ptr<Picture> picture = loadPicture(name);
    if (picture) picture->name = name;
    // An empty sprite is stored as well, so a wrong name is logged once.
    return sprites.emplace(name, Sprite(picture)).first->second;
}

std::vector<std::string> spriteParts(std::string_view file) {
    std::vector<std::string> ids;
    if (const SvgFile* art = artFile(file)) {
        for (const SvgFile::Part& part : art->parts) ids.push_back(part.id);
    }
    return ids;
}

Sprite bitmapSprite(Bitmap bitmap, Vec2 pivot) {
    if (bitmap.rgba.empty()) return {};
    return Sprite(std::make_shared<BitmapPicture>(std::move(bitmap), pivot));
}

Sprite decodePng(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::fromPng(bytes);
    if (!bitmap) return {};
    const Vec2 centre = Vec2(bitmap->width, bitmap->height) / 2.f;
    return bitmapSprite(std::move(*bitmap), centre);
}

}  // namespace oakhallow
