/*
 * Runs a table of animation settings through AnimInfo and checks which cel each one shows at
 * chosen times. Every case fills a fresh AnimInfo, passes the number of cels to Compute, and only
 * then asks GetCel about its list of times, so the cases share no state.
 */
#include "graphics/AnimInfo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Rada;

TEST(AnimInfo, TimeToCel)
{
    struct Case
    {
        const char* mName;
        int32_t mType;
        int32_t mFrameDelay;
        std::vector<int32_t> mPerFrame;
        // Maps a frame to a cel, and its length replaces the cel count: with {3, 1, 2} and a delay
        // of 5, time 15 is already past the third frame although there are 4 cels.
        std::vector<int32_t> mMap;
        // Added to the first and last frame: with delay 10 the two cels last 10 + 5 = 15 and 10 +
        // 20 = 30, so the loop restarts at 45.
        int32_t mBegin, mEnd;
        int32_t mCels;
        std::vector<std::pair<int32_t, int32_t>> mTimeToCel;
    } aCases[] = {
        {"loop",
         AnimInfo::ANIM_LOOP,
         10,
         {},
         {},
         0,
         0,
         4,
         {{0, 0}, {9, 0}, {10, 1}, {39, 3}, {40, 0}, {125, 0}}},
        {"once stops on the last cel",
         AnimInfo::ANIM_ONCE,
         10,
         {},
         {},
         0,
         0,
         4,
         {{35, 3}, {40, 3}, {1000, 3}}},
        {"once with a map stops on the last map entry",
         AnimInfo::ANIM_ONCE,
         5,
         {},
         {3, 1, 2},
         0,
         0,
         4,
         {{0, 3}, {5, 1}, {15, 2}, {99, 2}}},
        {"per-frame delays",
         AnimInfo::ANIM_LOOP,
         1,
         {2, 5, 3},
         {},
         0,
         0,
         3,
         {{0, 0}, {1, 0}, {2, 1}, {6, 1}, {7, 2}, {9, 2}, {10, 0}}},
        {"frame map", AnimInfo::ANIM_LOOP, 10, {}, {2, 2, 0}, 0, 0, 3, {{0, 2}, {15, 2}, {20, 0}, {30, 2}}},
        // 0 1 2 3 2 1, then again.
        {"ping-pong",
         AnimInfo::ANIM_PING_PONG,
         1,
         {},
         {},
         0,
         0,
         4,
         {{0, 0}, {3, 3}, {4, 2}, {5, 1}, {6, 0}, {9, 3}}},
        {"begin and end delays lengthen the ends",
         AnimInfo::ANIM_LOOP,
         10,
         {},
         {},
         5,
         20,
         2,
         {{14, 0}, {15, 1}, {44, 1}, {45, 0}}},
        {"none shows cel 0", AnimInfo::ANIM_NONE, 10, {}, {}, 0, 0, 4, {{35, 0}}},
    };
    for (const Case& aCase : aCases)
    {
        SCOPED_TRACE(aCase.mName);
        AnimInfo anAnim;
        anAnim.mAnimType = aCase.mType;
        anAnim.mFrameDelay = aCase.mFrameDelay;
        anAnim.mPerFrameDelay = aCase.mPerFrame;
        anAnim.mFrameMap = aCase.mMap;
        anAnim.mBeginDelay = aCase.mBegin;
        anAnim.mEndDelay = aCase.mEnd;
        // Comes after all the settings, as the frames follow from them and the cel count together.
        anAnim.Compute(aCase.mCels);
        for (auto [aTime, aCel] : aCase.mTimeToCel)
            EXPECT_EQ(anAnim.GetCel(aTime), aCel) << "time " << aTime;
    }
}
