/*
 * Holds the working state for turning one markup document into objects. Objects with ids,
 * components still to be bound, named operations and event handlers are collected in separate
 * containers, while two sets note which attributes and records were understood. Nearly all of it
 * refers to markup and objects by raw pointer or view, so these have to stay in place while the
 * builder is in use.
 */
#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Markup.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {

/// Makes the objects of one document and answers its components' questions while they bind.
class SceneBuilder {
public:
    /// `place` sees the top object after binding and before any hook.
    static Object& Build(const MarkupNode& document, Object* parent, const std::function<void(Object&)>& place = {});

    /// Marks the attribute as understood.
    const std::string* Read(const MarkupNode& node, std::string_view attribute);
    /// What the markup means by a field's name, seen from an element of `from`.
    std::vector<Object*> Find(std::string_view field, const MarkupNode& node, Object& from);
    void AddOperation(Object& object, std::string_view name, Action action);
    void AddHandlers(const MarkupNode& node, Object& object, std::string_view names, Event<>& event);
    void MarkRecordRead(const MarkupNode& record) { readRecords.insert(&record); }

private:
    struct Named {
        Object* object;
        const MarkupNode* node;
    };
    struct Unbound {
        Component* component;
        const MarkupNode* node;
    };
    // The name is a string of its own, unlike the views in `Handlers` and `ids`, so the text given
    // to `AddOperation` need not outlive the call.
    struct Operation {
        Object* object;
        std::string name;
        Action action;
    };
    struct Handlers {
        const MarkupNode* node;
        Object* object;
        std::string_view names;
        Event<>* event;
    };

    void Populate(Object& object, const MarkupNode& node);
    void ReadObjectAttributes(Object& object, const MarkupNode& node);
    void AddComponent(Object& object, std::string_view name, const MarkupNode& node);
    void BindAll();
    void CheckAllRead(const MarkupNode& node) const;
    template <class T>
    bool ReadValue(const MarkupNode& node, std::string_view attribute, T& value);

    std::vector<Object*> FindBelow(const Object& top, std::string_view id, const MarkupNode* inFileOf) const;
    std::vector<Object*> FindNearby(std::string_view id, const MarkupNode& node, const Object& from,
                                    bool anywhere) const;
    std::vector<Object*> FollowPath(std::string_view path, const MarkupNode& node, Object& from) const;
    Action FindOperation(std::string_view name, const MarkupNode& node, Object& from) const;

    // The keys are views, so their text must outlive the map. One id may stand for several
    // objects, each kept with its node.
    std::unordered_map<std::string_view, std::vector<Named>> ids;
    std::vector<Unbound> components;
    std::vector<Operation> operations;
    std::vector<Handlers> handlers;
    // Compared by address, not by text: the same attribute on two nodes makes two entries, and a
    // copy of the string would not be found.
    std::unordered_set<const std::string*> readAttributes;
    std::unordered_set<const MarkupNode*> readRecords;
};

} // namespace engine
