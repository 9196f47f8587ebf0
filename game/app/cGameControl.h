// cGameControl: what the application asks of a game controller (classic,
// action, puzzle, and the bonus-level game shared by the first two). The
// controllers live in the layers above, are made by the creator registered
// in cCreators on the loading thread, and are owned by the application.
#pragma once

#include <cstdint>

namespace Rada
{

class cGameControl
{
public:
    virtual ~cGameControl() = default;

    // The game's name: its element in players.xml ("ClassicGame" ...).
    virtual const char* GameName() = 0;
    virtual void SetGameName(const char* theName) = 0;
    // The game a bonus level returns to (null for none).
    virtual void SetParentGame(cGameControl* theParent) = 0;
    // Images and labels, once the resources are loaded (main thread).
    virtual void FetchResources() = 0;
    // Every update: trains that have been emptied leave the board.
    virtual void RemoveEmptyTrains() = 0;
    // Trains, bees and flying objects go (shut-down, or a new game of the bonus game).
    virtual void ClearBoard() = 0;
    // Forget a request to restore the game from the player's saved element.
    virtual void ClearRestoreRequest() = 0;
    // A new classic or action game: its first bonus level is still to come.
    virtual void SetFirstBonusLevel() = 0;
    // The bonus game before a new game: its state flags as at the start.
    virtual void ResetStateFlags() = 0;
    // The number of levels of the game's level list.
    virtual int32_t LevelCount() = 0;
};

} // namespace Rada
