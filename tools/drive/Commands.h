#pragma once

namespace dusk {

class Driver;

// The families of commands, one file each.
void DefineHostCommands(Driver& driver);
void DefineUiCommands(Driver& driver);

}  // namespace dusk
