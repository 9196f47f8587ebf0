// cResolver: one reference between saved objects, to be restored once a whole
// game state has been read back: the address of the pointer variable to fill,
// the expected asset type (0: any asset) and the saved UniqueId of the object
// it refers to. Offer it to the loaded objects with cAsset::Resolve.
#pragma once

#include "tListNode.h"

#include <cstdint>

namespace Rada
{

class cResolver : public tListNode
{
public:
    // thePointer: the variable (of the asset type's class) that receives the object.
    template <class T>
    cResolver(T** thePointer, int32_t theType, uint32_t theUniqueId)
        : mPtr(thePointer), Type(theType), UniqueId(theUniqueId)
    {
    }

    void* mPtr;
    int32_t Type;
    uint32_t UniqueId;
};

} // namespace Rada
