/*
 * Builds live objects from a prepared markup tree, in phases that must keep their order. Populate
 * creates all objects and components and notes their ids; BindAll then lets each component read
 * its attributes and find other objects, and connects event handlers last. CheckAllRead rejects
 * markup that nothing asked for, and only after that is the tree activated. The builder's lists
 * refer to nodes and text of the document by address, so the document must stay unchanged until
 * Build returns.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

using Maker = std::unique_ptr<Component> (*)();

std::map<std::string, Maker, std::less<>>& Makers() {
    static std::map<std::string, Maker, std::less<>> makers;
    return makers;
}

bool IsObjectElement(const MarkupNode& node) {
    return node.element == "Object" || node.element == "Scene" || FindElementKind(node.element);
}

// A lower-case element that is not a registered component is data for a component around it. The
// name must not be empty.
bool IsRecord(const MarkupNode& node) {
    return node.element.front() >= 'a' && node.element.front() <= 'z' && !Makers().contains(node.element);
}

// The top element of an included file counts as part of both files, so the including file can find
// it by id.
bool ShareFile(const MarkupNode& named, const MarkupNode& asking) {
    return named.scope == asking.scope || named.outerScope == asking.scope;
}

// The attribute must be present on the node, as its text is dereferenced for the message.
[[noreturn]] void FailValue(const MarkupNode& node, std::string_view attribute, std::string_view reason) {
    throw AssetError(node.origin, fmt::format("{}=\"{}\": {}", attribute, *node.Find(attribute), reason));
}

} // namespace

// On a duplicate name the first maker stays in use, and the result is true all the same.
bool RegisterComponent(std::string_view name, Maker make) {
    if (!Makers().emplace(name, make).second)
        ReportError(name, "two components have this name");
    return true;
}

Object& SceneBuilder::Build(const MarkupNode& document, Object* parent, const std::function<void(Object&)>& place) {
    if (!IsObjectElement(document))
        throw AssetError(document.origin, fmt::format("<{}> does not make an object", document.element));

    Object& top = Object::Create({}, parent);
    // Create copied the parent's activity, so it is cleared before any child can inherit it. With
    // underConstruction set, no activity refresh can switch this subtree on until building is
    // over.
    top.underConstruction = true;
    top.activeInTree = false;
    SceneBuilder builder;
    try {
        builder.Populate(top, document);
        builder.BindAll();
        builder.CheckAllRead(document);
    } catch (...) {
        // A half-built tree is removed at once, before any of its components has been created or
        // enabled by this function.
        World::Current().DestroyNow(top);
        throw;
    }
    // The caller can position the object here, before any creation or enable hook sees it.
    if (place)
        place(top);

    top.underConstruction = false;
    top.RefreshActivity();
    // RefreshActivity creates components only on active objects. This loop also reaches those that
    // ask for creation at load but sit on inactive ones.
    for (const Unbound& entry : builder.components)
        if (entry.component->IsCreatedAtLoad())
            entry.component->Create();
    return top;
}

void SceneBuilder::Populate(Object& object, const MarkupNode& node) {
    ReadObjectAttributes(object, node);
    if (const ElementKind* kind = FindElementKind(node.element))
        for (const std::string& name : kind->components)
            AddComponent(object, name, node);
    // Components named here or by the element kind share the object's own node, so they all read
    // from the same attributes.
    if (const std::string* names = Read(node, "component"))
        for (const std::string_view name : Words(*names))
            AddComponent(object, name, node);

    for (const MarkupNode& child : node.children) {
        // Records directly under an object are passed over here. A component has to claim them
        // while binding, or CheckAllRead reports them.
        if (IsObjectElement(child)) {
            Populate(Object::Create({}, &object), child);
        } else if (!IsRecord(child)) {
            AddComponent(object, child.element, child);
            ReadValue(child, "enabled", object.components.back()->enabled);
            for (const MarkupNode& inner : child.children)
                if (!IsRecord(inner))
                    throw AssetError(inner.origin, fmt::format("<{}> can hold only data", child.element));
        }
    }
}

void SceneBuilder::ReadObjectAttributes(Object& object, const MarkupNode& node) {
    if (const std::string* names = Read(node, "id")) {
        for (const std::string_view id : Words(*names)) {
            auto& named = ids[id];
            // An object may be given the same id twice, for example by a file and by its use. All
            // ids of an object are added in one go, so comparing with the last entry is enough.
            // Entries end up in document order.
            if (named.empty() || named.back().object != &object)
                named.push_back({&object, &node});
            if (object.name.empty())
                object.name = id;
        }
    }
    // The parent's layer is the default, so it has to be set before the object's own is read. The
    // fields are written directly, which is possible because no component has been added yet and
    // no matrix has been computed.
    object.layer = object.parent->layer;
    ReadValue(node, "name", object.name);
    ReadValue(node, "tag", object.tag);
    ReadValue(node, "layer", object.layer);
    ReadValue(node, "active", object.activeSelf);
    ReadValue(node, "position", object.localPosition);
    ReadValue(node, "scale", object.localScale);
    if (Vec3 angles; ReadValue(node, "rotation", angles))
        object.localRotation = FromEuler(angles);
}

void SceneBuilder::AddComponent(Object& object, std::string_view name, const MarkupNode& node) {
    const auto maker = Makers().find(name);
    if (maker == Makers().end())
        throw AssetError(node.origin, fmt::format("there is no component or element \"{}\"", name));
    // Adopt runs no hooks, so the component stays dormant until it has been bound.
    components.push_back({&object.Adopt(maker->second()), &node});
}

void SceneBuilder::BindAll() {
    for (const auto& [component, node] : components) {
        Binder binder(*this, *node, *component);
        try {
            // An AssetError already says where it happened and passes through. Other exceptions
            // gain the origin and the component's type through Fail.
            component->Bind(binder);
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& error) {
            binder.Fail(error.what());
        }
    }
    // Operations are offered during Bind, so handlers can be matched only after every component
    // has been bound. This way a handler may name an operation of a component further down the
    // document.
    for (const Handlers& entry : handlers)
        for (const std::string_view name : Words(entry.names))
            entry.event->Add(FindOperation(name, *entry.node, *entry.object));
}

void SceneBuilder::CheckAllRead(const MarkupNode& node) const {
    if (IsRecord(node) && !readRecords.contains(&node))
        throw AssetError(node.origin, fmt::format("nothing reads <{}>", node.element));
    // Attributes are recognised by the address of their text, as stored by Read. Those from styles
    // are exempt because a style may serve elements that do not use all of it.
    for (const MarkupNode::Attribute& attribute : node.attributes)
        if (!attribute.inherited && !readAttributes.contains(&attribute.value))
            FailValue(node, attribute.name, "nothing reads this attribute");
    for (const MarkupNode& child : node.children)
        CheckAllRead(child);
}

const std::string* SceneBuilder::Read(const MarkupNode& node, std::string_view attribute) {
    const std::string* text = node.Find(attribute);
    if (text)
        readAttributes.insert(text);
    return text;
}

// A missing attribute leaves the value as it was and returns false, so callers set defaults
// beforehand. Text that does not parse throws.
template <class T>
bool SceneBuilder::ReadValue(const MarkupNode& node, std::string_view attribute, T& value) {
    const std::string* text = Read(node, attribute);
    if (text && !ParseValue(*text, value))
        FailValue(node, attribute, "not a valid value");
    return text != nullptr;
}

std::vector<Object*> SceneBuilder::Find(std::string_view field, const MarkupNode& node, Object& from) {
    const std::string* paths = Read(node, field);
    // Without the attribute, the field's own name serves as the id: a field "label" finds a nearby
    // object with the id "label". Finding nothing is then no error here, whereas each path written
    // out must lead somewhere.
    if (!paths)
        return field.find('/') == field.npos ? FindNearby(field, node, from, false) : FollowPath(field, node, from);

    std::vector<Object*> all;
    for (const std::string_view path : Words(*paths)) {
        const std::vector<Object*> found = FollowPath(path, node, from);
        if (found.empty())
            FailValue(node, field, fmt::format("nothing has the id \"{}\"", path));
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

// The top object itself can match. A null node means ids from any file are accepted.
std::vector<Object*> SceneBuilder::FindBelow(const Object& top, std::string_view id, const MarkupNode* inFileOf) const {
    std::vector<Object*> found;
    if (const auto named = ids.find(id); named != ids.end())
        for (const Named& entry : named->second)
            if ((!inFileOf || ShareFile(*entry.node, *inFileOf)) && entry.object->IsInside(top))
                found.push_back(entry.object);
    return found;
}

std::vector<Object*> SceneBuilder::FindNearby(std::string_view id, const MarkupNode& node, const Object& from,
                                              bool anywhere) const {
    // Searches from near to far: the object's own subtree within the file, the same subtree in any
    // file, then each ancestor's subtree within the file. Only if "anywhere" is set are the
    // ancestors tried again without regard to files. The first stage with a match ends the search.
    std::vector<Object*> found = FindBelow(from, id, &node);
    if (found.empty())
        found = FindBelow(from, id, nullptr);
    for (const Object* top = from.parent; top && found.empty(); top = top->parent)
        found = FindBelow(*top, id, &node);
    for (const Object* top = from.parent; top && found.empty() && anywhere; top = top->parent)
        found = FindBelow(*top, id, nullptr);
    return found;
}

std::vector<Object*> SceneBuilder::FollowPath(std::string_view path, const MarkupNode& node, Object& from) const {
    std::vector<Object*> found{&from};
    bool first = true;
    // Only the first step may look around and upwards; later ones search below the first match so
    // far, at any depth. Thus "../title" finds a title under the parent, and "./title" only one
    // under the object itself. The last step returns all its matches.
    for (const std::string& step : Split(path, '/')) {
        if (found.empty())
            break;
        Object& at = *found.front();
        if (step == "..")
            found = at.Parent() ? std::vector{at.parent} : std::vector<Object*>();
        else if (step != ".")
            found = first ? FindNearby(step, node, at, true) : FindBelow(at, step, nullptr);
        first = false;
    }
    return found;
}

void SceneBuilder::AddOperation(Object& object, std::string_view name, Action action) {
    operations.push_back({&object, std::string(name), std::move(action)});
}

void SceneBuilder::AddHandlers(const MarkupNode& node, Object& object, std::string_view names, Event<>& event) {
    handlers.push_back({&node, &object, names, &event});
}

Action SceneBuilder::FindOperation(std::string_view text, const MarkupNode& node, Object& from) const {
    // The last dot separates object and operation, so "../door.Open" splits into "../door" and
    // "Open" in spite of the dots in the path.
    const std::size_t dot = text.rfind('.');
    const bool addressed = dot != text.npos;
    const std::string_view name = addressed ? text.substr(dot + 1) : text;
    const std::vector<Object*> targets = addressed ? FollowPath(text.substr(0, dot), node, from) : std::vector{&from};
    if (targets.empty())
        throw AssetError(node.origin, fmt::format("\"{}\" names no object", text));

    Object* const target = targets.front();
    // A bare name goes to the nearest object upwards that offers it, while an addressed one is
    // looked up on its target only.
    for (const Object* object = target; object; object = addressed ? nullptr : object->parent)
        for (const Operation& operation : operations)
            if (operation.object == object && operation.name == name)
                return operation.action;
    // Reached only when no component offered the name, so a component can supply its own "Show" or
    // "Hide".
    if (name == "Show" || name == "Hide")
        return {target, [target, active = name == "Show"] { target->SetActive(active); }};
    throw AssetError(node.origin, fmt::format("nothing offers the operation \"{}\"", text));
}

void Binder::Operation(std::string_view name, Action action) {
    builder.AddOperation(owner.GetObject(), name, std::move(action));
}

void Binder::Handlers(std::string_view attribute, Event<>& event) {
    if (const std::string* names = builder.Read(node, attribute))
        builder.AddHandlers(node, owner.GetObject(), *names, event);
}

void Binder::Records(std::string_view element, const std::function<void(Binder&)>& read) {
    for (const MarkupNode& child : node.children) {
        if (child.element != element)
            continue;
        builder.MarkRecordRead(child);
        // The record gets a binder with the same owner but its own node, so attributes are read
        // from the record while ids are still looked up from the owner's object.
        Binder record(builder, child, owner);
        read(record);
    }
}

void Binder::Fail(std::string_view reason) const {
    throw AssetError(node.origin, fmt::format("{}: {}", TypeName(typeid(owner)), reason));
}

bool Binder::Parse(std::string_view attribute, const std::function<bool(std::string_view)>& parse) {
    const std::string* text = builder.Read(node, attribute);
    try {
        if (text && !parse(*text))
            throw std::invalid_argument("not a valid value");
    } catch (const std::exception& error) {
        // Whatever the parser throws is turned into an error that names the attribute. The parser
        // runs only if the attribute exists, as FailValue requires.
        FailValue(node, attribute, error.what());
    }
    return text != nullptr;
}

// With several matches the first is used. A written path that leads nowhere throws even if nothing
// is required; null means that the attribute was absent or held no words, and no object matched.
Object* Binder::Resolve(std::string_view id, bool required) {
    const std::vector<Object*> found = ResolveAll(id);
    if (found.empty() && required)
        Fail(fmt::format("nothing has the id \"{}\"", id));
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Binder::ResolveAll(std::string_view id) {
    return builder.Find(id, node, owner.GetObject());
}

} // namespace engine
