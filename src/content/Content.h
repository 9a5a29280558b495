#pragma once

namespace dusk {

inline constexpr const char* kFirstScene = "_LoadingScene";

// Makes every template and scene known. Nothing is built until it is asked for.
void RegisterContent();

}  // namespace dusk
