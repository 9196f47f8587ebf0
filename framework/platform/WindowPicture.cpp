/*
 * Software-drawn pictures reach an SDL window by one of two paths chosen in Create: a renderer
 * with a streaming texture, or the window's own surface. Present and Read take the first path when
 * mRenderer is set. Present copies just the changed areas if the earlier picture is still there to
 * build on, which mTextureEmpty tracks for the texture and mStale for the window surface. Without
 * a successful Create, mWindow is null and both return false.
 */
#include "platform/WindowPicture.h"

namespace Rada
{

WindowPicture::~WindowPicture()
{
    Destroy();
}

bool WindowPicture::Create(SDL_Window* theWindow, int32_t theWidth, int32_t theHeight, bool theAccelerated,
                           bool theVSync, vpwString& theError)
{
    // Comes before the assignments because it nulls mWindow; it also drops the cached picture
    // surface, which was built for the old size.
    Destroy();
    mWindow = theWindow;
    mWidth = theWidth;
    mHeight = theHeight;
    mStale = true;
    mTextureEmpty = true;
    mTexturesLost = false;
    if (theAccelerated)
    {
        // SDL reads this hint when a texture is created, so it must be set before MakeTexture
        // runs.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        const Uint32 flags = SDL_RENDERER_ACCELERATED | (theVSync ? SDL_RENDERER_PRESENTVSYNC : 0);
        mRenderer = SDL_CreateRenderer(theWindow, -1, flags);
        if (mRenderer != nullptr && !MakeTexture())
        {
            SDL_DestroyRenderer(mRenderer);
            mRenderer = nullptr;
        }
    }
    // Without acceleration (or when it failed) the picture goes into the
    // window's own pixels.
    if (mRenderer == nullptr && SDL_GetWindowSurface(theWindow) == nullptr)
    {
        theError = SDL_GetError();
        mWindow = nullptr;
        return false;
    }
    return true;
}

void WindowPicture::Destroy()
{
    // The texture goes first: destroying a renderer frees its textures too, so the opposite order
    // would free mTexture twice.
    if (mTexture != nullptr)
        SDL_DestroyTexture(mTexture);
    if (mRenderer != nullptr)
        SDL_DestroyRenderer(mRenderer);
    if (mPicture != nullptr)
        SDL_FreeSurface(mPicture);
    mTexture = nullptr;
    mRenderer = nullptr;
    mPicture = nullptr;
    mWindow = nullptr;
    mWindowPixels = nullptr;
}

Letterbox WindowPicture::Placement() const
{
    int32_t width = 0, height = 0;
    // Measured in window coordinates, the units of mouse events; the renderer path fits to the
    // output size in pixels, which can differ on high-density displays.
    if (mWindow != nullptr)
        SDL_GetWindowSize(mWindow, &width, &height);
    return Letterbox::Fit(mWidth, mHeight, width, height);
}

bool WindowPicture::Present(const uint32_t* thePixels, int32_t theWidth, int32_t theHeight,
                            const std::vector<Rect>& theAreas)
{
    if (mWindow == nullptr || theWidth != mWidth || theHeight != mHeight)
        return false;
    return mRenderer != nullptr ? PresentThroughRenderer(thePixels, theAreas)
                                : PresentIntoWindow(thePixels, theAreas);
}

namespace
{

SDL_Rect ToSdl(const Rect& theRect)
{
    return {theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight};
}

} // namespace

bool WindowPicture::MakeTexture()
{
    if (mTexture != nullptr)
        SDL_DestroyTexture(mTexture);
    // The picture is opaque: a texture without alpha is copied rather than
    // blended, and has the usual pixel format of a window.
    mTexture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, mWidth, mHeight);
    mTextureEmpty = true;
    return mTexture != nullptr;
}

// With a picture 800 wide, an area at x -5 with width 20 becomes x 0 with width 15. The result is
// mParts itself, so the next call overwrites it.
const std::vector<SDL_Rect>& WindowPicture::ClipParts(const std::vector<Rect>& theAreas)
{
    const SDL_Rect whole{0, 0, mWidth, mHeight};
    mParts.clear();
    for (const Rect& area : theAreas)
    {
        const SDL_Rect wanted = ToSdl(area);
        SDL_Rect part;
        if (SDL_IntersectRect(&wanted, &whole, &part))
            mParts.push_back(part);
    }
    return mParts;
}

bool WindowPicture::PresentThroughRenderer(const uint32_t* thePixels, const std::vector<Rect>& theAreas)
{
    if (mTexturesLost)
    {
        // On failure mTexturesLost stays set and the next Present tries again. On success
        // mTextureEmpty is set, so the whole picture is uploaded below even when few areas
        // changed.
        if (!MakeTexture())
            return false;
        mTexturesLost = false;
    }
    if (theAreas.empty() || mTextureEmpty)
    {
        if (SDL_UpdateTexture(mTexture, nullptr, thePixels, mWidth * 4) != 0)
            return false;
        mTextureEmpty = false;
    }
    else
        for (const SDL_Rect& part : ClipParts(theAreas))
        {
            // With mWidth 800, a part at x 10, y 2 starts at pixel 2 * 800 + 10 = 1610. The pitch
            // stays that of a full picture row, here 3200 bytes.
            const uint32_t* first = thePixels + size_t(part.y) * size_t(mWidth) + size_t(part.x);
            if (SDL_UpdateTexture(mTexture, &part, first, mWidth * 4) != 0)
                return false;
        }
    // A renderer's window is drawn whole each time; the changed parts only spared the upload.
    int32_t outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(mRenderer, &outputWidth, &outputHeight);
    const SDL_Rect target = ToSdl(Letterbox::Fit(mWidth, mHeight, outputWidth, outputHeight).Area);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    SDL_RenderCopy(mRenderer, mTexture, nullptr, &target);
    SDL_RenderPresent(mRenderer);
    return true;
}

bool WindowPicture::PresentIntoWindow(const uint32_t* thePixels, const std::vector<Rect>& theAreas)
{
    SDL_Surface* window = SDL_GetWindowSurface(mWindow);
    SDL_Surface* picture = PictureSurface(thePixels);
    if (window == nullptr || picture == nullptr)
        return false;
    // SDL makes the window's pixels anew after a resize, before the event
    // that tells of it arrives: new pixels hold nothing of the last picture.
    if (window != mWindowPixels)
        mStale = true;
    mWindowPixels = window;
    const Letterbox box = Letterbox::Fit(mWidth, mHeight, window->w, window->h);
    // The parts are in picture coordinates and serve unchanged as window coordinates, so a scaled
    // picture has to take the whole-picture route below.
    if (box.IsOneToOne() && !mStale && !theAreas.empty())
    {
        // The window keeps the last picture: copy and show the changed parts only.
        for (const SDL_Rect& part : ClipParts(theAreas))
        {
            SDL_Rect target = part; // the blit writes back where it drew
            if (SDL_BlitSurface(picture, &part, window, &target) != 0)
                return false;
        }
        // Areas that all lie outside the picture leave mParts empty, which counts as success with
        // nothing to show.
        return mParts.empty() ||
               SDL_UpdateWindowSurfaceRects(mWindow, mParts.data(), static_cast<int>(mParts.size())) == 0;
    }
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    SDL_Rect target = ToSdl(box.Area);
    int result = 0;
    // SDL_SoftStretchLinear needs both surfaces in the same pixel format; SDL_BlitScaled converts
    // between formats and covers the rest.
    if (box.IsOneToOne())
        result = SDL_BlitSurface(picture, nullptr, window, &target);
    else if (window->format->format == picture->format->format)
        // Smooth scaling, as the accelerated renderer does it.
        result = SDL_SoftStretchLinear(picture, nullptr, window, &target);
    else
        result = SDL_BlitScaled(picture, nullptr, window, &target);
    if (result != 0 || SDL_UpdateWindowSurface(mWindow) != 0)
        return false;
    // Cleared only after the window was updated, so a failed attempt is followed by another whole
    // picture.
    mStale = false;
    return true;
}

SDL_Surface* WindowPicture::PictureSurface(const uint32_t* thePixels)
{
    // The surface wraps the caller's memory without copying, so new content at the same address
    // needs no new surface.
    if (mPicture != nullptr && mPicture->pixels == thePixels)
        return mPicture;
    if (mPicture != nullptr)
        SDL_FreeSurface(mPicture);
    // Blits only read from the picture.
    mPicture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(thePixels), mWidth, mHeight, 32,
                                                  mWidth * 4, SDL_PIXELFORMAT_RGB888);
    return mPicture;
}

bool WindowPicture::Read(std::vector<uint32_t>& thePixels)
{
    if (mWindow == nullptr)
        return false;
    // A failure after this point leaves the vector zero-filled at full size, not empty.
    thePixels.assign(size_t(mWidth) * size_t(mHeight), 0);
    if (mRenderer != nullptr)
    {
        int32_t outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(mRenderer, &outputWidth, &outputHeight);
        // The size check must come before the read: a null rectangle reads the whole output, and a
        // larger one would overrun the buffer.
        return outputWidth == mWidth && outputHeight == mHeight &&
               SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, thePixels.data(),
                                    mWidth * 4) == 0;
    }
    SDL_Surface* window = SDL_GetWindowSurface(mWindow);
    // Locking is tested last, so the earlier failures return with the surface unlocked.
    if (window == nullptr || window->w != mWidth || window->h != mHeight || SDL_LockSurface(window) != 0)
        return false;
    const int result =
        SDL_ConvertPixels(mWidth, mHeight, window->format->format, window->pixels, window->pitch,
                          SDL_PIXELFORMAT_ARGB8888, thePixels.data(), mWidth * 4);
    SDL_UnlockSurface(window);
    return result == 0;
}

} // namespace Rada
