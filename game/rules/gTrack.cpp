/*
 * Maps between track coordinates and screen points on a circle. Angle turns a distance into
 * radians, and Point sets that angle at the radius less the lateral offset; Coords runs the same
 * steps backwards. Both directions negate the y term, because screen y grows downwards while the
 * angles grow counter-clockwise.
 */
#include "rules/gTrack.h"

#include "vpwMath.h"

#include <algorithm>
#include <cmath>

namespace Rada
{

namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr double ONE_OVER_TWO_PI = 0.15915494309137826;
} // namespace

// The last initialiser divides by mUnit, so mUnit must stay declared before mFlowersPerRevolution
// in the class.
gTrack::gTrack(double theLength, double theCentreX, double theCentreY, double theRadius, double theStartAngle,
               double theUnit)
    : mLength(theLength), mCentreX(theCentreX), mCentreY(theCentreY), mRadius(theRadius),
      mStartAngle(theStartAngle), mUnit(std::max(theUnit, 1.0)), mFlowersPerRevolution(theLength / mUnit)
{
}

int32_t gTrack::MaxBalls() const
{
    // With the default length of about 1369.7 and a unit of 40 this is floor(29.1), so 29.
    return static_cast<int32_t>(std::floor(mLength * 0.85 / mUnit));
}

bool gTrack::IsOnTrack(double theDistance) const
{
    const double half = mFlowersPerRevolution * 0.5;
    return theDistance > -half && theDistance < half;
}

double gTrack::Angle(double theDistance) const
{
    return mStartAngle + (2.0 * PI / mFlowersPerRevolution) * theDistance;
}

double gTrack::NormaliseAngle(double theAngle)
{
    // Takes off one turn per pass; exactly PI or -PI stays as it is.
    while (theAngle > PI)
        theAngle -= 2.0 * PI;
    while (theAngle < -PI)
        theAngle += 2.0 * PI;
    return theAngle;
}

double gTrack::DrawAngle(double theDistance) const
{
    return NormaliseAngle(Angle(theDistance) + PI * 0.5);
}

void gTrack::Point(double theDistance, double theLateral, double& theX, double& theY) const
{
    const double angle = Angle(theDistance);
    const double radius = mRadius - theLateral * mUnit;
    theX = mCentreX + std::cos(angle) * radius;
    theY = mCentreY - std::sin(angle) * radius;
}

void gTrack::Point(double theDistance, double theLateral, int32_t& theX, int32_t& theY) const
{
    double x = 0.0;
    double y = 0.0;
    Point(theDistance, theLateral, x, y);
    theX = static_cast<int32_t>(Round(x));
    theY = static_cast<int32_t>(Round(y));
}

void gTrack::Coords(double theX, double theY, double& theDistance, double& theLateral) const
{
    const double dx = theX - mCentreX;
    const double dy = theY - mCentreY;
    // With a start angle of -PI/2, a point up and left at 3PI/4 gives 5PI/4, which is brought back
    // to -3PI/4: a negative distance.
    const double angle = NormaliseAngle(std::atan2(-dy, dx) - mStartAngle);
    theDistance = mFlowersPerRevolution * angle * ONE_OVER_TWO_PI;
    theLateral = (mRadius - std::sqrt(dx * dx + dy * dy)) / mUnit;
}

void gTrack::PointTowardsCentre(double theDistance, double theFraction, int32_t& theX, int32_t& theY) const
{
    double x = 0.0;
    double y = 0.0;
    Point(theDistance, 0.0, x, y);
    theX = static_cast<int32_t>(Round(mCentreX + (x - mCentreX) * theFraction));
    theY = static_cast<int32_t>(Round(mCentreY + (y - mCentreY) * theFraction));
}

} // namespace Rada
