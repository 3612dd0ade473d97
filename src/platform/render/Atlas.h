#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Picture.h"

namespace oakhallow {

/// Packs pictures into pages, each at the densities that it is really drawn at. It only plans: the GPU side
/// collects the new pixels with `takeUploads`, and drops the pages that `holdsPage` no longer names.
///
/// Painting a raster takes long, so an atlas with painters has it done on their threads while the frames go on; until
/// it is ready, a raster of the same picture at another density stands in. A page that no frame has drawn from for a
/// while is given up; so is a raster that no frame has drawn for a while, when its place is wanted. When the art in use
/// would fit on fewer pages, the least used page is emptied bit by bit in the same way, without a pause.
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
    explicit Atlas(glm::ivec2 pageSize, int painters = 0);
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

    glm::ivec2 pageSize() const { return pageSize_; }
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
        bool leaving = false;  ///< What is drawn from it is being painted elsewhere.
        int lastUsed = 0;
    };

    /// A raster on a page, or the place of one that was given up.
    struct Raster {
        Space space;
        bool live = false;
        int epoch = 0;  ///< Tells its regions from those of an earlier raster in its place.
        int lastUsed = 0;
    };

    bool isCurrent(const AtlasRegion& region) const;
    AtlasRegion use(const AtlasRegion& region);
    AtlasRegion outgrow(Picture& picture, AtlasRegion region);
    void paint(Picture& picture, float density);
    /// Between frames, the rasters of a sparse page may be given up to make room.
    AtlasRegion place(Picture& picture, float density, Bitmap pixels, bool betweenFrames = false);
    Space takeSpace(int width, int height, bool mayEmptyAPage);
    bool emptySparsePage(long area);
    std::optional<Space> findGap(int width, int height);
    int openPage();
    void dropPage(int page);
    void release(Raster& raster);
    /// Frees the rasters that no frame has drawn for this many frames, and gives up the pages that then hold none.
    void releaseIdle(int frames);
    void mergeFreeSpaces();
    void chooseLeavingPage();

    glm::ivec2 pageSize_;
    int generation_ = 0;
    int frame_ = 0;
    Shortfall shortfall_;
    std::vector<Page> pages_;
    std::vector<Raster> rasters_;
    std::vector<Space> free_;
    std::vector<Upload> uploads_;
    std::unique_ptr<Painters> painters_;
};

}  // namespace oakhallow
