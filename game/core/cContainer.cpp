/*
 * Keeps children in one ordered list and passes destruction, saving, loading and resolving on to
 * them in that order. Each child points back through Container, which is set and cleared together
 * with the list. Nested containers are reached through the virtual calls on their entries.
 */
#include "core/cContainer.h"

#include "core/cArchive.h"
#include "vpwError.h"
#include "vpwXMLEntity.h"
#include "widgets/Widget.h"
#include "widgets/WidgetManager.h"

namespace Rada
{

cContainer::~cContainer()
{
    // The children's destructors signal this container; it must not be told
    // about them once it is gone, so they are deleted while it still stands.
    Children.DeleteAll();
}

void cContainer::AddChildAsset(cAsset* theAsset)
{
    Children.AddTail(theAsset);
    theAsset->Container = this;
}

void cContainer::RemoveChildAsset(cAsset* theAsset)
{
    Children.Remove(theAsset);
    theAsset->Container = nullptr;
}

void cContainer::DetachWidgets()
{
    // Only the link to the widget manager is cut; the children stay in the list and stay owned by
    // this container.
    GameApp* theApp = App;
    VPW_ASSERT(theApp);
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (Widget* widget = dynamic_cast<Widget*>(child); widget != nullptr && widget->Manager != nullptr)
            widget->Manager->Remove(widget);
}

void cContainer::Serialize(cArchive& theArchive)
{
    cAsset::Serialize(theArchive);
    vpwXMLEntity* children = theArchive.Child("Children");
    if (theArchive.Writing())
    {
        for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
            child->SaveAs(children);
        return;
    }
    if (children == nullptr)
        return;
    // Loaded children are appended behind those already in the list. Nodes that are not elements,
    // and elements for which LoadChild returns null, are passed over.
    for (vpwXMLEntity* saved = children->FirstChild(); saved != nullptr; saved = children->NextChild(saved))
        if (saved->IsElement())
            if (cAsset* child = LoadChild(saved))
                AddChildAsset(child);
}

bool cContainer::Resolve(cResolver* theResolver)
{
    if (cAsset::Resolve(theResolver))
        return true;
    // The search ends at the first object that accepts the reference.
    for (cAsset* child = Children.First(); child != nullptr; child = Children.Next(child))
        if (child->Resolve(theResolver))
            return true;
    return false;
}

} // namespace Rada
