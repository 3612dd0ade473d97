#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Picture.h"

namespace oakhallow {

/// Packs pictures into square pages, each at the densities that it is really drawn at. It only plans: the GPU side
/// collects the new pixels with `takeUploads`, and drops the pages that `holdsPage` no longer names.
///
/// Painting a raster takes long, so an atlas with painters has it done on their threads while the frames go on; until
/// it is ready, a raster of the same picture at another density stands in. A page that no frame has drawn from for a
/// while is given up, and new rasters take its place.
class Atlas {
public:
    /// Premultiplied pixels that have to be copied to a page.
    struct Upload {
        int page = 0;
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    /// With no painters, each raster is painted as soon as it is asked for.
    explicit Atlas(int side, int painters = 0);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The picture at about this many texels to an SVG pixel, or the nearest raster of it that there is while that one
    /// is being painted. Nothing when there is none yet.
    std::optional<AtlasRegion> region(Picture& picture, float density);

    /// What `region` could not give since the last call.
    struct Shortfall {
        bool stoodIn = false;  ///< A raster stood in for one at another density.
        bool lacked = false;   ///< There was none at all.
    };
    Shortfall takeShortfall();

    /// Takes in the rasters that the painters have finished.
    void collect();
    /// Waits until the painters are idle, or at most this long, and collects what they painted.
    void waitForPaintings(std::chrono::milliseconds most = std::chrono::hours{1});

    /// Starts a new frame, which is when pages unused for long are given up.
    void beginFrame();

    std::vector<Upload> takeUploads();

    /// Forgets everything; what is still in use gets painted again.
    void clear();

    int side() const { return side_; }
    /// Page numbers run below this; some may be unused.
    int pageCount() const { return static_cast<int>(pages_.size()); }
    bool holdsPage(int page) const { return pages_[static_cast<std::size_t>(page)].held; }
    int pagesHeld() const;

private:
    class Painters;

    /// An unused rectangle of a page.
    struct Space {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Page {
        bool held = false;
        int epoch = 0;  ///< Tells a region of the page from one of an earlier page of that number.
        int lastUsed = 0;
    };

    bool isCurrent(const AtlasRegion& region) const;
    AtlasRegion use(const AtlasRegion& region);
    void paint(Picture& picture, float density);
    AtlasRegion place(Picture& picture, float density, Bitmap pixels);
    Space takeSpace(int width, int height);
    int openPage();
    void dropPage(int page);

    int side_;
    int generation_ = 0;
    int frame_ = 0;
    Shortfall shortfall_;
    std::vector<Page> pages_;
    std::vector<Space> free_;
    std::vector<Upload> uploads_;
    std::unique_ptr<Painters> painters_;
};

}  // namespace oakhallow
