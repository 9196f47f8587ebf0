// Res: the program-wide handles of every image, font and sound, generated
// from the one resource table (tools/ResourceTable.def): each resource's
// numeric id (IMAGE_GAME_BOMB_ID ...), its handle (IMAGE_GAME_BOMB, a DDImage*;
// FONT_... a Font*; SOUND_... a sound id), the binding of a loaded group to
// its handles, lookups by number, and the themed lookup.
//
//     aManager.StartLoadResources("GameScreen");
//     while (aManager.LoadNextResource()) ...
//     if (aManager.HadError() || !ExtractResourcesByName(&aManager, "GameScreen"))
//     fail(aManager.GetErrorText()); g.DrawImage(IMAGE_GAME_BOMB, x, y);
//
// Rule for callers: handles are valid only between binding their group and
// deleting it in the resource manager.
#pragma once

#include <cstdint>

namespace Rada
{

class DDImage;
class Font;
class ResourceManager;

enum ResourceId : int32_t
{
#define RESOURCE(theNumber, theId, ...) theId##_ID = theNumber,
#include "../../tools/ResourceTable.def"
    RESOURCE_ID_MAX
};

enum ResourceKind : int32_t
{
    RESOURCE_KIND_IMAGE,
    RESOURCE_KIND_FONT,
    RESOURCE_KIND_SOUND
};

#define RES_HANDLE_IMAGE(theId) extern DDImage* theId;
#define RES_HANDLE_FONT(theId) extern Font* theId;
#define RES_HANDLE_SOUND(theId) extern int32_t theId;
#define RESOURCE(theNumber, theId, theGroup, theKind, ...) RES_HANDLE_##theKind(theId)
#include "../../tools/ResourceTable.def"
#undef RES_HANDLE_IMAGE
#undef RES_HANDLE_FONT
#undef RES_HANDLE_SOUND

// Binds every resource of theGroup (as the table groups them) to its handle;
// false when one is missing (the manager's error text names it) or when the
// table has no such group.
bool ExtractResourcesByName(ResourceManager* theManager, const char* theGroup);
// Unbinds the resources that live in theGroup (their handles go back to null,
// -1 for sounds), for when the manager deletes the group: a handle must never
// point at a deleted image.
void ReleaseResourcesByName(const char* theGroup);

// The handle behind numeric id theId (null, or -1 for sounds, when unbound or
// of another kind).
DDImage* GetImageById(int32_t theId);
Font* GetFontById(int32_t theId);
int32_t GetSoundById(int32_t theId);
const char* GetStringIdById(int32_t theId);
// The numeric id of a string id, or RESOURCE_ID_MAX.
ResourceId GetIdByStringId(const char* theStringId);
ResourceKind GetKindById(int32_t theId);

// The resource shown for summer resource theId in theme 0 (summer), 1
// (winter) or 2 (bonus): the summer resources (129 ... 194) map to the
// resource of the same name with SUMMER replaced by the theme's word;
// SOUND_SUMMER_DIALOG_BUTTON always maps to itself (the application picks
// the dialog click of a theme), and a summer resource without a counterpart in
// the theme to itself. Every other id maps to itself.
int32_t GetThemedResourceId(int32_t theId, int32_t theTheme);

} // namespace Rada
