// Placeholders for the screens and dialogs whose own issues have not landed
// yet: each is registered under the creator the real one will replace
// (cCreators), does the least that lets the program start, load, reach the
// menu and quit, and says on standard error that it is a placeholder. Every registration here goes when the real class arrives.
#pragma once

namespace Rada
{

void RegisterPlaceholders();

} // namespace Rada
