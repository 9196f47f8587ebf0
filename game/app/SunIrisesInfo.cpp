/*
 * Each call eases the stored offset towards the pointer, then derives position and sprite from it.
 */
#include "app/SunIrisesInfo.h"

#include "vpwMath.h"
#include "widgets/Widget.h"

#include <cmath>

namespace Rada
{

void SunIrisesInfo::Track(int32_t theMouseX, int32_t theMouseY)
{
    if (mPosX == -1.0)
    {
        mPosX = mCenterX;
        mPosY = mCenterY;
        mOffsetX = 0.0;
        mOffsetY = 0.0;
    }
    double dx = theMouseX - mCenterX, dy = theMouseY - mCenterY;
    double distance = std::sqrt(dx * dx + dy * dy);
    // With the pointer exactly on the centre there is no direction to divide out, so the offset
    // stays.
    if (distance > 0.0)
    {
        double targetX = dx / distance * mRadiusX, targetY = dy / distance * mRadiusY;
        double length = std::sqrt(targetX * targetX + targetY * targetY);
        if (length > distance)
        {
            targetX *= distance / length;
            targetY *= distance / length;
        }
        // With radii of 10 and the pointer 4 to the right, the target shrinks from 10 to 4, and
        // the offset goes 0, 2, 3, 3.5.
        if (mOffsetX != targetX)
            mOffsetX += 0.5 * (targetX - mOffsetX);
        if (mOffsetY != targetY)
            mOffsetY += 0.5 * (targetY - mOffsetY);
    }
    mPosX = mCenterX + mOffsetX;
    mPosY = mCenterY + mOffsetY;
    if (mSprite == nullptr)
        return;
    int32_t x = static_cast<int32_t>(Round(mPosX - mMasterX - mSprite->Width / 2));
    int32_t y = static_cast<int32_t>(Round(mPosY - mMasterY - mSprite->Height / 2));
    if (x != mSprite->X || y != mSprite->Y)
        mSprite->MoveTo(x, y);
}

} // namespace Rada
