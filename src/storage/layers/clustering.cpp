/*
 * Groups vectors around centroids by k-means and draws starting centroids from the data. The drawn
 * seeds can be passed straight to KMeansCluster, which alternates between assigning points and
 * moving centroids. The vectors must all have the same length.
 */
#include "storage/layers/clustering.h"

#include <algorithm>
#include <limits>
#include <random>

namespace quorvex::VectorLayer::Clustering {
namespace {

using VectorMath::Distance_SIMDForUnits;

constexpr int kMaxIterations = 100;
constexpr double kFarthest = std::numeric_limits<double>::max();

// Of equally near groups, the first.
Group& Nearest(std::vector<Group>& groups, VectorView point) {
  // Starting with the first group gives an answer even when no distance compares as smaller, as
  // with NaN.
  Group* nearest = &groups.front();
  double least = kFarthest;
  for (Group& group : groups) {
    const double distance = Distance_SIMDForUnits(point, group.centroid);
    if (distance < least) {
      least = distance;
      nearest = &group;
    }
  }
  return *nearest;
}

Vector Mean(const std::vector<int>& members, const std::vector<VectorView>& data) {
  Vector mean(data.front().size());
  // Avoids a division by zero. The empty group moves to the origin and may gain points there in
  // the next round.
  if (members.empty()) return mean;
  for (const int member : members) std::ranges::transform(mean, data[member], mean.begin(), std::plus());
  for (double& component : mean) component /= static_cast<double>(members.size());
  return mean;
}

}  // namespace

std::vector<Group> KMeansCluster(std::vector<Vector> centroids, const std::vector<VectorView>& data) {
  std::vector<Group> groups;
  if (centroids.empty() || data.empty()) return groups;
  for (Vector& centroid : centroids) groups.push_back({std::move(centroid)});

  bool changed = true;
  // Stops once a round leaves every centroid exactly as it was. If the limit stops it instead, the
  // members were chosen by the centroids before the last move.
  for (int iteration = 0; changed && iteration < kMaxIterations; ++iteration) {
    for (Group& group : groups) group.members.clear();
    for (int i = 0; i < std::ssize(data); ++i) Nearest(groups, data[i]).members.push_back(i);

    changed = false;
    for (Group& group : groups) {
      Vector mean = Mean(group.members, data);
      changed = changed || mean != group.centroid;
      group.centroid = std::move(mean);
    }
  }
  return groups;
}

std::vector<Vector> InitializeCentroidsKMeansPlusPlus(const std::vector<VectorView>& data, std::size_t k,
                                                      std::uint64_t seed) {
  std::vector<Vector> seeds;
  if (data.empty() || k == 0) return seeds;
  std::mt19937_64 random(seed);
  std::vector<double> nearest(data.size(), kFarthest);
  std::vector<double> running_weight(data.size());

  for (std::size_t chosen = random() % data.size();;) {
    seeds.emplace_back(data[chosen].begin(), data[chosen].end());
    // Checked before the weights, which the last seed does not need.
    if (seeds.size() == k) return seeds;

    double total = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
      nearest[i] = std::min(nearest[i], Distance_SIMDForUnits(data[i], seeds.back()));
      // Weights are squared distances. For distances 0, 1 and 2 the running sums are 0, 1 and 5; a
      // draw of 0.5 gives the threshold 2.5 and picks index 2.
      running_weight[i] = total += nearest[i] * nearest[i];
    }
    const double threshold = total * std::uniform_real_distribution<>()(random);
    // Searching short of the last element keeps the index valid whatever the rounding. When all
    // points coincide with seeds, the total is 0 and index 0 is drawn again, so seeds can repeat.
    chosen = std::lower_bound(running_weight.begin(), running_weight.end() - 1, threshold) -
             running_weight.begin();
  }
}

}  // namespace quorvex::VectorLayer::Clustering
