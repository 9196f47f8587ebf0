/*
 * Expands the resource table several times to produce the global handles, a lookup array and a
 * compile-time check of the numbering. Binding walks the array for a group name and writes through
 * each entry's stored address into the handle; releasing takes the same path without a manager.
 * Lookups by number index the array directly, which works because the numbers are proven to equal
 * the positions. The handles are plain shared globals with no lock, and they hold a resource only
 * after its group has been loaded and then bound.
 */
#include "app/Res.h"

#include "resources/ResourceManager.h"
#include "vpwError.h"

#include <cstring>
#include <string>

namespace Rada
{

// [SECTION] Handles
#define RES_HANDLE_IMAGE(theId) DDImage* theId = nullptr;
#define RES_HANDLE_FONT(theId) Font* theId = nullptr;
// -1 marks an unbound sound, the same value SetHandle restores and GetSoundById returns on
// failure.
#define RES_HANDLE_SOUND(theId) int32_t theId = -1;
// The kind column is pasted into the macro name, so a new kind needs a RES_HANDLE_ macro, a
// RESOURCE_KIND_ value and a case in SetHandle. RESOURCE is defined anew before each include
// without an #undef here, so the table file has to undefine it at its end.
#define RESOURCE(theNumber, theId, theGroup, theKind, ...) RES_HANDLE_##theKind(theId)
#include "../../tools/ResourceTable.def"
#undef RES_HANDLE_IMAGE
#undef RES_HANDLE_FONT
#undef RES_HANDLE_SOUND

namespace
{

// One row of the table. mHandle holds the address of the global handle and not its value, so a
// lookup sees the present binding.
struct Entry
{
    int32_t mNumber;
    const char* mStringId;
    const char* mGroup;
    ResourceKind mKind;
    void* mHandle; // DDImage**, Font** or int32_t*, by kind
};

const Entry kEntries[] = {
#define RESOURCE(theNumber, theId, theGroup, theKind, ...)                                                   \
    {theNumber, #theId, theGroup, RESOURCE_KIND_##theKind, &theId},
#include "../../tools/ResourceTable.def"
};

// The numbers are repeated in a constexpr array because kEntries is merely const, and a
// static_assert could not read its members.
constexpr int32_t kNumbers[] = {
#define RESOURCE(theNumber, ...) theNumber,
#include "../../tools/ResourceTable.def"
};

// Lookups by number index the table directly.
constexpr bool NumbersAreIndices()
{
    // Each number must equal its position: 0, 1, 3 fails at the third entry, where 2 is expected.
    int32_t anIndex = 0;
    for (int32_t aNumber : kNumbers)
        if (aNumber != anIndex++)
            return false;
    // RESOURCE_ID_MAX follows the last enumerator, so it is one more than the last number and must
    // equal the count.
    return anIndex == RESOURCE_ID_MAX;
}
static_assert(NumbersAreIndices(), "the resource table lists every number once, in order");

// Any int32_t may be passed; one outside the table gives null, which callers must test before use.
const Entry* FindEntry(int32_t theId)
{
    return theId >= 0 && theId < RESOURCE_ID_MAX ? &kEntries[theId] : nullptr;
}

// These bounds rely on the order of the table. Every resource between them needs SUMMER in its
// string id, or the replacement in GetThemedResourceId throws.
constexpr int32_t FIRST_SUMMER_ID = IMAGE_SUMMER_DIALOG_LEAVES_ID;
constexpr int32_t LAST_SUMMER_ID = IMAGE_SUMMER_GAME_BEE_ID;

} // namespace

// [SECTION] Binding

namespace
{

// Points the handle of theEntry at the resource theManager holds (throws when
// it holds none), or back at nothing (null, -1 for a sound) without a manager.
void SetHandle(const Entry& theEntry, ResourceManager* theManager)
{
    // The casts must name the very type whose address the table stored, which mKind tells. When a
    // Throw getter throws, the assignment does not happen and the handle keeps its earlier value.
    switch (theEntry.mKind)
    {
    case RESOURCE_KIND_IMAGE:
        *static_cast<DDImage**>(theEntry.mHandle) =
            theManager != nullptr ? theManager->GetImageThrow(theEntry.mStringId) : nullptr;
        break;
    case RESOURCE_KIND_FONT:
        *static_cast<Font**>(theEntry.mHandle) =
            theManager != nullptr ? theManager->GetFontThrow(theEntry.mStringId) : nullptr;
        break;
    case RESOURCE_KIND_SOUND:
        *static_cast<int32_t*>(theEntry.mHandle) =
            theManager != nullptr ? theManager->GetSoundThrow(theEntry.mStringId) : -1;
        break;
    }
}

// Sets the handles of theGroup's resources; false when the table has no such group.
bool SetGroupHandles(const char* theGroup, ResourceManager* theManager)
{
    // An unknown group is reported by the result, a missing resource by an exception. After a
    // throw, entries handled earlier stay bound and later ones are untouched.
    bool aKnownGroup = false;
    for (const Entry& anEntry : kEntries)
        if (std::strcmp(anEntry.mGroup, theGroup) == 0)
        {
            aKnownGroup = true;
            SetHandle(anEntry, theManager);
        }
    return aKnownGroup;
}

} // namespace

bool ExtractResourcesByName(ResourceManager* theManager, const char* theGroup)
{
    try
    {
        return SetGroupHandles(theGroup, theManager);
    }
    catch (const ResourceManagerException&)
    {
        return false;
    }
}

void ReleaseResourcesByName(const char* theGroup)
{
    // Without a manager no getter is called, so no ResourceManagerException can arise and no try
    // is needed. An unknown group changes nothing.
    SetGroupHandles(theGroup, nullptr);
}

// [SECTION] Lookups

DDImage* GetImageById(int32_t theId)
{
    const Entry* anEntry = FindEntry(theId);
    // The kind is tested before the cast, since mHandle has lost its type and a font or sound
    // handle must not be read as an image.
    return anEntry != nullptr && anEntry->mKind == RESOURCE_KIND_IMAGE
               ? *static_cast<DDImage**>(anEntry->mHandle)
               : nullptr;
}

Font* GetFontById(int32_t theId)
{
    const Entry* anEntry = FindEntry(theId);
    return anEntry != nullptr && anEntry->mKind == RESOURCE_KIND_FONT ? *static_cast<Font**>(anEntry->mHandle)
                                                                      : nullptr;
}

int32_t GetSoundById(int32_t theId)
{
    const Entry* anEntry = FindEntry(theId);
    return anEntry != nullptr && anEntry->mKind == RESOURCE_KIND_SOUND
               ? *static_cast<int32_t*>(anEntry->mHandle)
               : -1;
}

const char* GetStringIdById(int32_t theId)
{
    const Entry* anEntry = FindEntry(theId);
    return anEntry != nullptr ? anEntry->mStringId : "";
}

// This scans the whole table and compares with case, so it costs far more than a lookup by number.
// Callers must compare the result with RESOURCE_ID_MAX before using it as an id.
ResourceId GetIdByStringId(const char* theStringId)
{
    for (const Entry& anEntry : kEntries)
        if (std::strcmp(anEntry.mStringId, theStringId) == 0)
            return static_cast<ResourceId>(anEntry.mNumber);
    return RESOURCE_ID_MAX;
}

ResourceKind GetKindById(int32_t theId)
{
    const Entry* anEntry = FindEntry(theId);
    // No kind stands for "none", so a valid id is a precondition here, unlike in the lookups
    // above.
    VPW_ASSERT(anEntry != nullptr);
    return anEntry->mKind;
}

int32_t GetThemedResourceId(int32_t theId, int32_t theTheme)
{
    if (theTheme == 0 || theId < FIRST_SUMMER_ID || theId > LAST_SUMMER_ID ||
        theId == SOUND_SUMMER_DIALOG_BUTTON_ID)
        return theId;
    VPW_ASSERT(theTheme == 1 || theTheme == 2);
    std::string aName = kEntries[theId].mStringId;
    // The 6 is the length of SUMMER. For theme 2, IMAGE_SUMMER_GAME_BEE becomes
    // IMAGE_BONUS_GAME_BEE, which is then looked up by name.
    aName.replace(aName.find("SUMMER"), 6, theTheme == 1 ? "WINTER" : "BONUS");
    const ResourceId aThemed = GetIdByStringId(aName.c_str());
    if (aThemed != RESOURCE_ID_MAX)
        return aThemed;
    // A theme without a resource of its own shows the summer one.
    return theId;
}

} // namespace Rada
