#include "engine/assets/Assets.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Json.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/road/RoadController.h"

namespace game {

namespace {

constexpr float BLEND_DISTANCE = 50;

engine::Atmosphere ReadLook(const std::string& file, const engine::Json& looks, GameplayRoadTheme city) {
    const std::string name = engine::ToLower(engine::EnumName(city));
    const engine::Json& look = looks[name];
    const auto color = [&](std::string_view field) {
        Color value;
        if (!engine::ParseValue(look[field].AsText().value_or(""), value))
            throw engine::AssetError(file, fmt::format("{} needs a colour \"{}\"", name, field));
        return value;
    };
    const auto sun = engine::FromJson<std::vector<float>>(look["sunDirection"]);
    if (!sun || sun->size() != 3)
        throw engine::AssetError(file, fmt::format("{} needs three numbers as \"sunDirection\"", name));

    return {
        .sunDirection = {sun->at(0), sun->at(1), sun->at(2)},
        .sunColor = color("sunColour"),
        .skyFill = color("skyFill"),
        .groundFill = color("groundFill"),
        .skyTop = color("skyTop"),
        .skyHorizon = color("skyHorizon"),
        .fog = {},
        .skyline = engine::LoadModel(fmt::format("cities/{}/skyline", name)),
    };
}

} // namespace

/// Gives each city its own sky, skyline and light; the fog, which is `FogSetting`'s, follows the horizon. The road
/// changes city far ahead of the runner, so one look blends into the next over the last stretch before the border.
class CityAtmosphere : public Component {
    void Bind(Binder& scene) override {
        using enum GameplayRoadTheme;
        std::string file;
        scene.RequiredValue("looks", file);
        const engine::Json source = engine::LoadJsonAsset(file);
        for (const GameplayRoadTheme city : {Jeddah, Dammam, Al_Kharj, Tabuk, Riyadh})
            looks[city] = ReadLook(file, source, city);
    }

    void OnCreate() override { EventConstants::THEME_CHANGED.AddListener({this, &CityAtmosphere::OnThemeChanged}); }

    void OnUpdate() override {
        const auto runner = GameController::Runner();
        const float toGo = runner ? std::clamp((borderZ - runner->Position().z) / BLEND_DISTANCE, 0.0f, 1.0f) : 0;
        engine::Atmosphere look = engine::Lerp(looks.at(from), looks.at(to), 1 - toGo);
        look.fog = engine::Atmosphere::Current().fog;
        engine::Atmosphere::Current() = std::move(look);
    }

    void OnThemeChanged(GameplayRoadTheme city) {
        // A city without a look of its own keeps the one in force, as the fog does.
        if (!looks.contains(city))
            return;
        // A road that is being built anew has no cell yet, and so no border.
        const auto last = RoadController::GetInstance()->lastCreatedCell();
        from = last ? to : city;
        to = city;
        borderZ = last ? RoadCell::GetRelativeMeshPosition(*last).z : 0;
    }

    std::map<GameplayRoadTheme, engine::Atmosphere> looks;
    GameplayRoadTheme from = GameplayRoadTheme::Jeddah;
    GameplayRoadTheme to = GameplayRoadTheme::Jeddah;
    float borderZ = 0;
};

REGISTER_COMPONENT(CityAtmosphere);

} // namespace game
