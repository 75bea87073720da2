#pragma once

#include "engine/events/Callback.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string_view>

namespace engine {

struct MarkupNode;

/// Markup to make objects from. In markup: its name below assets/, without ".xml". Errors throw `AssetError`,
/// and leave nothing half-built behind.
class Template {
public:
    Template() = default;
    explicit Template(std::string_view name);
    static Template FromText(std::string_view xml, std::string_view fileName = "text");

    explicit operator bool() const { return markup != nullptr; }
    bool operator==(const Template&) const = default;

    /// The creation and enable hooks run inside the call. The template's transform is relative to `parent`.
    Object& Instantiate(Object* parent = nullptr) const;
    /// At this place in the world.
    Object& Instantiate(const Vec3& position, const Quat& rotation = NO_ROTATION, Object* parent = nullptr) const;
    /// In the next step, unless `done` has lost its owner or `parent` was destroyed by then.
    void InstantiateAsync(Object& parent, Callback<Object&> done) const;
    /// Loads the models, pictures and sounds that an instance reads, so that the first real one costs no more than
    /// the others. No hook runs, and nothing is left after the step.
    void Preload() const;

private:
    const MarkupNode& Markup() const;

    std::shared_ptr<const MarkupNode> markup;
};

bool ParseValue(std::string_view text, Template& value);

/// Adds "scenes/<name>.xml" to the world. The object returned holds the scene; scenes are never unloaded.
Object& LoadScene(std::string_view name);
/// The same over the next few steps; `onProgress` gets 0..1.
void LoadSceneAsync(std::string_view name, Callback<float> onProgress, Action onLoaded);

} // namespace engine
