#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "platform/ui/Widget.h"
#include "uikit/KitComponent.h"

namespace dusk {

// What the two scroll lists share. It sits on a scroll view whose child "Viewport" holds the child "Content".
template <class Item>
class ItemList : public KitComponent {
public:
    TemplatePtr itemPrefab;
    std::vector<Ref<Item>> items;
    // Known after Init.
    Ref<Object> content;
    Ref<Widget> contentRect;

protected:
    static constexpr float kSpareLength = 10;  // canvas units of content beyond the items

    // Empties the list, and gives the items that the content was built with.
    std::vector<Item*> FindContent(float width) {
        items.clear();
        content = object().Child("Viewport/Content");
        contentRect = content->Require<Widget>();
        contentRect->size.x = width;

        std::vector<Item*> authored;
        for (const Object* child : content->children()) {
            if (!child->Get<Item>()) break;
            authored.push_back(child->Get<Item>());
        }
        return authored;
    }

    Item& MakeItem() const { return itemPrefab->Instantiate(&*content).template Require<Item>(); }
    bool HasIndex(int index) const { return index >= 0 && index < std::ssize(items); }

    void DestroyItems() {
        for (const Item* item : items) {
            if (!item) continue;
            item->object().SetActive(false);  // it lasts until the frame ends, and must take no room meanwhile
            item->object().Destroy();
        }
        items.clear();
    }
};

}  // namespace dusk
