/*
 * Turns parsed markup into live objects by handing it to `SceneBuilder::Build`, at once or in a
 * later step. Copies of a template share one parsed document, which is what lets the deferred
 * calls carry a template along cheaply. Scenes are ordinary templates whose names are looked up
 * below "scenes/".
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneBuilder.h"
#include "engine/time/Delay.h"

namespace engine {

namespace {

Template SceneTemplate(std::string_view name) {
    return Template(fmt::format("scenes/{}", name));
}

} // namespace

Template::Template(std::string_view name) : markup(LoadMarkup(name)) {}

Template Template::FromText(std::string_view xml, std::string_view fileName) {
    Template result;
    result.markup = ParseMarkup(xml, fileName);
    return result;
}

const MarkupNode& Template::Markup() const {
    if (!markup)
        throw std::logic_error("instantiated an empty template");
    return *markup;
}

Object& Template::Instantiate(Object* parent) const {
    return SceneBuilder::Build(Markup(), parent);
}

Object& Template::Instantiate(const Vec3& position, const Quat& rotation, Object* parent) const {
    // Set in the callback because the creation and enable hooks run inside `Build`; moving the
    // object afterwards would show them the wrong place.
    return SceneBuilder::Build(Markup(), parent, [&](Object& top) {
        top.SetPosition(position);
        top.SetRotation(rotation);
    });
}

void Template::InstantiateAsync(Object& parent, Callback<Object&> done) const {
    // The captured copy keeps the markup alive, even if this template is gone by the next step.
    CallNextStep({&parent, [source = *this, &parent, done] {
                      if (done)
                          done(source.Instantiate(&parent));
                  }});
}

void Template::Preload() const {
    // Nothing is created below an inactive object, but every component is bound, and binding reads the assets.
    Object& holder = Object::Create("preload");
    holder.SetActive(false);
    Instantiate(&holder);
    holder.Destroy();
}

bool ParseValue(std::string_view text, Template& value) {
    // Empty text is a valid value, the empty template, which throws only when instantiated. A name
    // that cannot be loaded throws here instead of returning false.
    value = text.empty() ? Template() : Template(text);
    return true;
}

Object& LoadScene(std::string_view name) {
    return SceneTemplate(name).Instantiate();
}

void LoadSceneAsync(std::string_view name, Callback<float> onProgress, Action onLoaded) {
    // The name is copied, since the caller's view may dangle by the next step. Loading and
    // instantiating then take a step each.
    CallNextStep(Action::Unowned([name = std::string(name), onProgress, onLoaded] {
        const Template scene = SceneTemplate(name);
        onProgress(0.5f);
        CallNextStep(Action::Unowned([=] {
            scene.Instantiate();
            onProgress(1);
            // By then the scene's components have started.
            CallAfter(0, onLoaded, Timeline::Real);
        }));
    }));
}

} // namespace engine
