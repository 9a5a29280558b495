/*
 * Starts the window host with the content registration and the first scene.
 */
#include "content/Content.h"
#include "platform/host/WindowHost.h"

int main(int argc, char** argv) { return dusk::RunInWindow(argc, argv, dusk::RegisterContent, dusk::kFirstScene); }
