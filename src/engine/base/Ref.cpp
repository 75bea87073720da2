/*
 * Throws the std::logic_error, naming the pointer type, that following an empty Ref ends in.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error(fmt::format("followed an empty handle ({})", TypeName(pointerType)));
}

} // namespace engine
