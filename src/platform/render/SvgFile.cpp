/*
 * Scans an SVG file for tags, without building a tree, and keeps its size, root attributes, body
 * and top-level groups. Any piece is painted by wrapping its markup in a small new document whose
 * transform moves the wanted area into the bitmap. A group's extent comes from such a painting at
 * low resolution. The order matters: `parse` first, then put the file in its final place, then
 * `measureParts`, whose threads keep pointers into it.
 */
#include "platform/render/SvgFile.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <thread>

namespace oakhallow {

namespace {

constexpr auto npos = std::string_view::npos;

/// The next element tag at or after `cursor`, which moves past it. Empty at the end of the text.
std::string_view nextTag(std::string_view text, std::size_t& cursor) {
    while (true) {
        const std::size_t start = text.find('<', cursor);
        if (start == npos) return {};
        // A comment may contain `>`, so it ends only at its own closing mark.
        const std::size_t end = text.find(text.substr(start).starts_with("<!--") ? "-->" : ">", start);
        if (end == npos) return {};
        cursor = end + 1;
        if (text[start + 1] != '!' && text[start + 1] != '?') return text.substr(start, cursor - start);
    }
}

std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        // The name must follow white space and precede `=`, so a search for `width` passes over
        // `stroke-width`. The character after `=` is taken as the quote, and the value runs to its
        // next occurrence.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || rest.size() < 2 || rest[0] != '=') continue;
        return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
    return {};
}

std::vector<float> numbers(std::string_view tag, std::string_view name) {
    const std::string_view text = attribute(tag, name);
    const char* end = text.data() + text.size();
    std::vector<float> values;
    for (const char* at = text.data(); at < end;) {
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error == std::errc{}) values.push_back(value);
        // What does not begin a number is skipped one character at a time, so "12px" gives 12 and
        // "3,4" gives 3 and 4.
        at = error == std::errc{} ? next : at + 1;
    }
    return values;
}

Vec2 pivotOf(std::string_view tag, Vec2 fallback) {
    const std::vector<float> values = numbers(tag, "data-pivot");
    return values.size() == 2 ? Vec2{values[0], values[1]} : fallback;
}

}  // namespace

std::optional<SvgFile> SvgFile::parse(std::string_view text) {
    std::size_t cursor = 0;
    const std::string_view root = nextTag(text, cursor);
    const std::size_t end = text.rfind("</svg");
    // The first tag must be the root, and its closing tag must come after it.
    if (!root.starts_with("<svg") || end == npos || end < cursor) return std::nullopt;

    SvgFile file;
    const std::vector<float> width = numbers(root, "width");
    const std::vector<float> height = numbers(root, "height");
    const std::vector<float> view = numbers(root, "viewBox");
    if (!width.empty() && !height.empty()) file.size = {width[0], height[0]};
    if (view.size() == 4 && view[2] > 0 && view[3] > 0) {
        const Vec2 viewSize{view[2], view[3]};
        if (file.size == Vec2{}) file.size = viewSize;
        file.viewOrigin_ = {view[0], view[1]};
        // Pixels to one viewBox unit: a width of 200 over a viewBox 100 wide gives 2.
        file.viewScale_ = file.size / viewSize;
    }
    if (file.size.x <= 0 || file.size.y <= 0) return std::nullopt;

    file.pivot = pivotOf(root, file.size / 2.f);
    if (const auto edges = numbers(root, "data-border"); edges.size() == 4) {
        file.border = {edges[0], edges[1], edges[2], edges[3]};
    }
    // Drops `<svg` and the final `>`. `paint` puts these attributes on a group around the markup,
    // so that inherited ones such as `fill` still apply.
    file.rootAttributes_ = root.substr(4, root.size() - 5);
    file.body = text.substr(cursor, end - cursor);
    // Needs `body` and the view's origin and scale, so it comes last.
    file.findParts();
    return file;
}

void SvgFile::findParts() {
    std::size_t cursor = 0;
    std::string_view opening;
    std::string definitions;
    int depth = 0;
    for (std::string_view tag = nextTag(body, cursor); !tag.empty(); tag = nextTag(body, cursor)) {
        if (depth == 0) opening = tag;
        if (tag.starts_with("</")) {
            --depth;
        } else if (!tag.ends_with("/>")) {
            ++depth;
        }
        // Depth is back at zero once a top-level element is complete, whether by its closing tag
        // or by closing itself; `opening` still holds the tag that began it.
        if (depth != 0) continue;
        const std::string element(opening.data(), tag.data() + tag.size());
        const std::string id(attribute(opening, "id"));
        if (opening.starts_with("<defs")) {
            definitions += element;
        } else if (opening.starts_with("<g") && !id.empty()) {
            // The `<defs>` met so far travel with the group, which is painted without the rest of
            // the file. Its pivot is turned from viewBox units into pixels.
            parts.push_back({id, definitions + element, (pivotOf(opening, {0, 0}) - viewOrigin_) * viewScale_});
        }
    }
}

Rect SvgFile::measure(const Part& part) const {
    // A rough painting shows what the part covers.
    constexpr float coarseness = 2;
    constexpr float margin = 2;  // Keeps the soft edge inside the picture.
    // Rounding up covers the last odd pixel: a width of 101 gives 51 cells, painted from an area
    // 102 wide so that a cell is exactly 2 pixels.
    const Vec2 cells = glm::ceil(size / coarseness);
    const Bitmap sketch =
        paint(part.markup, {0, 0}, cells * coarseness, static_cast<int>(cells.x), static_cast<int>(cells.y));
    Vec2 low = cells;
    Vec2 high{0, 0};
    for (int y = 0; y < sketch.height; ++y) {
        const std::uint8_t* row = sketch.pixel(0, y);
        for (int x = 0; x < sketch.width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            low = glm::min(low, Vec2(x, y));
            high = glm::max(high, Vec2(x + 1, y + 1));
        }
    }
    // When nothing was painted, `low` is still at the far corner; this brings it to zero, and the
    // extent becomes -2 to 2.
    low = glm::min(low, high);
    return Rect{low * coarseness - margin, high * coarseness + margin};
}

void SvgFile::measureParts() {
    for (Part& part : parts) {
        std::promise<Rect> extent;
        part.extent = extent.get_future().share();
        // The thread is detached and uses both the file and the part, so `parts` must not change
        // afterwards.
        std::thread([this, &part, extent = std::move(extent)]() mutable { extent.set_value(measure(part)); }).detach();
    }
}

Bitmap SvgFile::paint(std::string_view markup, Vec2 corner, Vec2 area, int width, int height, int firstRow,
                      int rows) const {
    if (rows < 0) rows = height;
    const Vec2 zoom = Vec2(width, height) / area;
    const Vec2 scale = zoom * viewScale_;
    // The first row is subtracted in output pixels, after zooming. An area 100 wide with its
    // corner at 10, painted 200 wide without a viewBox, has a zoom of 2 and a shift of -20, which
    // puts x = 10 at column 0.
    const Vec2 shift = -corner * zoom - viewOrigin_ * scale - Vec2(0, firstRow);
    const std::string document = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="matrix({:f} 0 0 {:f} {:f} {:f})"><g{}>{}</g></g></svg>)svg",
        width, rows, scale.x, scale.y, shift.x, shift.y, rootAttributes_, markup);
    std::optional<Bitmap> painted = Bitmap::fromSvg(document);
    // A failed painting still has the size that was asked for, which callers such as `measure` go
    // by.
    return painted ? std::move(*painted) : Bitmap::blank(width, rows);
}

}  // namespace oakhallow
