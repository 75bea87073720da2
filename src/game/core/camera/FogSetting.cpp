#include "engine/render/Atmosphere.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"

namespace game {

/// Gives the coastal cities a clear day's haze and the inland ones dust.
class FogSetting : public Component {
    struct FogValue {
        float startValue = 0;
        float endValue = 0;
        /// Laid over the horizon's colour by its alpha, so that one fog suits several skies.
        Color color;
    };

    static void Read(Binder& scene, std::string_view element, FogValue& fog) {
        scene.Records(element, [&](Binder& record) {
            record.RequiredValue("startValue", fog.startValue);
            record.RequiredValue("endValue", fog.endValue);
            record.RequiredValue("color", fog.color);
        });
    }

    void Bind(Binder& scene) override {
        Read(scene, "dayFog", DayFogSetting);
        Read(scene, "dustFog", DustFogSetting);
    }
    void OnEnable() override { EventConstants::THEME_CHANGED.AddListener({this, &FogSetting::SetEnvironmentTheme}); }
    void OnDisable() override {
        EventConstants::THEME_CHANGED.RemoveListener({this, &FogSetting::SetEnvironmentTheme});
    }

    /// After the sky has been given its colours.
    int UpdateOrder() const override { return 1; }

    void OnLateUpdate() override {
        // The city screen changes the city without a word on the bus.
        if (const auto hub = GameController::GetInstance(); hub && hub->currentRoadTheme != lastSeenTheme) {
            lastSeenTheme = hub->currentRoadTheme;
            SetEnvironmentTheme(hub->currentRoadTheme);
        }
        engine::Atmosphere& air = engine::Atmosphere::Current();
        if (inForce)
            air.fog = {true, engine::Lerp(air.skyHorizon, inForce->color.WithAlpha(1), inForce->color.a),
                       inForce->startValue, inForce->endValue};
    }

    void SetEnvironmentTheme(GameplayRoadTheme city) {
        switch (city) {
            case GameplayRoadTheme::Jeddah:
            case GameplayRoadTheme::Dammam: EnableFog(DayFogSetting); break;
            case GameplayRoadTheme::Al_Kharj:
            case GameplayRoadTheme::Tabuk:
            case GameplayRoadTheme::Riyadh: EnableFog(DustFogSetting); break;
        }
    }

    void EnableFog(const FogValue& value) { inForce = value; }

    FogValue DayFogSetting, DustFogSetting;
    std::optional<FogValue> inForce;
    std::optional<GameplayRoadTheme> lastSeenTheme;
};

REGISTER_COMPONENT(FogSetting);

} // namespace game
