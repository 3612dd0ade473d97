#include "platform/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

namespace oakhallow {

namespace {

constexpr float mostStretch = 1.08f;    ///< A raster stretched further looks blurred.
constexpr float mostShrink = 1.6f;      ///< A raster shrunk further looks jagged.
constexpr float growthHeadroom = 1.3f;  ///< Spares a sprite that is growing a new raster in every frame.
constexpr float smallestSide = 12;
constexpr int idleFramesBeforeDrop = 30;  ///< Spares a page that a screen going back and forth needs again.
constexpr int idleFramesBeforeReuse = 2;  ///< Spares what is shown now and then, such as a blinking hint.
constexpr int framesBetweenTidyings = 10;

/// Copies rows into the inside of a frame from row `top`, premultiplying them. What does not fit is cut off.
void copyPremultiplied(const Bitmap& rows, Bitmap& frame, int top) {
    const int width = frame.width - 2;
    const int count = std::min(rows.height, frame.height - 2 - top);
    for (int y = 0; y < count; ++y) {
        std::uint8_t* row = frame.pixel(1, top + y + 1);
        std::memcpy(row, rows.pixel(0, y), static_cast<std::size_t>(width) * 4);
        for (std::uint8_t* texel = row; texel < row + width * 4; texel += 4) {
            if (texel[3] == 255) continue;
            for (int channel = 0; channel < 3; ++channel) {
                texel[channel] = static_cast<std::uint8_t>((texel[channel] * texel[3] + 127) / 255);
            }
        }
    }
}

/// Makes the frame repeat the edge of its inside, so that filtering never reaches a neighbour and sprites laid side by
/// side show no seam.
void repeatEdges(Bitmap& frame) {
    const int width = frame.width - 2;
    for (int y = 1; y <= frame.height - 2; ++y) {
        std::memcpy(frame.pixel(0, y), frame.pixel(1, y), 4);
        std::memcpy(frame.pixel(width + 1, y), frame.pixel(width, y), 4);
    }
    const auto rowBytes = static_cast<std::size_t>(frame.width) * 4;
    std::memcpy(frame.pixel(0, 0), frame.pixel(0, 1), rowBytes);
    std::memcpy(frame.pixel(0, frame.height - 1), frame.pixel(0, frame.height - 2), rowBytes);
}

constexpr int bandPixels = 1 << 17;

/// Where a picture at this density is painted in bands, the rows of each band.
std::optional<int> bandRows(Picture& picture, glm::ivec2 texels) {
    if (!picture.scalable() || texels.x * texels.y <= bandPixels) return std::nullopt;
    return std::max(1, bandPixels / texels.x);
}

glm::ivec2 texelsOf(Picture& picture, float density) {
    return glm::ivec2(glm::max(glm::round(picture.shape().size * density), Vec2{1, 1}));
}

/// The premultiplied picture inside its frame. A large one is painted a band at a time, so that it is not in memory
/// several times over. What does not fit `limit` is cut off.
Bitmap paintFramed(Picture& picture, float density, glm::ivec2 pageSize) {
    const glm::ivec2 texels = texelsOf(picture, density);
    const std::optional<int> rows = bandRows(picture, texels);
    Bitmap whole = rows ? Bitmap{} : picture.paint(texels.x, texels.y);
    const glm::ivec2 inside = glm::min(rows ? texels : glm::ivec2(whole.width, whole.height), pageSize - 2);
    Bitmap frame = Bitmap::blank(inside.x + 2, inside.y + 2);
    if (rows) {
        for (int top = 0; top < inside.y; top += *rows) {
            copyPremultiplied(picture.paintRows(texels.x, texels.y, top, std::min(*rows, inside.y - top)), frame, top);
        }
    } else {
        copyPremultiplied(whole, frame, 0);
    }
    repeatEdges(frame);
    return frame;
}

}  // namespace

/// Threads that paint rasters, oldest request first. The bands of a large raster are painted side by side.
class Atlas::Painters {
public:
    struct Work {
        std::shared_ptr<Picture> picture;
        float density = 1;
        int generation = 0;
        Bitmap pixels;  ///< Once painted.
    };

    Painters(int count, glm::ivec2 pageSize) : pageSize_(pageSize) {
        for (int thread = 0; thread < count; ++thread) threads_.emplace_back([this] { run(); });
    }

    ~Painters() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wanted_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    Painters(const Painters&) = delete;
    Painters& operator=(const Painters&) = delete;

    /// Call it on the thread that owns the picture: it may be measured first.
    void add(Work work) {
        auto painting = std::make_shared<Painting>();
        const glm::ivec2 texels = texelsOf(*work.picture, work.density);
        const std::optional<int> rows = bandRows(*work.picture, texels);
        painting->work = std::move(work);
        painting->texels = texels;
        {
            const std::scoped_lock lock(mutex_);
            if (rows) {
                const glm::ivec2 inside = glm::min(texels, pageSize_ - 2);
                painting->frame = Bitmap::blank(inside.x + 2, inside.y + 2);
                for (int top = 0; top < inside.y; top += *rows) {
                    waiting_.push_back({painting, top, std::min(*rows, inside.y - top), true});
                    ++painting->bandsLeft;
                }
            } else {
                waiting_.push_back({painting, 0, texels.y, false});
            }
        }
        wanted_.notify_all();
    }

    std::vector<Work> takeFinished() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(finished_, {});
    }

    void waitUntilIdle(std::chrono::milliseconds most) {
        std::unique_lock lock(mutex_);
        finishedAll_.wait_for(lock, most, [this] { return waiting_.empty() && busy_ == 0; });
    }

private:
    struct Painting {
        Work work;
        glm::ivec2 texels{};
        Bitmap frame;  ///< Of one in bands, which each fill their rows.
        int bandsLeft = 0;
    };

    struct Task {
        std::shared_ptr<Painting> painting;
        int top = 0;
        int rows = 0;
        bool band = false;
        long pixels() const { return static_cast<long>(painting->texels.x) * rows; }
    };

    void run() {
        constexpr long mostPixelsAtOnce = 1 << 18;  // What is in memory twice over while it is painted.
        std::unique_lock lock(mutex_);
        while (true) {
            wanted_.wait(lock, [this] {
                return stopping_ || (!waiting_.empty() &&
                                     (busy_ == 0 || pixelsInHand_ + waiting_.front().pixels() <= mostPixelsAtOnce));
            });
            if (stopping_) return;
            const Task task = std::move(waiting_.front());
            waiting_.pop_front();
            ++busy_;
            pixelsInHand_ += task.pixels();
            lock.unlock();
            Painting& painting = *task.painting;
            Picture& picture = *painting.work.picture;
            if (!task.band) {
                painting.work.pixels = paintFramed(picture, painting.work.density, pageSize_);
            } else {  // Each band has rows of its own.
                copyPremultiplied(picture.paintRows(painting.texels.x, painting.texels.y, task.top, task.rows),
                                  painting.frame, task.top);
            }
            lock.lock();
            --busy_;
            pixelsInHand_ -= task.pixels();
            wanted_.notify_all();
            if (!task.band || --painting.bandsLeft == 0) {
                if (task.band) {
                    repeatEdges(painting.frame);
                    painting.work.pixels = std::move(painting.frame);
                }
                finished_.push_back(std::move(painting.work));
            }
            if (waiting_.empty() && busy_ == 0) finishedAll_.notify_all();
        }
    }

    glm::ivec2 pageSize_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    std::condition_variable finishedAll_;
    std::deque<Task> waiting_;
    std::vector<Work> finished_;
    int busy_ = 0;
    long pixelsInHand_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Atlas::Atlas(glm::ivec2 pageSize, int painters)
    : pageSize_(pageSize), painters_(painters > 0 ? std::make_unique<Painters>(painters, pageSize) : nullptr) {
    clear();
}

Atlas::~Atlas() = default;

std::optional<AtlasRegion> Atlas::region(Picture& picture, float density) {
    if (picture.atlasGeneration_ != generation_) {
        picture.atlasGeneration_ = generation_;
        picture.regions_.clear();
    }
    std::erase_if(picture.regions_, [&](const AtlasRegion& known) { return !isCurrent(known); });
    if (!picture.scalable()) {  // Its pixels are at hand, and are copied at once.
        const bool moves =
            !picture.regions_.empty() && pages_[static_cast<std::size_t>(picture.regions_.front().page)].leaving;
        if (moves) picture.regions_.clear();
        if (picture.regions_.empty()) return use(place(picture, 1, paintFramed(picture, 1, pageSize_)));
        return use(picture.regions_.front());
    }

    const Vec2 size = picture.shape().size;
    const Vec2 room = Vec2(pageSize_ - 2) / size;
    const float highest = std::min(room.x, room.y);
    density = std::clamp(density, smallestSide / std::max(size.x, size.y), highest);
    bool outgrown = false;
    std::optional<AtlasRegion> leaving;
    for (const AtlasRegion& known : picture.regions_) {
        if (density > known.density * mostStretch || density * mostShrink < known.density) {
            outgrown |= known.density < density && known.density * mostShrink > density;
        } else if (pages_[static_cast<std::size_t>(known.page)].leaving) {
            leaving = known;
        } else {
            return use(outgrow(picture, known));
        }
    }
    if (leaving) {  // It is painted again elsewhere, and looks the same meanwhile.
        if (!painters_) return use(place(picture, leaving->density, paintFramed(picture, leaving->density, pageSize_)));
        paint(picture, leaving->density);
        return use(*leaving);
    }
    const float wanted = outgrown ? std::min(density * growthHeadroom, highest) : density;
    if (!painters_) return use(place(picture, wanted, paintFramed(picture, wanted, pageSize_)));
    paint(picture, wanted);

    if (picture.regions_.empty()) {
        shortfall_.lacked = true;
        return std::nullopt;
    }
    shortfall_.stoodIn = true;
    return use(*std::ranges::min_element(
        picture.regions_, {}, [&](const AtlasRegion& known) { return std::abs(std::log(known.density / density)); }));
}

/// Gives up the picture's smaller rasters that this frame has not drawn: those that stood in while it grew.
AtlasRegion Atlas::outgrow(Picture& picture, AtlasRegion region) {
    std::erase_if(picture.regions_, [&](const AtlasRegion& other) {
        Raster& raster = rasters_[static_cast<std::size_t>(other.raster)];
        const bool outgrown = other.density < region.density && raster.lastUsed != frame_;
        if (outgrown) release(raster);
        return outgrown;
    });
    return use(region);
}

bool Atlas::isCurrent(const AtlasRegion& region) const {
    const Raster& raster = rasters_[static_cast<std::size_t>(region.raster)];
    return raster.live && raster.epoch == region.rasterEpoch;
}

AtlasRegion Atlas::use(const AtlasRegion& region) {
    pages_[static_cast<std::size_t>(region.page)].lastUsed = frame_;
    rasters_[static_cast<std::size_t>(region.raster)].lastUsed = frame_;
    return region;
}

/// The raster is placed once it has been painted.
void Atlas::paint(Picture& picture, float density) {
    if (picture.paintingGeneration_ == generation_) return;  // The next raster is asked for once that one is in.
    picture.paintingGeneration_ = generation_;
    painters_->add({.picture = picture.shared_from_this(), .density = density, .generation = generation_});
}

void Atlas::collect() {
    if (!painters_) return;
    for (Painters::Work& work : painters_->takeFinished()) {
        Picture& picture = *work.picture;
        if (work.generation != generation_) continue;
        picture.paintingGeneration_ = 0;
        if (picture.atlasGeneration_ != generation_) {
            picture.atlasGeneration_ = generation_;
            picture.regions_.clear();
        }
        place(picture, work.density, std::move(work.pixels), true);
    }
}

void Atlas::waitForPaintings(std::chrono::milliseconds most) {
    if (!painters_) return;
    painters_->waitUntilIdle(most);
    collect();
}

AtlasRegion Atlas::place(Picture& picture, float density, Bitmap pixels, bool betweenFrames) {
    const Space space = takeSpace(pixels.width, pixels.height, betweenFrames);
    auto raster = std::ranges::find(rasters_, false, &Raster::live);
    if (raster == rasters_.end()) raster = rasters_.insert(raster, Raster{});
    *raster = {.space = space, .live = true, .epoch = raster->epoch + 1, .lastUsed = frame_};
    const Vec2 pageSize(pageSize_);
    picture.regions_.push_back({.density = density,
                                .page = space.page,
                                .raster = static_cast<int>(raster - rasters_.begin()),
                                .rasterEpoch = raster->epoch,
                                .uvTopLeft = Vec2(space.x + 1, space.y + 1) / pageSize,
                                .uvSize = Vec2(pixels.width - 2, pixels.height - 2) / pageSize});
    uploads_.push_back({space.page, space.x, space.y, std::move(pixels)});
    return picture.regions_.back();
}

/// Cuts a corner from the smallest space that will do, on the earliest page, and returns the corner.
Atlas::Space Atlas::takeSpace(int width, int height, bool mayEmptyAPage) {
    const auto fits = [&](const Space& space) {
        return space.width >= width && space.height >= height && !pages_[static_cast<std::size_t>(space.page)].leaving;
    };
    if (std::ranges::none_of(free_, fits)) releaseIdle(idleFramesBeforeReuse);
    if (std::ranges::none_of(free_, fits)) {
        for (Page& page : pages_) page.leaving = false;  // Better to stay than to need another page.
    }
    if (std::ranges::none_of(free_, fits)) {
        if (const std::optional<Space> gap = findGap(width, height)) return *gap;
        if (!mayEmptyAPage || !emptySparsePage(static_cast<long>(width) * height)) {
            free_.push_back({.page = openPage(), .width = pageSize_.x, .height = pageSize_.y});
        }
    }
    const auto best = std::ranges::min_element(free_, {}, [&](const Space& space) {
        return std::tuple(!fits(space), space.page, space.width * space.height);
    });
    const Space space = *best;
    free_.erase(best);

    // The larger leftover gets the far corner, which keeps big spaces whole.
    Space beside{space.page, space.x + width, space.y, space.width - width, height};
    Space below{space.page, space.x, space.y + height, width, space.height - height};
    if (beside.width > below.height) {
        beside.height = space.height;
    } else {
        below.width = space.width;
    }
    for (const Space& leftover : {beside, below}) {
        if (leftover.width > 0 && leftover.height > 0) free_.push_back(leftover);
    }
    pages_[static_cast<std::size_t>(space.page)].lastUsed = frame_;
    return {space.page, space.x, space.y, width, height};
}

namespace {

bool overlap(const auto& a, const auto& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

/// Free space falls into pieces that are each too small for a large raster, though together they may hold it. This
/// looks for a place that is clear of every raster, at a corner of a piece.
std::optional<Atlas::Space> Atlas::findGap(int width, int height) {
    for (const Space& corner : free_) {
        const Space wanted{corner.page, corner.x, corner.y, width, height};
        const bool clear = !pages_[static_cast<std::size_t>(wanted.page)].leaving && wanted.x + width <= pageSize_.x &&
                           wanted.y + height <= pageSize_.y &&
                           std::ranges::none_of(rasters_, [&](const Raster& raster) {
                               return raster.live && overlap(raster.space, wanted);
                           });
        if (!clear) continue;
        // What remains of each piece that it covers: the rows above and below it, and beside it.
        std::vector<Space> remaining;
        for (const Space& piece : free_) {
            if (!overlap(piece, wanted)) {
                remaining.push_back(piece);
                continue;
            }
            const int top = std::max(piece.y, wanted.y);
            const int bottom = std::min(piece.y + piece.height, wanted.y + wanted.height);
            for (const Space& part :
                 {Space{piece.page, piece.x, piece.y, piece.width, wanted.y - piece.y},
                  Space{piece.page, piece.x, wanted.y + height, piece.width,
                        piece.y + piece.height - wanted.y - height},
                  Space{piece.page, piece.x, top, wanted.x - piece.x, bottom - top},
                  Space{piece.page, wanted.x + width, top, piece.x + piece.width - wanted.x - width, bottom - top}}) {
                if (part.width > 0 && part.height > 0) remaining.push_back(part);
            }
        }
        free_ = std::move(remaining);
        pages_[static_cast<std::size_t>(wanted.page)].lastUsed = frame_;
        return wanted;
    }
    return std::nullopt;
}

/// A page where a few rasters in use stand scattered is better emptied than joined by another. Those that are still
/// wanted are painted again, and the frames wait for them as they would for a new screen.
bool Atlas::emptySparsePage(long area) {
    constexpr double mostFilled = 0.6;
    std::vector<long> used(pages_.size());
    for (const Raster& raster : rasters_) {
        if (raster.live)
            used[static_cast<std::size_t>(raster.space.page)] +=
                static_cast<long>(raster.space.width) * raster.space.height;
    }
    std::optional<std::size_t> sparsest;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (pages_[page].held && !pages_[page].leaving && (!sparsest || used[page] < used[*sparsest])) sparsest = page;
    }
    if (!sparsest || static_cast<double>(used[*sparsest] + area) > mostFilled * pageSize_.x * pageSize_.y) return false;
    const int page = static_cast<int>(*sparsest);
    for (Raster& raster : rasters_) {
        if (raster.live && raster.space.page == page) release(raster);
    }
    std::erase_if(free_, [&](const Space& space) { return space.page == page; });
    free_.push_back({.page = page, .width = pageSize_.x, .height = pageSize_.y});
    return true;
}

/// The first number that no page holds.
int Atlas::openPage() {
    auto page = std::ranges::find(pages_, false, &Page::held);
    if (page == pages_.end()) page = pages_.insert(page, Page{});
    page->held = true;
    page->lastUsed = frame_;
    return static_cast<int>(page - pages_.begin());
}

void Atlas::dropPage(int page) {
    pages_[static_cast<std::size_t>(page)] = {};
    for (Raster& raster : rasters_) {
        if (raster.live && raster.space.page == page) release(raster);
    }
    std::erase_if(free_, [&](const Space& space) { return space.page == page; });
    std::erase_if(uploads_, [&](const Upload& upload) { return upload.page == page; });
}

void Atlas::release(Raster& raster) {
    raster.live = false;
    ++raster.epoch;
    free_.push_back(raster.space);
}

void Atlas::releaseIdle(int frames) {
    for (Raster& raster : rasters_) {
        if (raster.live && frame_ - raster.lastUsed >= frames) release(raster);
    }
    for (int page = 0; page < pageCount(); ++page) {
        const bool empty = std::ranges::none_of(
            rasters_, [&](const Raster& raster) { return raster.live && raster.space.page == page; });
        if (holdsPage(page) && empty) dropPage(page);
    }
    mergeFreeSpaces();
}

/// Joins neighbours that make a rectangle, so that a large raster can take the place of small ones.
void Atlas::mergeFreeSpaces() {
    const auto joined = [](const Space& a, const Space& b) -> std::optional<Space> {
        if (a.page != b.page) return std::nullopt;
        if (a.x == b.x && a.width == b.width && (a.y + a.height == b.y || b.y + b.height == a.y)) {
            return Space{a.page, a.x, std::min(a.y, b.y), a.width, a.height + b.height};
        }
        if (a.y == b.y && a.height == b.height && (a.x + a.width == b.x || b.x + b.width == a.x)) {
            return Space{a.page, std::min(a.x, b.x), a.y, a.width + b.width, a.height};
        }
        return std::nullopt;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < free_.size(); ++i) {
            for (std::size_t j = i + 1; j < free_.size(); ++j) {
                if (const std::optional<Space> both = joined(free_[i], free_[j])) {
                    free_[i] = *both;
                    free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    --j;
                }
            }
        }
    }
}

void Atlas::beginFrame() {
    ++frame_;
    for (int page = 0; page < pageCount(); ++page) {
        const Page& state = pages_[static_cast<std::size_t>(page)];
        const int idle = frame_ - state.lastUsed;
        if (state.held && (idle > idleFramesBeforeDrop || (state.leaving && idle > 1))) dropPage(page);
    }
    if (frame_ % framesBetweenTidyings == 0) chooseLeavingPage();
}

/// When what the screen draws would fit on fewer pages, the page that it draws least from gets emptied: what is still
/// drawn from it is painted again on the others, one raster at a time, and then it goes.
void Atlas::chooseLeavingPage() {
    if (pagesHeld() < 2 || std::ranges::any_of(pages_, &Page::leaving)) return;
    std::vector<long> drawn(pages_.size());
    std::vector<long> room(pages_.size());
    for (const Raster& raster : rasters_) {
        if (!raster.live) continue;
        const long area = static_cast<long>(raster.space.width) * raster.space.height;
        const bool recent = frame_ - raster.lastUsed < idleFramesBeforeReuse;
        (recent ? drawn : room)[static_cast<std::size_t>(raster.space.page)] += area;
    }
    for (const Space& space : free_)
        room[static_cast<std::size_t>(space.page)] += static_cast<long>(space.width) * space.height;

    std::size_t least = pages_.size();
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (pages_[page].held && (least == pages_.size() || drawn[page] < drawn[least])) least = page;
    }
    long roomElsewhere = 0;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (pages_[page].held && page != least) roomElsewhere += room[page];
    }
    constexpr long slack = 2;  // Free space comes in pieces.
    if (static_cast<double>(drawn[least]) * slack <= static_cast<double>(roomElsewhere)) pages_[least].leaving = true;
}

Atlas::Shortfall Atlas::takeShortfall() { return std::exchange(shortfall_, {}); }

std::vector<Atlas::Upload> Atlas::takeUploads() { return std::exchange(uploads_, {}); }

int Atlas::pagesHeld() const { return static_cast<int>(std::ranges::count(pages_, true, &Page::held)); }

void Atlas::clear() {
    static int generations = 0;
    generation_ = ++generations;
    for (int page = 0; page < pageCount(); ++page) dropPage(page);
    free_.clear();
    uploads_.clear();
    free_.push_back({.page = openPage(), .width = pageSize_.x, .height = pageSize_.y});
}

}  // namespace oakhallow
