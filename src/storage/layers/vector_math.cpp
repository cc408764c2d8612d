/*
 * Multiplies two equally long vectors component by component and turns the sum into a distance,
 * refusing a result that is NaN or infinite.
 */
#include "storage/layers/vector_math.h"

#include <cmath>
#include <stdexcept>

namespace quorvex::VectorLayer::VectorMath {

double DotProduct(VectorView lhs, VectorView rhs) {
  if (lhs.size() != rhs.size()) throw std::invalid_argument("The vectors differ in length.");
  double sum = 0;
  std::size_t i = 0;
  for (; i + 1 < lhs.size(); i += 2) sum += lhs[i + 1] * rhs[i + 1] + lhs[i] * rhs[i];
  // An odd length leaves one component over: with five, the loop takes 0 to 3 and this adds the
  // last.
  if (i < lhs.size()) sum += lhs[i] * rhs[i];
  return sum;
}

double Distance_SIMDForUnits(VectorView u, VectorView v) {
  const double distance = 1 - DotProduct(u, v);
  if (!std::isfinite(distance))
    throw std::invalid_argument("A vector is not finite, or too large to measure.");
  return distance;
}

}  // namespace quorvex::VectorLayer::VectorMath
