// SunIrisesInfo: one iris of the sun's eyes that follows the mouse pointer.
// The menu and game screens hold two, set the rest centre and the radii from
// the configuration ("sunIrisesOffsetX" ... "sunIrisesRadiusY") and call
// GameApp::UpdateIris for each once per update. A fresh record (mPosX -1)
// starts at its centre with no displacement.
#pragma once

#include <cstdint>

namespace Rada
{

class Widget;

struct SunIrisesInfo
{
    // Moves the iris half way towards the point on the ellipse of the radii
    // that faces the pointer (never past the pointer itself), then places
    // mSprite centred on the result, minus the drawing origin mMasterX/Y.
    void Track(int32_t theMouseX, int32_t theMouseY);

    double mPosX = -1.0;
    double mPosY = -1.0;
    double mCenterX = 0.0;
    double mCenterY = 0.0;
    double mRadiusX = 0.0;
    double mRadiusY = 0.0;
    double mOffsetX = 0.0;
    double mOffsetY = 0.0;
    // The offset of the sprite's drawing origin from its position.
    double mMasterX = 0.0;
    double mMasterY = 0.0;
    // The iris sprite (not owned); may be null while the screen is built.
    Widget* mSprite = nullptr;
};

} // namespace Rada
