#pragma once

#include <cstddef>
#include <functional>

namespace dusk {

// Calls `work` once for each index below `count`, on a few threads at once, and returns when all are done. The first
// exception that a call throws is thrown again here. The calls must not touch what another call writes, nor call this
// themselves; and only one thread at a time may call it.
void ForEachAtOnce(size_t count, const std::function<void(size_t)>& work);

}  // namespace dusk
