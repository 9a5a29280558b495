#pragma once

namespace dusk {

class Object;
class ShowEndPlayUI;

// Hidden, with its ShowEndPlayUI.
Object& AddResultScreen(Object& canvas);
// The same on the object of a component that is there already.
Object& FillResultScreen(ShowEndPlayUI& result);

}  // namespace dusk
