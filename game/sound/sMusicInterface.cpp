#include "sound/sMusicInterface.h"

#include "sound/sSoundManager.h"

namespace Rada
{
namespace
{
// Sums of a fade step drift by a few units in the last place; a fade that is
// this close to its end has reached it.
constexpr double FADE_TOLERANCE = 1e-9;
} // namespace

sMusicInterface::sMusicInterface(sSoundManager& theSoundManager) : mSoundManager(theSoundManager) {}

sMusicInterface::~sMusicInterface()
{
    StopAllTracks();
}

sSoundInstance* sMusicInterface::FindTrack(int theId) const
{
    for (sSoundInstance* track = mTracks.First(); track != nullptr; track = mTracks.Next(track))
        if (track->mTrackId == theId)
            return track;
    return nullptr;
}

void sMusicInterface::PlayTrack(int theId)
{
    if (sSoundInstance* playing = FindTrack(theId); playing != nullptr && playing->IsPlaying())
    {
        // Already playing: not restarted. One that is on its way out to be
        // stopped turns round and fades back in instead.
        if (playing->mStopWhenFaded && playing->mFadeStep < 0.0)
        {
            playing->mStopWhenFaded = false;
            playing->mFadeStep = STANDARD_FADE_STEP;
        }
        return;
    }
    // Instances of the track that ended (played once) would shadow the new one.
    for (sSoundInstance* track = FindTrack(theId); track != nullptr; track = FindTrack(theId))
        Remove(track);

    FadeOutAllTracks(true, STANDARD_FADE_STEP);
    sSoundInstance* track = mSoundManager.GetInstance(theId, true);
    if (track == nullptr)
        return;
    track->SetBaseVolume(mMusicVolume);
    track->mTrackId = theId;
    mTracks.AddTail(track);
    FadeInTrack(theId, STANDARD_FADE_STEP, false);
}

void sMusicInterface::StopTrack(int theId)
{
    if (sSoundInstance* track = FindTrack(theId))
        Remove(track);
}

void sMusicInterface::StopAllTracks()
{
    while (!mTracks.IsEmpty())
        Remove(mTracks.First());
}

void sMusicInterface::Remove(sSoundInstance* theTrack)
{
    mTracks.Remove(theTrack);
    theTrack->Stop();
    delete theTrack;
}

void sMusicInterface::FadeInTrack(int theId, double theStep, bool theOnce)
{
    if (sSoundInstance* track = FindTrack(theId))
        FadeIn(*track, theStep, theOnce);
}

void sMusicInterface::FadeIn(sSoundInstance& theTrack, double theStep, bool theOnce)
{
    theTrack.Play(!theOnce);
    if (theStep > 0.0)
    {
        theTrack.SetVolume(0.0);
        theTrack.mFadeStep = theStep;
    }
    else
    {
        theTrack.SetVolume(1.0);
        // A fade that was running would otherwise carry on from full volume.
        theTrack.mFadeStep = 0.0;
    }
}

void sMusicInterface::FadeOutTrack(int theId, bool theStopWhenFaded, double theStep)
{
    if (sSoundInstance* track = FindTrack(theId))
        FadeOut(*track, theStopWhenFaded, theStep);
}

void sMusicInterface::FadeOut(sSoundInstance& theTrack, bool theStopWhenFaded, double theStep)
{
    theTrack.mStopWhenFaded = theStopWhenFaded;
    if (theStep > 0.0)
    {
        theTrack.SetVolume(1.0);
        theTrack.mFadeStep = -theStep;
    }
    else
    {
        theTrack.SetVolume(STANDARD_FADE_STEP);
        theTrack.mFadeStep = -STANDARD_FADE_STEP;
    }
}

void sMusicInterface::FadeOutAllTracks(bool theStopWhenFaded, double theStep)
{
    for (sSoundInstance* track = mTracks.First(); track != nullptr; track = mTracks.Next(track))
        FadeOut(*track, theStopWhenFaded, theStep);
}

bool sMusicInterface::IsTrackPlaying(int theId)
{
    const sSoundInstance* track = FindTrack(theId);
    return track != nullptr && track->IsPlaying();
}

void sMusicInterface::SetMusicVolume(double theVolume)
{
    mMusicVolume = theVolume;
    for (sSoundInstance* track = mTracks.First(); track != nullptr; track = mTracks.Next(track))
        track->SetBaseVolume(theVolume);
}

void sMusicInterface::UpdateFades()
{
    sSoundInstance* next = nullptr;
    for (sSoundInstance* track = mTracks.First(); track != nullptr; track = next)
    {
        // Taken first: a finished fade may delete the track.
        next = mTracks.Next(track);
        const double volume = track->GetVolume();
        if ((track->mFadeStep < 0.0 && volume > 0.0) || (track->mFadeStep > 0.0 && volume < 1.0))
        {
            const double faded = volume + track->mFadeStep;
            if (faded <= FADE_TOLERANCE)
            {
                track->SetVolume(0.0);
                track->mFadeStep = 0.0;
                if (track->mStopWhenFaded)
                    Remove(track);
            }
            else if (faded >= 1.0 - FADE_TOLERANCE)
            {
                track->SetVolume(1.0);
                track->mFadeStep = 0.0;
            }
            else
                track->SetVolume(faded);
        }
    }
}
} // namespace Rada
