#include "content/templates/Soldiers.h"

#include "content/templates/Definitions.h"
#include "data/catalogue/ItemManager.h"
#include "platform/scene/Template.h"

namespace dusk {

void RegisterSoldierTemplates() {
    for (const std::string& key : AuthoredSoldierKeys()) {
        Templates::Register(ItemManager::kSoldierFolder + key,
                            [key](Object& soldier) { FillSoldierInfo(soldier.Add<SoldierInfo>(), key); });
    }
}

}  // namespace dusk
