// The one place that registers every creator of the game: the saveable asset
// classes now, and the screens, dialogs and game controllers as they arrive.
// The layers below know these classes only by id, through what is registered
// here; main (and the tests' application) call it once before anything is made.
#pragma once

namespace Rada
{

void RegisterGameClasses();

} // namespace Rada
