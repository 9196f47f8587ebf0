/*
 * Maps asset type numbers to a creator and a caster in one map, so callers need no knowledge of
 * the classes.
 */
#include "core/cAssetFactory.h"

#include <map>

namespace Rada
{

namespace
{
struct Entry
{
    cAssetFactory::Creator Create = nullptr;
    cAssetFactory::Caster Cast = nullptr;
};

std::map<int32_t, Entry>& Registry()
{
    // Built on first use, so Register works even from another file's static initialization.
    // Registering a number twice keeps the later entry.
    static std::map<int32_t, Entry> registry;
    return registry;
}
} // namespace

void cAssetFactory::Register(int32_t theAssetId, Creator theCreator, Caster theCaster)
{
    Registry()[theAssetId] = Entry{theCreator, theCaster};
}

cAssetFactory::Creator cAssetFactory::FindCreator(int32_t theAssetId)
{
    auto found = Registry().find(theAssetId);
    return found != Registry().end() ? found->second.Create : nullptr;
}

cAssetFactory::Caster cAssetFactory::FindCaster(int32_t theAssetId)
{
    auto found = Registry().find(theAssetId);
    return found != Registry().end() ? found->second.Cast : nullptr;
}

} // namespace Rada
