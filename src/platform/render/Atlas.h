#pragma once

#include <vector>

#include "platform/render/Picture.h"

namespace oakhallow {

/// Packs pictures into square pages, each at the densities that it is really drawn at. It only plans: the GPU side
/// collects the new pixels with `takeUploads`.
class Atlas {
public:
    /// Premultiplied pixels that have to be copied to a page.
    struct Upload {
        int page = 0;
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    explicit Atlas(int side);

    /// The picture at about this many texels to an SVG pixel, painted now if need be.
    AtlasRegion region(Picture& picture, float density);

    std::vector<Upload> takeUploads();

    /// Forgets everything; what is still in use gets painted again.
    void clear();

    int side() const { return side_; }
    int pageCount() const { return pageCount_; }

private:
    /// An unused rectangle of a page.
    struct Space {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    AtlasRegion add(Picture& picture, float density);
    Space takeSpace(int width, int height);

    int side_;
    int generation_ = 0;
    int pageCount_ = 1;
    std::vector<Space> free_;
    std::vector<Upload> uploads_;
};

}  // namespace oakhallow
