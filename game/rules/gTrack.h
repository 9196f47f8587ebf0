// gTrack: the circular track's geometry, the mapping between track
// coordinates and screen points. A track coordinate is a distance d along the
// track and a lateral offset l across it, both in track units (one unit is one
// flower, the width of the flower image); l grows towards the circle's
// centre. Distance 0 lies at the start angle (the bottom of the game screen's
// circle) and distances grow counter-clockwise on screen. The visible track is
// -N/2 < d < N/2, N being the flowers per revolution.
//
//     gTrack track(gTrack::LENGTH, 400.0, 305.0, gTrack::RADIUS, gTrack::START_ANGLE, 40.0);
//     double x, y; track.Point(3.5, 0.0, x, y);
#pragma once

#include <cstdint>
#include <numbers>

namespace Rada
{

class gTrack
{
public:
    // The track every playfield lays its flowers on: one turn of a circle
    // starting at its lowest point.
    static constexpr double RADIUS = 218.0;
    static constexpr double LENGTH = 2.0 * std::numbers::pi * RADIUS;
    static constexpr double START_ANGLE = -std::numbers::pi / 2.0;

    gTrack() = default;
    // theLength: pixels of one turn; (theCentreX, theCentreY): the circle's
    // centre; theRadius: pixels; theStartAngle: radians; theUnit: the flower
    // image's width in pixels (at least 1).
    gTrack(double theLength, double theCentreX, double theCentreY, double theRadius, double theStartAngle,
           double theUnit);

    // N = L / w.
    double FlowersPerRevolution() const { return mFlowersPerRevolution; }
    // R / w.
    double RadiusInFlowers() const { return mRadius / mUnit; }
    // floor(L * 0.85 / w): the most flowers the board may hold.
    int32_t MaxBalls() const;
    // -N/2 < d < N/2.
    bool IsOnTrack(double theDistance) const;
    // Radians, not normalised: A0 + 2 pi d / N.
    double Angle(double theDistance) const;
    // The track angle at d + pi/2 normalised to [-pi, pi]: the turn of an
    // image that lies along the track (laser and force bonuses, credits text).
    double DrawAngle(double theDistance) const;
    // Screen point of (d, l).
    void Point(double theDistance, double theLateral, double& theX, double& theY) const;
    // The same, each coordinate rounded to a pixel.
    void Point(double theDistance, double theLateral, int32_t& theX, int32_t& theY) const;
    // Track coordinates of a screen point; the distance lies within -N/2..N/2.
    void Coords(double theX, double theY, double& theDistance, double& theLateral) const;
    // The point at fraction f of the way from the centre to the track at d, rounded.
    void PointTowardsCentre(double theDistance, double theFraction, int32_t& theX, int32_t& theY) const;

    double Length() const { return mLength; }
    double CentreX() const { return mCentreX; }
    double CentreY() const { return mCentreY; }
    double Radius() const { return mRadius; }
    double StartAngle() const { return mStartAngle; }
    double Unit() const { return mUnit; }

    // Brings an angle to [-pi, pi] by adding or subtracting 2 pi.
    static double NormaliseAngle(double theAngle);

private:
    double mLength = LENGTH;
    double mCentreX = 400.0;
    double mCentreY = 300.0;
    double mRadius = RADIUS;
    double mStartAngle = START_ANGLE;
    double mUnit = 40.0;
    double mFlowersPerRevolution = LENGTH / 40.0;
};

} // namespace Rada
