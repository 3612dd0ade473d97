#pragma once

#include <vector>

#include "platform/render/Batch.h"
#include "platform/render/Drawable.h"

namespace oakhallow {

/// Triangles coloured by their vertices.
class MeshRenderer : public Drawable {
public:
    std::vector<Vertex> vertices;
    std::vector<int> triangles;  ///< Three indices each.

    void draw(Batch& batch) const override { batch.triangles(vertices, triangles); }
};

}  // namespace oakhallow
