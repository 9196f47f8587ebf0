/*
 * Keeps a game's objects for a screen: sounds are looked up and played, objects become children of
 * the host's container, and widgets also go through a widget manager. Removal takes an object out
 * of the container first, then defers a widget's deletion but deletes anything else at once.
 * Overlay widgets without an owner are held in mEffects, which DeleteEffects empties.
 */
#include "objects/gPlayfieldHost.h"

#include "app/GameApp.h"
#include "app/Res.h"
#include "core/cContainer.h"
#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

#include <vector>

namespace Rada
{

gPlayfieldHost::gPlayfieldHost(GameApp* theApp, cContainer* theChildren)
    : mHostApp(theApp), mChildren(theChildren)
{
}

void gPlayfieldHost::PlaySound(const char* theSoundId)
{
    const ResourceId id = GetIdByStringId(theSoundId);
    if (id != RESOURCE_ID_MAX && GetKindById(id) == RESOURCE_KIND_SOUND)
        PlaySoundResource(id);
}

void gPlayfieldHost::PlaySoundResource(int32_t theResourceId)
{
    const int32_t sound = GetSoundById(static_cast<ResourceId>(theResourceId));
    if (sound >= 0)
        mHostApp->PlaySample(sound);
}

void gPlayfieldHost::RemovePlayfieldWidget(Widget* theWidget)
{
    if (theWidget->Manager != nullptr)
        theWidget->Manager->Remove(theWidget);
    mHostApp->SafeDeleteWidget(theWidget);
}

void gPlayfieldHost::AddPlayfieldObject(cAsset* theObject)
{
    mChildren->AddChildAsset(theObject);
    if (Widget* widget = dynamic_cast<Widget*>(theObject))
        AddPlayfieldWidget(widget);
}

// The host is told first, while theObject is still whole. A non-widget is gone on return, so
// callers must not use the pointer again.
void gPlayfieldHost::RemovePlayfieldObject(cAsset* theObject)
{
    ForgetPlayfieldObject(theObject);
    if (theObject->Container == mChildren)
        mChildren->RemoveChildAsset(theObject);
    if (Widget* widget = dynamic_cast<Widget*>(theObject))
        RemovePlayfieldWidget(widget);
    else
        delete theObject;
}

void gPlayfieldHost::AddOverlayWidget(Widget* theWidget)
{
    cAsset* asset = dynamic_cast<cAsset*>(theWidget);
    // An asset that already has a container or sits in a list stays there; only a free one enters
    // mEffects.
    if (asset != nullptr && asset->Container == nullptr && !asset->IsLinked())
        mEffects.AddTail(asset);
    PlaceOverlayWidget(theWidget);
}

void gPlayfieldHost::AddOverlayObject(cAsset* theObject)
{
    mChildren->AddChildAsset(theObject);
    if (Widget* widget = dynamic_cast<Widget*>(theObject))
        PlaceOverlayWidget(widget);
}

void gPlayfieldHost::RemoveObjectsOfKind(int32_t theKind)
{
    // Matches are gathered first, since removing a child during the walk would break the step to
    // the next one.
    std::vector<cAsset*> matching;
    for (cAsset* child = mChildren->Children.First(); child != nullptr;
         child = mChildren->Children.Next(child))
        if (child->AssetId == theKind)
            matching.push_back(child);
    for (cAsset* child : matching)
        RemovePlayfieldObject(child);
}

void gPlayfieldHost::DeleteEffects()
{
    while (cAsset* effect = mEffects.First())
    {
        Widget* widget = dynamic_cast<Widget*>(effect);
        if (widget == nullptr || widget->Manager == nullptr)
            mEffects.Remove(effect);
        else
        {
            // Nothing here unlinks the effect, so its deletion has to take it off mEffects, or
            // First would return it again.
            widget->Manager->Remove(widget);
            delete effect;
        }
    }
}

} // namespace Rada
