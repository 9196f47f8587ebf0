/*
 * Finds an attribute's element by a checked downcast of its Owner link.
 */
#include "vpwXMLAttribute.h"

#include "vpwError.h"
#include "vpwXMLEntity.h"

vpwXMLEntity* vpwXMLAttribute::Element() const
{
    vpwXMLEntity* Entity = dynamic_cast<vpwXMLEntity*>(Owner);
    VPW_ASSERT(Entity);
    return Entity;
}
