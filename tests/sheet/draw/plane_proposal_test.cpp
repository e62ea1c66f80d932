#include "sheet/draw/plane_proposal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "tests/sheet/draw/plane_testing.hpp"

namespace spurpunkte::sheet {
namespace {

// k(d) against its definition: the non-zero x of the bounds with x | d and
// d / x within them; every non-zero value for d = 0 or with fractions.
TEST(PlaneCandidates, CountsTheChoicesOfEachCoefficient) {
  for (const PlaneConditions& conditions : {PlaneConditions{-7, 30, PlaneFilter::All, false},
                                            PlaneConditions{-30, 7, PlaneFilter::General, false},
                                            PlaneConditions{0, 24, PlaneFilter::All, false},
                                            PlaneConditions{-9, 9, PlaneFilter::All, true}}) {
    SCOPED_TRACE(testing::PrintToString(conditions));
    const PlaneCandidates candidates(conditions);
    const std::uint64_t nonzero = static_cast<std::uint64_t>(conditions.upper - conditions.lower);
    for (std::int32_t d = conditions.lower; d <= conditions.upper; ++d) {
      std::uint64_t expected = 0;
      for (std::int32_t x = conditions.lower; x <= conditions.upper; ++x) {
        if (x == 0) continue;
        const bool whole = d % x == 0 && conditions.lower <= d / x && d / x <= conditions.upper;
        if (conditions.fractions || d == 0 || whole) ++expected;
      }
      EXPECT_EQ(candidates.choices(d), expected) << "d = " << d;
      if (d == 0 || conditions.fractions) {
        EXPECT_EQ(candidates.choices(d), nonzero);
      }
    }
  }
}

// The bound that kMaxCoefficientChoices relies on, at the widest bounds
// without fractions: 480 choices, at d = +-720720 and four others.
TEST(PlaneCandidates, StayWithinTheMostChoicesAtTheWidestBounds) {
  const PlaneCandidates candidates(
      {-kMaxWholePlaneBound, kMaxWholePlaneBound, PlaneFilter::All, false});
  std::uint64_t most = 0;
  for (std::int32_t d = -kMaxWholePlaneBound; d <= kMaxWholePlaneBound; ++d) {
    if (d != 0) most = std::max(most, candidates.choices(d));
  }
  EXPECT_EQ(most, kMaxCoefficientChoices);
  EXPECT_EQ(candidates.choices(720720), kMaxCoefficientChoices);
  EXPECT_EQ(candidates.choices(-720720), kMaxCoefficientChoices);
}

}  // namespace
}  // namespace spurpunkte::sheet
