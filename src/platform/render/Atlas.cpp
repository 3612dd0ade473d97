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

/// The premultiplied picture inside a frame that repeats its edge, so that filtering never reaches a neighbour and
/// sprites laid side by side show no seam. What does not fit `limit` is cut off.
Bitmap framed(const Bitmap& source, int limit) {
    const int width = std::min(source.width, limit);
    const int height = std::min(source.height, limit);
    Bitmap result = Bitmap::blank(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t* from = source.pixel(0, std::clamp(y - 1, 0, height - 1));
        std::uint8_t* row = result.pixel(0, y);
        std::memcpy(row + 4, from, static_cast<std::size_t>(width) * 4);
        for (std::uint8_t* texel = row + 4; texel <= row + width * 4; texel += 4) {
            if (texel[3] == 255) continue;
            for (int channel = 0; channel < 3; ++channel) {
                texel[channel] = static_cast<std::uint8_t>((texel[channel] * texel[3] + 127) / 255);
            }
        }
        std::memcpy(row, row + 4, 4);
        std::memcpy(row + (width + 1) * 4, row + width * 4, 4);
    }
    return result;
}

Bitmap paintFramed(Picture& picture, float density, int side) {
    const Vec2 texels = glm::max(glm::round(picture.shape().size * density), Vec2{1, 1});
    return framed(picture.paint(static_cast<int>(texels.x), static_cast<int>(texels.y)), side - 2);
}

}  // namespace

/// Threads that paint rasters, oldest request first.
class Atlas::Painters {
public:
    struct Work {
        std::shared_ptr<Picture> picture;
        float density = 1;
        int generation = 0;
        Bitmap pixels;  ///< Once painted.
    };

    Painters(int count, int side) : side_(side) {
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

    void add(Work work) {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back(std::move(work));
        }
        wanted_.notify_one();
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
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wanted_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            Work work = std::move(waiting_.front());
            waiting_.pop_front();
            ++busy_;
            lock.unlock();
            work.pixels = paintFramed(*work.picture, work.density, side_);
            lock.lock();
            --busy_;
            finished_.push_back(std::move(work));
            if (waiting_.empty() && busy_ == 0) finishedAll_.notify_all();
        }
    }

    int side_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    std::condition_variable finishedAll_;
    std::deque<Work> waiting_;
    std::vector<Work> finished_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Atlas::Atlas(int side, int painters)
    : side_(side), painters_(painters > 0 ? std::make_unique<Painters>(painters, side) : nullptr) {
    clear();
}

Atlas::~Atlas() = default;

std::optional<AtlasRegion> Atlas::region(Picture& picture, float density) {
    if (picture.atlasGeneration_ != generation_) {
        picture.atlasGeneration_ = generation_;
        picture.regions_.clear();
    }
    std::erase_if(picture.regions_, [&](const AtlasRegion& known) { return !isCurrent(known); });
    if (!picture.scalable()) {
        if (picture.regions_.empty()) return use(place(picture, 1, paintFramed(picture, 1, side_)));
        return use(picture.regions_.front());
    }

    const Vec2 size = picture.shape().size;
    const float longerSide = std::max(size.x, size.y);
    const float highest = static_cast<float>(side_ - 2) / longerSide;
    density = std::clamp(density, smallestSide / longerSide, highest);
    bool outgrown = false;
    for (const AtlasRegion& known : picture.regions_) {
        if (density <= known.density * mostStretch && density * mostShrink >= known.density) return use(known);
        outgrown |= known.density < density && known.density * mostShrink > density;
    }
    const float wanted = outgrown ? std::min(density * growthHeadroom, highest) : density;
    if (!painters_) return use(place(picture, wanted, paintFramed(picture, wanted, side_)));
    paint(picture, wanted);

    if (picture.regions_.empty()) {
        shortfall_.lacked = true;
        return std::nullopt;
    }
    shortfall_.stoodIn = true;
    return use(*std::ranges::min_element(
        picture.regions_, {}, [&](const AtlasRegion& known) { return std::abs(std::log(known.density / density)); }));
}

bool Atlas::isCurrent(const AtlasRegion& region) const {
    const Page& page = pages_[static_cast<std::size_t>(region.page)];
    return page.held && page.epoch == region.pageEpoch;
}

AtlasRegion Atlas::use(const AtlasRegion& region) {
    pages_[static_cast<std::size_t>(region.page)].lastUsed = frame_;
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
        place(picture, work.density, std::move(work.pixels));
    }
}

void Atlas::waitForPaintings(std::chrono::milliseconds most) {
    if (!painters_) return;
    painters_->waitUntilIdle(most);
    collect();
}

AtlasRegion Atlas::place(Picture& picture, float density, Bitmap pixels) {
    const Space space = takeSpace(pixels.width, pixels.height);
    const auto side = static_cast<float>(side_);
    picture.regions_.push_back({.density = density,
                                .page = space.page,
                                .pageEpoch = pages_[static_cast<std::size_t>(space.page)].epoch,
                                .uvTopLeft = Vec2(space.x + 1, space.y + 1) / side,
                                .uvSize = Vec2(pixels.width - 2, pixels.height - 2) / side});
    uploads_.push_back({space.page, space.x, space.y, std::move(pixels)});
    return picture.regions_.back();
}

/// Cuts a corner from the smallest space that will do, on the earliest page.
Atlas::Space Atlas::takeSpace(int width, int height) {
    const auto fits = [&](const Space& space) { return space.width >= width && space.height >= height; };
    if (std::ranges::none_of(free_, fits)) free_.push_back({.page = openPage(), .width = side_, .height = side_});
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
    return space;
}

/// The first number that no page holds.
int Atlas::openPage() {
    auto page = std::ranges::find(pages_, false, &Page::held);
    if (page == pages_.end()) page = pages_.insert(page, Page{});
    page->held = true;
    ++page->epoch;
    page->lastUsed = frame_;
    return static_cast<int>(page - pages_.begin());
}

void Atlas::dropPage(int page) {
    pages_[static_cast<std::size_t>(page)].held = false;
    std::erase_if(free_, [&](const Space& space) { return space.page == page; });
    std::erase_if(uploads_, [&](const Upload& upload) { return upload.page == page; });
}

void Atlas::beginFrame() {
    ++frame_;
    for (int page = 0; page < pageCount(); ++page) {
        if (holdsPage(page) && frame_ - pages_[static_cast<std::size_t>(page)].lastUsed > idleFramesBeforeDrop) {
            dropPage(page);
        }
    }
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
    free_.push_back({.page = openPage(), .width = side_, .height = side_});
}

}  // namespace oakhallow
