/*
 * Collects the device's memory, texture limit and names into a request, and leaves sending it to
 * the caller.
 */
#include "game/backend/modules/DeviceInfoModule.h"

#include "platform/DeviceService.h"

namespace game {

PreparedRequest<DeviceInfoResponse> DeviceInfoModule::CreateRequest(int userId) {
    const platform::DeviceInfo device = platform::Services::Device().Info();
    Parameters parameters = Parameters::Anonymous()
                                .Add("max_texture", device.maxTextureSize)
                                .Add("ram", device.systemMemoryMb)
                                .Add("gpu", device.graphicsMemoryMb)
                                .Add("model_name", device.model)
                                .Add("device_name", device.name);
    // A 0 is left out altogether, so the backend gets no `user_id` instead of a false one; 42
    // would be sent as 42.
    if (userId != 0)
        parameters.Add("user_id", userId);
    return PreparedRequest<DeviceInfoResponse>(parameters.Method("device.info"));
}

} // namespace game
