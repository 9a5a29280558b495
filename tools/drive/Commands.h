#pragma once

namespace dusk {

class Driver;

// The families of commands, one file each.
void DefineDataCommands(Driver& driver);
void DefineHostCommands(Driver& driver);
void DefinePlayCommands(Driver& driver);
void DefineShellCommands(Driver& driver);
void DefineUiCommands(Driver& driver);

// Runs until the player is loaded. SkipTutorial then also ends any tutorial.
void FinishStartUp(Driver& driver);
void SkipTutorial(Driver& driver);

}  // namespace dusk
