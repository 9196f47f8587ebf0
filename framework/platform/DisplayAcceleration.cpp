/*
 * Finds out whether SDL can create an accelerated renderer, and caches the answer in a static: -1
 * untested, 0 no, 1 yes. Calls before video starts leave it untested.
 */
#include "platform/DisplayAcceleration.h"

#include <SDL.h>

namespace Rada
{

bool DisplayAcceleration::Available()
{
    static int tested = -1;
    if (tested != -1)
        return tested == 1;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    tested = 0;
    if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN))
    {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
        {
            tested = 1;
            SDL_DestroyRenderer(renderer);
        }
        SDL_DestroyWindow(window);
    }
    return tested == 1;
}

} // namespace Rada
