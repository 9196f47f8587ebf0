// Process entry of Tomoma deluxe. The game's window and screens are not built
// yet; until they are, this program says so and exits.
#include "vpwString.h"

#include <cstdio>

int main()
{
    vpwString message("Tomoma deluxe: the foundation library is built; the game window is not there yet.");
    std::puts(message.Text());
    return 0;
}
