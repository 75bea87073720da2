#include "app/Application.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataFolder.h"
#include "game/core/common/LaunchSettings.h"
#include "platform/local/Install.h"

namespace app {

Application::Application(const Options& options) {
    engine::DataFolder::Open(options.dataDir);
    engine::log::SetFile(engine::DataFolder::Path("sorrik.log"));
    platform::local::Install();
    engine::Random::Seed(options.seed);
    if (options.sound)
        engine::OpenAudioDevice();

    game::LaunchSettings::developer = options.developer;
    game::LaunchSettings::endpoint = options.endpoint;
    engine::LoadScene(options.scene);
}

Application::~Application() {
    world.Quit();
}

} // namespace app
