/*
 * Runs each channel through a pre-delay, six parallel combs and three all-passes in series, and
 * overwrites it with the wet signal alone. The filters are built anew for each side of each call,
 * so nothing rings over from one call to the next. The output is as long as the input, so a tail
 * past the end is dropped.
 */
#include "Reverb.h"
#include <algorithm>
#include <array>

namespace Rada
{
namespace
{
// Lengths in samples at 44.1 kHz, mutually prime so their echoes do not line up.
constexpr std::array<int, 6> COMBS = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<int, 3> ALLPASSES = {556, 441, 341};
constexpr int SPREAD = 23;     // extra samples on the right side
constexpr int PRE_DELAY = 660; // 15 ms
constexpr float INPUT_GAIN = 0.12f;

class Comb
{
public:
    Comb(int theLength, float theFeedback, float theDamping)
        : mBuffer(size_t(theLength), 0.0f), mFeedback(theFeedback), mDamping(theDamping)
    {
    }
    float Step(float theInput)
    {
        // Reading before writing gives a delay of exactly the buffer's length.
        const float out = mBuffer[mAt];
        // A one-pole low-pass inside the loop: each round trip loses more highs than lows, which
        // makes the tail darken as it fades.
        mFiltered = out * (1.0f - mDamping) + mFiltered * mDamping;
        mBuffer[mAt] = theInput + mFiltered * mFeedback;
        mAt = mAt + 1 == mBuffer.size() ? 0 : mAt + 1;
        return out;
    }

private:
    std::vector<float> mBuffer;
    size_t mAt = 0;
    float mFiltered = 0;
    float mFeedback, mDamping;
};

class AllPass
{
public:
    explicit AllPass(int theLength) : mBuffer(size_t(theLength), 0.0f) {}
    float Step(float theInput)
    {
        const float delayed = mBuffer[mAt];
        // An impulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer
        // length apart.
        const float out = delayed - theInput;
        mBuffer[mAt] = theInput + delayed * 0.5f;
        mAt = mAt + 1 == mBuffer.size() ? 0 : mAt + 1;
        return out;
    }

private:
    std::vector<float> mBuffer;
    size_t mAt = 0;
};

void ProcessSide(std::vector<float>& theSamples, int theSpread, float theFeedback, float theDamping)
{
    std::vector<Comb> combs;
    for (int length : COMBS)
        combs.emplace_back(length + theSpread, theFeedback, theDamping);
    std::vector<AllPass> allPasses;
    for (int length : ALLPASSES)
        allPasses.emplace_back(length + theSpread);
    std::vector<float> delay(PRE_DELAY, 0.0f);
    size_t delayAt = 0;
    for (float& sample : theSamples)
    {
        // An impulse of 1 on the left enters the combs as 0.12 after 660 samples and first leaves
        // the shortest one 1116 later, at sample 1776; on the right SPREAD makes that 1799.
        const float input = delay[delayAt] * INPUT_GAIN;
        delay[delayAt] = sample;
        delayAt = delayAt + 1 == delay.size() ? 0 : delayAt + 1;
        float out = 0;
        for (Comb& comb : combs)
            out += comb.Step(input);
        for (AllPass& allPass : allPasses)
            out = allPass.Step(out);
        sample = out;
    }
}
} // namespace

// Clamping keeps the feedback within 0.7 to 0.98, below 1, so the combs die away. The defaults
// give 0.84 and a damping of 0.2.
Reverb::Reverb(double size, double damping)
    : mFeedback(0.7 + 0.28 * std::clamp(size, 0.0, 1.0)), mDamping(0.4 * std::clamp(damping, 0.0, 1.0))
{
}

void Reverb::Process(std::vector<float>& left, std::vector<float>& right) const
{
    ProcessSide(left, 0, float(mFeedback), float(mDamping));
    ProcessSide(right, SPREAD, float(mFeedback), float(mDamping));
}
} // namespace Rada
