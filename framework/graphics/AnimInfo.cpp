/*
 * Flattens an animation's settings into a list of frames, then looks up a time in that list.
 * Compute stores the cel and length of each frame and their sum; GetCel only reads them, together
 * with the animation kind and the plain frame delay.
 */
#include "graphics/AnimInfo.h"

#include <algorithm>

namespace Rada
{

void AnimInfo::Compute(int32_t theNumCels)
{
    // At least one cel means at least one frame even without a frame map, which front() and back()
    // below rely on.
    mNumCels = std::max(theNumCels, 1);
    mFrameCels.clear();
    mFrameDelays.clear();
    mTotalAnimTime = 0;

    // The forward run: the frame map when there is one, else every cel.
    std::vector<int32_t> aForward;
    if (!mFrameMap.empty())
        aForward = mFrameMap;
    else
        for (int32_t i = 0; i < mNumCels; i++)
            aForward.push_back(i);

    const int32_t aNumForward = static_cast<int32_t>(aForward.size());
    std::vector<int32_t> aIndices;
    for (int32_t i = 0; i < aNumForward; i++)
        aIndices.push_back(i);
    // Four frames give 0 1 2 3 2 1; one or two frames add nothing on the way back.
    if (mAnimType == ANIM_PING_PONG)
        for (int32_t i = aNumForward - 2; i > 0; i--)
            aIndices.push_back(i);

    mHasPerFrameDelays = !mPerFrameDelay.empty();
    const int32_t aFrameDelay = std::max(mFrameDelay, 1);
    for (int32_t anIndex : aIndices)
    {
        mFrameCels.push_back(aForward[anIndex]);
        int32_t aDelay = aFrameDelay;
        // Delays are looked up by forward position, so a frame keeps its delay on the way back.
        if (mHasPerFrameDelays && anIndex < static_cast<int32_t>(mPerFrameDelay.size()))
            aDelay = std::max(mPerFrameDelay[anIndex], 0);
        mFrameDelays.push_back(aDelay);
    }
    if (mBeginDelay > 0 || mEndDelay > 0)
    {
        // Delays at the ends need the walk over per-frame lengths.
        mFrameDelays.front() += std::max(mBeginDelay, 0);
        mFrameDelays.back() += std::max(mEndDelay, 0);
        mHasPerFrameDelays = true;
    }
    for (int32_t aDelay : mFrameDelays)
        mTotalAnimTime += aDelay;
}

int32_t AnimInfo::GetCel(int32_t theTime) const
{
    if (mFrameCels.empty() || mAnimType == ANIM_NONE || mTotalAnimTime <= 0)
        return 0;
    const int32_t aLastFrame = static_cast<int32_t>(mFrameCels.size()) - 1;
    if (mAnimType == ANIM_ONCE && theTime >= mTotalAnimTime)
        return mFrameCels[aLastFrame];

    // With a total of 20, time 23 becomes 3 and time -1 becomes 19.
    int32_t aTime = theTime % mTotalAnimTime;
    if (aTime < 0)
        aTime += mTotalAnimTime;

    int32_t aFrame = aLastFrame;
    if (mHasPerFrameDelays)
    {
        for (int32_t i = 0; i <= aLastFrame; i++)
        {
            // With lengths 5 and 10, time 7 leaves 2, then -8, so frame 1 shows. A frame of length
            // 0 is passed over.
            aTime -= mFrameDelays[i];
            if (aTime < 0)
            {
                aFrame = i;
                break;
            }
        }
    }
    else
        aFrame = (aTime / std::max(mFrameDelay, 1)) % (aLastFrame + 1);
    return mFrameCels[aFrame];
}

} // namespace Rada
