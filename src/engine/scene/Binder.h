#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Values.h"

namespace engine {

class SceneBuilder;
struct MarkupNode;

/// A component's view of its markup, during `Component::Bind`. docs/markup.md has the rules for ids.
class Binder {
public:
    /// Reads an attribute; without it the value stays as it is. Returns whether it was there.
    template <class T>
    bool Value(std::string_view attribute, T& value) {
        return Parse(attribute, [&](std::string_view text) { return ParseValue(text, value); });
    }
    template <class T>
    void RequiredValue(std::string_view attribute, T& value) {
        if (!Value(attribute, value))
            Fail(fmt::format("the attribute \"{}\" is missing", attribute));
    }

    /// Binds the object with this id, or its component `T`. An attribute of the same name may give another id or a
    /// path.
    template <class T>
    void Field(std::string_view id, Ref<T>& field) {
        field = From<T>(*Resolve(id, true), id);
    }
    template <class T>
    void OptionalField(std::string_view id, Ref<T>& field) {
        if (Object* object = Resolve(id, false))
            field = From<T>(*object, id);
    }
    /// Binds every object with this id, in document order, or those that an attribute of the same name lists.
    template <class T>
    void Field(std::string_view id, std::vector<Ref<T>>& list) {
        OptionalField(id, list);
        if (list.empty())
            Fail(fmt::format("nothing has the id \"{}\"", id));
    }
    template <class T>
    void OptionalField(std::string_view id, std::vector<Ref<T>>& list) {
        for (Object* object : ResolveAll(id))
            list.push_back(From<T>(*object, id));
    }
    /// Binds another component of the same object.
    template <class T>
    void Sibling(Ref<T>& field) {
        field = From<T>(owner.GetObject(), owner.GetObject().Name());
    }

    /// Offers an operation to the markup's handlers, as in `onClick="Resume"`.
    void Operation(std::string_view name, Action action);
    /// Adds to the event the operations that this attribute lists.
    void Handlers(std::string_view attribute, Event<>& event);

    /// Calls `read` for each child element of this name, as in `<Reminders><entry hours="3"/></Reminders>`.
    /// Such elements are plain data; their names start in lower case.
    void Records(std::string_view element, const std::function<void(Binder&)>& read);

    /// Ends the load with an error that names the file and the line.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class SceneBuilder;
    Binder(SceneBuilder& builder, const MarkupNode& node, Component& owner)
        : builder(builder), node(node), owner(owner) {}

    template <class T>
    Ref<T> From(Object& object, std::string_view id) const {
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            Ref<T> component = object.Get<T>();
            if (!component)
                Fail(fmt::format("\"{}\" has no {}", id, TypeName(typeid(T))));
            return component;
        }
    }
    bool Parse(std::string_view attribute, const std::function<bool(std::string_view)>& parse);
    Object* Resolve(std::string_view id, bool required);
    std::vector<Object*> ResolveAll(std::string_view id);

    SceneBuilder& builder;
    const MarkupNode& node;
    Component& owner;
};

bool RegisterComponent(std::string_view name, std::unique_ptr<Component> (*make)());

template <class T>
bool RegisterComponent(std::string_view name) {
    return RegisterComponent(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

} // namespace engine

/// Makes a component class available to markup under its own name. Goes in the class's .cpp file.
#define REGISTER_COMPONENT(Class) static const bool Class##Registered = ::engine::RegisterComponent<Class>(#Class)
