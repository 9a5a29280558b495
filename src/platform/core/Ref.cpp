/*
 * Raises the error for following an unset or expired Ref, naming the pointer type readably.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace dusk {

void ThrowMissingReference(const std::type_info& pointerType) {
    // The demangler allocates with malloc, so the name is released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(
        fmt::format("a {} was used, but is unset or destroyed", name ? name.get() : pointerType.name()));
}

}  // namespace dusk
