/*
 * Closes the held descriptor at most once, leaving -1 behind.
 */
#include "engine/storage/Descriptor.h"

#include <unistd.h>

namespace engine {

void Descriptor::Close() noexcept {
    if (number >= 0)
        close(std::exchange(number, -1));
}

} // namespace engine
