// gTrain: a row of flowers without gaps, from the rear (lowest distance) to
// the front. Distance is the track distance of the rear end; the flower at
// place i has its centre at Distance + i + 0.5. Every tick the controller
// lets the trains drift towards the middle of the visible track and joins
// those that meet (gBoard::MoveTrains); when a flower inside a train vanishes,
// the train splits in two. A train with no flowers does not exist.
#pragma once

#include "objects/gBall.h"
#include "tList.h"
#include "tListNode.h"

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class cArchive;

class gBoard;

class gTrain : public tListNode
{
public:
    explicit gTrain(gBoard* theGame);
    ~gTrain() override;

    double GetDistance() const { return Distance; }
    int32_t GetLength() const { return Balls.Count(); }
    // Sets every flower's place from Distance (PosY 0) and moves its widget.
    void PositionBalls();
    void Move(double theDx);
    // A new flower at the front end; a random bonus when the controller's
    // random type is 5 (not for bombs). The caller registers it with the screen.
    gBall* AddBall(int32_t theType, int32_t theFirst, int32_t theSecond);
    // A bomb or joker directly ahead of a random flower but the front one;
    // null when the train has fewer than two flowers.
    gBall* AddBombAtRandom();
    gBall* AddJokerAtRandom();
    // A random normal flower becomes a double; false when none is left.
    bool MakeRandomDouble(bool theUseKnownColours);
    gBall* NearestBall(double theDistance) const;
    gBall* BallAt(int32_t theX, int32_t theY) const;
    // theOther when it is met walking from theBall forwards, then backwards.
    gBall* FindNeighbour(gBall* theBall, gBall* theOther) const;
    gBall* RandomVisibleBall() const;
    bool AnyBusy() const;
    bool AnyVisible() const;
    void UnlockAll();
    // Locks a random swappable flower and credits the lock timer as a plain
    // score; false when no flower can be locked.
    bool LockRandomBall();
    void Shuffle(bool theAnimate);
    // Takes a dead flower out; splits the train, or deletes it when it was the last.
    void RemoveBall(gBall* theBall);
    // Takes over theOther's flowers and deletes theOther.
    void Join(gTrain* theOther);
    void PlaceAtStart();
    void PlaceAtEnd();
    // Takes every flower off the screen and out of the train.
    void DetachAll();
    void SetTint(int32_t theAlpha);
    // The train's "Distance", "Speed" and one "Ball" per flower under "Balls";
    // reading appends the saved flowers (a saved game is outside input).
    void Serialize(cArchive& theArchive);

    bool IsLess(const tListNode* theOther) const override;

    gBoard* Game;
    tList<gBall> Balls;
    double Distance = 0.0;
    double Speed = 0.0;

private:
    gBall* InsertAtRandom(int32_t theType);
};

} // namespace Rada
