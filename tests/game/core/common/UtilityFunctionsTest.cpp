/*
 * Checks small helpers at their edges: time conversion, character names and deep copies.
 */
#include "game/core/common/UtilityFunctions.h"

#include "game/core/common/CodeUtility.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

using engine::DateTime;

TEST(UtilityFunctionsTest, EpochSecondsGoTowardsZeroAndAreClamped) {
    EXPECT_EQ(UtilityFunctions::GetEpochSecond(DateTime(1970, 1, 2)), 86400);
    // Half a second before the epoch is cut to 0; rounding down would give -1.
    EXPECT_EQ(UtilityFunctions::GetEpochSecond(DateTime().AddSeconds(-0.5)), 0);
    EXPECT_EQ(UtilityFunctions::GetEpochSecond(DateTime(2100, 1, 1)), INT_MAX);
    EXPECT_EQ(UtilityFunctions::GetEpochSecond(DateTime(1800, 1, 1)), INT_MIN);
}

TEST(UtilityFunctionsTest, AnUnknownCharacterIsTheFirst) {
    EXPECT_STREQ(UtilityFunctions::GetCharacterName(6), "HAMIDA");
    // Id 1 is the first character itself; the others fall back to it.
    for (const int id : {-1, 0, 1, 7})
        EXPECT_STREQ(UtilityFunctions::GetCharacterName(id), "FAHED");
}

TEST(CodeUtilityTest, ACloneSharesNothing) {
    const std::vector<std::shared_ptr<int>> first{std::make_shared<int>(1)};
    *CodeUtility::Clone(first).at(0) = 2;
    // The 2 was written through another clone. A copy of the pointers alone would have changed the
    // original, and this would read 2.
    EXPECT_EQ(*CodeUtility::Clone(first).at(0), 1);
}

} // namespace
} // namespace game
