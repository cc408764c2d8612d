#pragma once

#include "art/creature/body/field.h"

namespace art {

// The size of cell at which MeshField makes about this many triangles.
float CellSizeFor(const Field& field, int triangles);

// The field's closed surface by surface nets, with positions and normals. Each vertex on the left comes
// directly after its mirror image.
Surface MeshField(const Field& field, float cell);

}  // namespace art
