#pragma once

#include <cstdint>

#include "storage/layers/vector_math.h"

namespace quorvex::VectorLayer::Clustering {

struct Group {
  Vector centroid;           // The mean of the members; all zeros when there are none.
  std::vector<int> members;  // Indexes into the data, ascending.
};

// K-means from the given centroids, for at most 100 rounds. One group for each centroid, or none at all
// when there is no data.
std::vector<Group> KMeansCluster(std::vector<Vector> centroids, const std::vector<VectorView>& data);

// Draws `k` of the points, each the likelier the farther it lies from those drawn before.
std::vector<Vector> InitializeCentroidsKMeansPlusPlus(const std::vector<VectorView>& data, std::size_t k,
                                                      std::uint64_t seed);

}  // namespace quorvex::VectorLayer::Clustering
