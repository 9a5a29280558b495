#pragma once

namespace dusk {

// "Prefabs/Soldiers/<key>" for each squad member.
void RegisterSoldierTemplates();

}  // namespace dusk
