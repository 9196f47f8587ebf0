/*
 * Keeps a row of flowers in list order from rear to front and derives their centres from the rear
 * distance, so changes to Distance or to the order are followed by PositionBalls. The board's
 * mTrains list runs from rear to front as well: PlaceAtStart enters a train at its head,
 * PlaceAtEnd at its tail, and a split puts the new front part right after the old train.
 * RemoveBall can delete the train it is called on, and Join deletes its argument, so callers must
 * not keep using those pointers.
 */
#include "objects/gTrain.h"

#include "core/cArchive.h"
#include "objects/gBoard.h"
#include "rules/gColorMask.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Rada
{

gTrain::gTrain(gBoard* theGame) : Game(theGame) {}

gTrain::~gTrain() = default;

bool gTrain::IsLess(const tListNode* theOther) const
{
    // Orders trains by their rear ends; theOther must be a gTrain, as the cast is unchecked.
    return Distance < static_cast<const gTrain*>(theOther)->Distance;
}

void gTrain::PositionBalls()
{
    // A Distance of 3.0 gives centres 3.5, 4.5, 5.5 and so on.
    double centre = Distance + 0.5;
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball), centre += 1.0)
        ball->SetPosition(centre);
}

void gTrain::Move(double theDx)
{
    if (theDx == 0.0)
        return;
    Distance += theDx;
    PositionBalls();
}

// [SECTION] New flowers

gBall* gTrain::AddBall(int32_t theType, int32_t theFirst, int32_t theSecond)
{
    gBall* ball = new gBall(Game, this, theType, theFirst, theSecond);
    ball->SetPosition(Distance + GetLength());
    Balls.AddTail(ball);
    if (!ball->IsBomb() && Game->CurrentRandomType() == 5)
        ball->SetBonus(Game->RandomBonusKind());
    return ball;
}

gBall* gTrain::InsertAtRandom(int32_t theType)
{
    const int32_t count = GetLength();
    if (count < 2)
        return nullptr;
    gBall* behind = Balls.First();
    // With four flowers Random(3) allows 0 to 2 steps from the rear, so the front flower is never
    // picked and the new one always lands between two others.
    for (int32_t k = Game->Random(count - 1); k > 0; --k)
        behind = Balls.Next(behind);
    gBall* ball = new gBall(Game, this, theType, 0, 0);
    Balls.InsertAfter(behind, ball);
    if (ball->IsJoker() && Game->CurrentRandomType() == 5)
        ball->SetBonus(Game->RandomBonusKind());
    // The flowers ahead of the new one must each move up by one place.
    PositionBalls();
    return ball;
}

gBall* gTrain::AddBombAtRandom()
{
    return InsertAtRandom(gBall::BALL_BOMB);
}

gBall* gTrain::AddJokerAtRandom()
{
    return InsertAtRandom(gBall::BALL_JOKER);
}

bool gTrain::MakeRandomDouble(bool theUseKnownColours)
{
    const int32_t count = GetLength();
    if (count == 0)
        return false;
    gBall* ball = Balls.First();
    // The search starts at a random flower and wraps at the front: of four flowers, a start at
    // place 2 looks at 2, 3, 0, 1. A normal flower that follows others of a different kind is
    // therefore picked more often.
    for (int32_t k = Game->Random(count); k > 0; --k)
        ball = Balls.Next(ball);
    // Every flower is looked at once at most: a train without a normal
    // flower gets no double.
    for (int32_t looked = 0; looked < count; ++looked)
    {
        if (ball->IsNormal())
        {
            // The flower keeps its own first colour and only gains a second.
            ball->SetType(gBall::BALL_DOUBLE, ball->FirstColor,
                          Game->RandomSecondColour(ball->FirstColor, theUseKnownColours));
            return true;
        }
        ball = Balls.Next(ball) != nullptr ? Balls.Next(ball) : Balls.First();
    }
    return false;
}

// [SECTION] Queries

gBall* gTrain::NearestBall(double theDistance) const
{
    gBall* nearest = nullptr;
    double best = 0.0;
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
    {
        const double away = std::fabs(ball->PosX - theDistance);
        // The strict comparison keeps the flower nearer the rear when two are equally far away.
        if (nearest == nullptr || away < best)
        {
            nearest = ball;
            best = away;
        }
    }
    VPW_ASSERT_TEXT(nearest != nullptr, "theNearestBall");
    return nearest;
}

gBall* gTrain::BallAt(int32_t theX, int32_t theY) const
{
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
        if (ball->Contains(theX, theY))
            return ball;
    return nullptr;
}

gBall* gTrain::FindNeighbour(gBall* theBall, gBall* theOther) const
{
    // The walk goes on past the direct neighbours, so any other flower of this train is found;
    // theBall itself gives null.
    for (gBall* ball = Balls.Next(theBall); ball != nullptr; ball = Balls.Next(ball))
        if (ball == theOther)
            return theOther;
    for (gBall* ball = Balls.Prev(theBall); ball != nullptr; ball = Balls.Prev(ball))
        if (ball == theOther)
            return theOther;
    return nullptr;
}

gBall* gTrain::RandomVisibleBall() const
{
    // Collecting the candidates first gives each visible flower the same chance, and no random
    // number is drawn when there are none.
    std::vector<gBall*> visible;
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
        if (ball->IsOnTrack())
            visible.push_back(ball);
    if (visible.empty())
        return nullptr;
    return visible[static_cast<size_t>(Game->Random(static_cast<int32_t>(visible.size())))];
}

bool gTrain::AnyBusy() const
{
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
        if (ball->IsBusy())
            return true;
    return false;
}

bool gTrain::AnyVisible() const
{
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
        if (ball->IsOnTrack())
            return true;
    return false;
}

// [SECTION] Locks and shuffling

void gTrain::UnlockAll()
{
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
        if (ball->IsLocked())
            ball->Unlock(true);
}

bool gTrain::LockRandomBall()
{
    std::vector<gBall*> free;
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
        if (ball->IsSwappable())
            free.push_back(ball);
    if (free.empty())
        return false;
    free[static_cast<size_t>(Game->Random(static_cast<int32_t>(free.size())))]->Lock();
    Game->CreditLockTime(0, 1);
    return true;
}

void gTrain::Shuffle(bool theAnimate)
{
    Game->ShuffleList(Balls);
    // Shuffling changes only the list order; the centres still have to follow it, from an
    // unchanged Distance.
    PositionBalls();
    if (theAnimate)
        for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
            ball->PlayPuff();
}

// [SECTION] Splitting and joining

void gTrain::RemoveBall(gBall* theBall)
{
    // The flower is taken out but not deleted. The train itself may be gone on return.
    VPW_ASSERT(theBall->Train == this);
    theBall->Train = nullptr;
    if (theBall == Balls.First())
    {
        if (theBall == Balls.Last())
        {
            Balls.Remove(theBall);
            delete this; // a train with no flowers does not exist
            return;
        }
        // The rear end moves up to the next flower, so the rest stay where they are: with radii of
        // 0.5 a Distance of 3 becomes 4, and the second flower's centre remains 4.5. This must
        // precede Remove, which would lose the neighbour.
        Distance += theBall->GetRadius() + Balls.Next(theBall)->GetRadius();
        Balls.Remove(theBall);
        return;
    }
    if (theBall == Balls.Last())
    {
        Balls.Remove(theBall);
        return;
    }
    gTrain* front = new gTrain(Game);
    // The front part begins at the front edge of the removed flower: centre 5.5 and radius 0.5
    // give 6.0, so no flower jumps.
    front->Distance = theBall->PosX + theBall->GetRadius();
    front->Speed = Speed;
    // AddTail takes the flower out of this list, so Next yields the following one until none is
    // left ahead of theBall.
    while (gBall* ball = Balls.Next(theBall))
    {
        front->Balls.AddTail(ball);
        ball->Train = front;
    }
    Balls.Remove(theBall);
    const double theNewDistance = front->Distance;
    const double mDistance = Distance;
    if (!(theNewDistance > mDistance))
    {
        delete front;
        VPW_ASSERT(theNewDistance > mDistance);
    }
    // Directly after this train, which keeps mTrains ordered by distance.
    Game->mTrains.InsertAfter(this, front);
}

void gTrain::Join(gTrain* theOther)
{
    gBall* own = nullptr;
    gBall* joined = nullptr;
    if (Distance < theOther->Distance)
    {
        own = Balls.Last();
        joined = theOther->Balls.First();
        // The mark goes on the flower just ahead of the joint, here theOther's rear one, and in
        // the other case this train's old rear one.
        joined->CheckNext = true;
        while (gBall* ball = theOther->Balls.First())
        {
            Balls.AddTail(ball);
            ball->Train = this;
        }
    }
    else
    {
        own = Balls.First();
        own->CheckNext = true;
        joined = theOther->Balls.Last();
        while (gBall* ball = theOther->Balls.First())
        {
            // The anchor stays fixed while flowers come from theOther's rear, so their order is
            // kept: a, b before c gives a, c and then a, b, c.
            Balls.InsertBefore(own, ball);
            ball->Train = this;
        }
        // The joined row now starts at theOther's rear end.
        Distance = theOther->Distance;
    }
    delete theOther;
    PositionBalls();
    bool exploded = false;
    // Only the two flowers that met can go off as bombs. A busy bomb does not explode, but it
    // loses its mark too.
    for (gBall* ball : {own, joined})
    {
        if (!ball->IsBomb())
            continue;
        if (!ball->IsBusy())
        {
            ball->Poof(0, false, true);
            exploded = true;
        }
        ball->CheckNext = false;
    }
    // One sound, even when both bombs went off.
    if (exploded && !Game->mExplosionSounds.empty())
        Game->PlaySound(Game->mExplosionSounds.front().Text());
}

void gTrain::PlaceAtStart()
{
    // With 40 flowers per revolution the front edge lies at -20 at most, so five flowers get
    // Distance -25. If the first train starts at -22, the edge moves to -23, one flower's width
    // behind it.
    double rear = -Game->FlowersPerRevolution() * 0.5;
    if (gTrain* first = Game->mTrains.First(); first != nullptr && first != this)
        rear = std::min(rear, first->Distance - 1.0);
    Distance = rear - GetLength();
    Game->mTrains.AddHead(this);
    PositionBalls();
}

void gTrain::PlaceAtEnd()
{
    // Distance is the rear end, so the length is not subtracted here: a last train of five flowers
    // at 18 pushes this one from 20 to 24.
    double front = Game->FlowersPerRevolution() * 0.5;
    if (gTrain* last = Game->mTrains.Last(); last != nullptr && last != this)
        front = std::max(front, last->Distance + last->GetLength() + 1.0);
    Distance = front;
    Game->mTrains.AddTail(this);
    PositionBalls();
}

void gTrain::DetachAll()
{
    while (gBall* ball = Balls.First())
    {
        // Unlinked and without a train before DropBall sees it. The emptied train is not deleted
        // here.
        Balls.Remove(ball);
        ball->Train = nullptr;
        Game->DropBall(ball);
    }
}

void gTrain::SetTint(int32_t theAlpha)
{
    for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
        ball->SetTint(theAlpha);
}

// [SECTION] Saving and loading

void gTrain::Serialize(cArchive& theArchive)
{
    theArchive.Value("Distance", Distance);
    theArchive.Value("Speed", Speed);
    vpwXMLEntity* balls = theArchive.Child("Balls");
    if (theArchive.Writing())
    {
        for (gBall* ball = Balls.First(); ball != nullptr; ball = Balls.Next(ball))
            ball->Save(balls, "Ball");
        return;
    }
    // The centres are computed from Distance, so a NaN would reach every flower.
    if (!std::isfinite(Distance))
        Distance = 0.0;
    if (!std::isfinite(Speed))
        Speed = 0.0;
    if (balls == nullptr)
        return;
    for (vpwXMLEntity* saved = balls->FirstChild("Ball"); saved != nullptr;
         saved = balls->NextChild(saved, "Ball"))
    {
        gBall* ball = new gBall(Game, this);
        Balls.AddTail(ball);
        ball->Load(saved);
    }
}

} // namespace Rada
