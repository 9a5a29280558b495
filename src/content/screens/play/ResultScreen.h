#pragma once

namespace dusk {

class Object;

// Hidden, with its ShowEndPlayUI.
Object& AddResultScreen(Object& canvas);

}  // namespace dusk
