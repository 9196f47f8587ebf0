// AnimInfo: the animation data of an image (kind, delays, frame map) and the
// rule that turns a time in update ticks into the cel to show.
//
//     AnimInfo anAnim;
//     anAnim.mAnimType = AnimInfo::ANIM_LOOP;
//     anAnim.mFrameDelay = 5;
//     anAnim.Compute(8);            // after every change, with the cel count
//     int32_t aCel = anAnim.GetCel(aTicks);
//
// The caller must call Compute after setting the fields; GetCel uses the
// frame sequence and total time worked out there.
#pragma once

#include <cstdint>
#include <vector>

namespace Rada
{

class AnimInfo
{
public:
    enum AnimType : int32_t
    {
        ANIM_NONE = 0,
        ANIM_ONCE = 1,
        ANIM_PING_PONG = 2,
        ANIM_LOOP = 3
    };

    // Works out the frames and the total time for theNumCels cels. A ping-pong
    // animation runs the frames forward, then back without repeating either end.
    // The begin delay lengthens the first frame and the end delay the last one.
    void Compute(int32_t theNumCels);

    // The cel shown at theTime ticks (0 without frames).
    int32_t GetCel(int32_t theTime) const;

    int32_t GetTotalTime() const { return mTotalAnimTime; }
    int32_t GetNumFrames() const { return static_cast<int32_t>(mFrameDelays.size()); }

    int32_t mAnimType = ANIM_NONE;
    int32_t mFrameDelay = 1;
    int32_t mBeginDelay = 0;
    int32_t mEndDelay = 0;
    std::vector<int32_t> mPerFrameDelay;
    std::vector<int32_t> mFrameMap;
    int32_t mNumCels = 1;

private:
    // Cel and length of every frame of one run, after ping-pong expansion.
    std::vector<int32_t> mFrameCels;
    std::vector<int32_t> mFrameDelays;
    bool mHasPerFrameDelays = false;
    int32_t mTotalAnimTime = 0;
};

} // namespace Rada
