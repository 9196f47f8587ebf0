// WindowPicture: puts the program's software-drawn picture into the main
// window, scaled with letterboxing when the window has another size. With
// acceleration it goes through SDL's accelerated renderer (a streaming
// texture drawn to the window); without, straight into the window's own
// pixels, where only the changed parts are copied and handed to the display,
// which keeps the rest of the last picture.
//
// Rules: Create after the window exists and Destroy before it goes; tell it
// when the window's pixels were lost (MarkStale) or the renderer dropped its
// textures (TexturesLost).
#pragma once

#include "graphics/Rect.h"
#include "platform/Letterbox.h"

#include "vpwString.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Rada
{

class WindowPicture
{
public:
    WindowPicture() = default;
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;
    ~WindowPicture();

    // Prepares theWindow for pictures of theWidth x theHeight. theAccelerated
    // asks for the accelerated renderer; when it cannot be had, the window's
    // own pixels are used. False with theError when neither works.
    bool Create(SDL_Window* theWindow, int32_t theWidth, int32_t theHeight, bool theAccelerated,
                bool theVSync, vpwString& theError);
    void Destroy();
    bool IsAccelerated() const { return mRenderer != nullptr; }

    // Shows the picture; theAreas are the parts changed since the last one
    // (empty: all of it). False when the display was lost (try again later).
    bool Present(const uint32_t* thePixels, int32_t theWidth, int32_t theHeight,
                 const std::vector<Rect>& theAreas);
    // What the window shows now, as 0xAARRGGBB pixels of the picture's size;
    // false when it cannot be read or the window is not at the picture's size.
    bool Read(std::vector<uint32_t>& thePixels);

    // The window was resized, uncovered or restored: the next picture goes whole.
    void MarkStale() { mStale = true; }
    // The accelerated renderer dropped its textures (device reset).
    void TexturesLost() { mTexturesLost = true; }
    // Where the picture sits in the window now (for mapping the mouse).
    Letterbox Placement() const;

private:
    bool PresentThroughRenderer(const uint32_t* thePixels, const std::vector<Rect>& theAreas);
    bool PresentIntoWindow(const uint32_t* thePixels, const std::vector<Rect>& theAreas);
    // (Re)makes the streaming texture the picture is uploaded to.
    bool MakeTexture();
    // theAreas cut to the picture, empty ones left out (kept in mParts).
    const std::vector<SDL_Rect>& ClipParts(const std::vector<Rect>& theAreas);
    // An SDL surface over the caller's pixels, made again only when they move.
    SDL_Surface* PictureSurface(const uint32_t* thePixels);

    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mTexture = nullptr;
    SDL_Surface* mPicture = nullptr;
    // The window's pixels the last picture went into.
    SDL_Surface* mWindowPixels = nullptr;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mStale = true;
    bool mTexturesLost = false;
    // A texture just made holds nothing yet: the next picture goes up whole.
    bool mTextureEmpty = true;
    // The changed parts cut to the picture, kept to spare an allocation a frame.
    std::vector<SDL_Rect> mParts;
};

} // namespace Rada
