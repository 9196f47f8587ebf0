// Reverb: the small shared room of the music. A short pre-delay, six damped
// comb filters and three all-pass filters per side, with slightly different
// lengths on the two sides so the room spreads the sound across the stereo
// field; the damping keeps its tail soft rather than metallic.
#pragma once
#include <vector>

namespace Rada
{
class Reverb
{
public:
    // theSize (0..1) sets the length of the tail, theDamping (0..1) how
    // quickly its highs fade.
    explicit Reverb(double theSize = 0.5, double theDamping = 0.5);
    // Replaces the two channels by the room's response to them.
    void Process(std::vector<float>& theLeft, std::vector<float>& theRight) const;

private:
    double mFeedback;
    double mDamping;
};
} // namespace Rada
