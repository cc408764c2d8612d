#pragma once

#include <span>
#include <vector>

namespace quorvex::VectorLayer {

using Vector = std::vector<double>;
using VectorView = std::span<const double>;

namespace VectorMath {

// Summed pair by pair, always in the same order, so that equal vectors tie exactly. Raises
// std::invalid_argument when the lengths differ.
double DotProduct(VectorView lhs, VectorView rhs);

// 1 - dot product; nothing is normalised. Raises std::invalid_argument when that is not finite.
double Distance_SIMDForUnits(VectorView u, VectorView v);

constexpr double VectorDotProduct(double vector1X, double vector1Y, double vector2X, double vector2Y) {
  return vector1X * vector2X + vector1Y * vector2Y;
}

}  // namespace VectorMath
}  // namespace quorvex::VectorLayer
