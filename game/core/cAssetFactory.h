// cAssetFactory: the registry of asset classes by type number. Each class that
// can be re-created from a saved element, or that saved references point to,
// registers here (RegisterGameClasses registers every line of AssetTypes.def
// that says so); CreateAsset and Resolve look their type numbers up, so new
// classes never need changes in the asset code.
#pragma once

#include <cstdint>

class vpwXMLEntity;

namespace Rada
{

class GameApp;
class gGame;
class cAsset;

class cAssetFactory
{
public:
    // Builds an empty object of the class, to be filled by its Load.
    using Creator = cAsset* (*)(GameApp* theApp, gGame* theGame);
    // The asset as a pointer to the class (null when it is not one), as void*.
    using Caster = void* (*)(cAsset* theAsset);

    // theCreator may be null for classes that saved references point to but
    // that are never re-created by the factory.
    static void Register(int32_t theAssetId, Creator theCreator, Caster theCaster);
    static Creator FindCreator(int32_t theAssetId);
    static Caster FindCaster(int32_t theAssetId);

    template <class T> static void* CastTo(cAsset* theAsset) { return dynamic_cast<T*>(theAsset); }
};

} // namespace Rada
