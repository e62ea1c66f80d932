// Things not yet picked, picked from without repetition: the partial
// Fisher-Yates shuffle, one step a pick. The draws of lines and of planes
// keep a pool per shape, and draw groups from them alike: a model for group
// A from the shapes with an item left for every group, then its shape's
// items for the other groups.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "sheet/draw/random_source.hpp"

namespace spurpunkte::sheet {

template <typename Item>
struct PickPool {
  std::vector<Item> items;
  std::size_t picked = 0;  // items [0, picked) are gone

  std::size_t left() const { return items.size() - picked; }
};

// The item `offset` places after the last one picked, which changes places
// with the first one left, now gone.
template <typename Item>
Item take(PickPool<Item>& pool, std::size_t offset) {
  std::swap(pool.items[pool.picked], pool.items[pool.picked + offset]);
  return pool.items[pool.picked++];
}

// A uniform pick among the items left in the pools that have at least
// `needed` left, and its pool; false when none has.
template <typename Item, std::size_t kPools>
bool pick_model(std::array<PickPool<Item>, kPools>& pools, std::size_t needed, RandomSource& random,
                std::size_t* pool, Item* item) {
  std::uint64_t total = 0;
  for (const PickPool<Item>& p : pools) {
    if (p.left() >= needed) total += p.left();
  }
  if (total == 0) return false;
  std::uint64_t r = random_below(random, total);
  for (std::size_t s = 0; s < pools.size(); ++s) {
    if (pools[s].left() < needed) continue;
    if (r < pools[s].left()) {
      *pool = s;
      *item = take(pools[s], static_cast<std::size_t>(r));
      return true;
    }
    r -= pools[s].left();
  }
  return false;
}

// How many exercises `groups` groups of equal shapes can have.
template <typename Item, std::size_t kPools>
int most_exercises(const std::array<PickPool<Item>, kPools>& pools, int groups) {
  std::size_t most = 0;
  for (const PickPool<Item>& p : pools) most += p.items.size() / static_cast<std::size_t>(groups);
  return static_cast<int>(std::min<std::size_t>(most, std::numeric_limits<int>::max()));
}

// What full pools suffice for when they cannot fill `groups` groups of
// `count` exercises: `groups` groups of most_exercises, or `count` exercises
// in most_groups groups (1: a sheet without groups; 0: not even that).
struct GroupCapacity {
  int most_exercises = 0;
  int most_groups = 0;
};

// True, with *capacity, when the pools cannot fill the groups.
template <typename Item, std::size_t kPools>
bool short_for_groups(const std::array<PickPool<Item>, kPools>& pools, int groups, int count,
                      GroupCapacity* capacity) {
  if (groups <= 1 || most_exercises(pools, groups) >= count) return false;
  capacity->most_exercises = most_exercises(pools, groups);
  capacity->most_groups = 0;
  for (int g = groups - 1; g >= 1 && capacity->most_groups == 0; --g) {
    if (most_exercises(pools, g) >= count) capacity->most_groups = g;
  }
  return true;
}

}  // namespace spurpunkte::sheet
