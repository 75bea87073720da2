#pragma once

#include "engine/render/Model.h"

namespace engine {

class View;

// A software rasteriser pays for every triangle that it is handed, seen or not, and most of a street is beside the
// picture or faces away. Dropping those triangles beforehand costs a small fraction of that.

/// Reorders the triangles of a large primitive into patches; leaves a small one alone.
void CutIntoPatches(Primitive& primitive);
/// Replaces `indices` with the triangles that may show, nearest patch first.
void CollectVisibleTriangles(const Primitive& primitive, const Mat4& toWorld, const View& view,
                             std::vector<gl::Mesh::Index>& indices);

} // namespace engine
