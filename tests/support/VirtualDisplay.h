#pragma once

#include <cstdio>
#include <string>

#include "support/Sandbox.h"

namespace dusk {

// An X server of the test's own, which keeps its screen in a file. While it lives, DISPLAY names it and SDL draws
// through X.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const TempDir& folder);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    int number() const { return number_; }
    size_t ColourCount() const;

private:
    std::string screenFile_;
    FILE* server_ = nullptr;
    int processId_ = 0;
    int number_ = 0;
};

}  // namespace dusk
