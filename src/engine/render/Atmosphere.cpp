/*
 * Keeps the atmosphere and the world bend in force, and fills an atmosphere from markup. A Sky
 * reads its own copy when bound and assigns it as a whole when enabled, so the Sky enabled last
 * wins and later changes to the current one do not reach it.
 */
#include "engine/render/Atmosphere.h"

#include "engine/base/Global.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

Global<Atmosphere> currentAtmosphere;
Global<WorldBend> currentBend;

/// Puts an atmosphere in force when it is enabled.
class Sky : public Component {
    void Bind(Binder& scene) override { atmosphere.Read(scene); }
    // Nothing is put back when the Sky is disabled.
    void OnEnable() override { Atmosphere::Current() = atmosphere; }

    Atmosphere atmosphere;
};

REGISTER_COMPONENT(Sky);

} // namespace

Atmosphere& Atmosphere::Current() {
    return *currentAtmosphere;
}

void Atmosphere::Read(Binder& scene) {
    scene.Value("sunDirection", sunDirection);
    scene.Value("sunColor", sunColor);
    scene.Value("skyFill", skyFill);
    scene.Value("groundFill", groundFill);
    scene.Value("skyTop", skyTop);
    scene.Value("skyHorizon", skyHorizon);
    // Naming a fog colour is what turns the fog on; `fogStart` or `fogEnd` alone does not.
    fog.enabled |= scene.Value("fogColor", fog.color);
    scene.Value("fogStart", fog.start);
    scene.Value("fogEnd", fog.end);
    scene.Value("skyline", skyline);
}

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t) {
    // The copy supplies whatever is not blended below, the skyline and `fog.enabled`: from `from`
    // at 0.49, from `to` at 0.5.
    Atmosphere mixed = t < 0.5f ? from : to;
    mixed.sunDirection = Lerp(from.sunDirection, to.sunDirection, t);
    for (const auto color : {&Atmosphere::sunColor, &Atmosphere::skyFill, &Atmosphere::groundFill, &Atmosphere::skyTop,
                             &Atmosphere::skyHorizon})
        mixed.*color = Lerp(from.*color, to.*color, t);
    mixed.fog.color = Lerp(from.fog.color, to.fog.color, t);
    mixed.fog.start = Lerp(from.fog.start, to.fog.start, t);
    mixed.fog.end = Lerp(from.fog.end, to.fog.end, t);
    return mixed;
}

WorldBend& WorldBend::Current() {
    return *currentBend;
}

} // namespace engine
