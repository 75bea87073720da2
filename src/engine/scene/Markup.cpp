/*
 * Turns XML text into a finished MarkupNode tree in three passes. XmlReader copies the XML as
 * written, Expander replaces includes, repeats and parameters by plain elements, and StyleSheet
 * fills in attributes that are still missing and lets element kinds rewrite their nodes. The order
 * matters: styles see expanded elements, so a style name may itself come from a parameter. Raw
 * files, the style sheet and the documents of LoadMarkup go through the asset cache, and expansion
 * copies from the raw trees without changing them.
 */
#include "engine/scene/Markup.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Values.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {

namespace {

// Bounds three separate recursions: nested XML elements, files that use files, and styles based on
// styles. In the last two, a cycle ends here instead of exhausting the stack.
constexpr int MAX_DEPTH = 64;
constexpr int MAX_REPEATS = 1000;

using Nodes = std::vector<MarkupNode>;
using Variables = std::map<std::string, std::string, std::less<>>;

// A local static is built on the first call, so elements can be registered during the static
// initialization of other source files, whatever its order.
std::map<std::string, ElementKind, std::less<>>& ElementKinds() {
    static std::map<std::string, ElementKind, std::less<>> kinds;
    return kinds;
}

/// Turns XML into nodes as they are written.
class XmlReader {
public:
    XmlReader(std::string_view xml, std::string_view fileName) : xml(xml), fileName(fileName) {}

    MarkupNode Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result)
            throw AssetError(Origin(result.offset), result.description());
        return Convert(document.document_element(), 0);
    }

private:
    MarkupNode Convert(pugi::xml_node element, int depth) {
        // The origin is worked out before the checks so that their errors can name the line. The
        // children of an element include text nodes, which pugixml keeps unless they are blank,
        // and those are refused here.
        MarkupNode node{.element = element.name(), .origin = Origin(element.offset_debug())};
        if (element.type() != pugi::node_element)
            throw AssetError(node.origin, "stray text");
        if (depth > MAX_DEPTH)
            throw AssetError(node.origin, "nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // pugixml accepts a repeated attribute. Find would return the first and silently hide
            // the second.
            if (node.Find(attribute.name()))
                throw AssetError(node.origin, fmt::format("\"{}\" is given twice", attribute.name()));
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : element.children())
            node.children.push_back(Convert(child, depth + 1));
        return node;
    }

    /// Offsets come in rising order.
    std::string Origin(std::ptrdiff_t offset) {
        for (; counted < offset && counted < std::ssize(xml); ++counted)
            line += xml[counted] == '\n';
        return fmt::format("{}:{}", fileName, line);
    }

    std::string_view xml, fileName;
    std::ptrdiff_t counted = 0;
    int line = 1;
};

struct SourceFile {
    MarkupNode top;
};

// The reference points into the cached object, so it is valid only as long as the cache keeps that
// entry. StyleSheet stores such pointers for its whole life.
const MarkupNode& ReadSource(const std::string& fileName) {
    const auto load = [&] {
        return std::make_shared<SourceFile>(SourceFile{XmlReader(Assets::Read(fileName), fileName).Read()});
    };
    return Assets::Cached<SourceFile>(fileName, load)->top;
}

/// Applies <Use>, <Slot>, <Group>, <Repeat> and <Param>.
class Expander {
public:
    // The document is treated as a file included by an empty use: there are no arguments to take,
    // so a parameter without a default is an error, and a slot expands to nothing. Scopes of files
    // start at 1, which leaves 0 for "none".
    MarkupNode ExpandDocument(const MarkupNode& top) {
        MarkupNode use{.origin = top.origin};
        Nodes nodes;
        ExpandFile(top, use, 0, nodes);
        if (nodes.size() != 1)
            throw AssetError(top.origin, "a scene or template needs exactly one top element");
        return std::move(nodes.front());
    }

private:
    struct Context {
        Variables variables;
        int scope;
        int depth;
        /// The children of the <Use> being expanded, until a <Slot> takes them.
        Nodes* slotContent;
    };

    void Expand(const MarkupNode& source, const Context& context, Nodes& out) {
        if (source.element == "Param")
            return;
        // Attributes are copied and then substituted, while children start empty because each
        // branch below decides where they go. Group, Repeat and Slot add no node of their own.
        MarkupNode node{source.element, source.attributes, {}, source.origin, context.scope, context.scope};
        for (MarkupNode::Attribute& attribute : node.attributes)
            Substitute(attribute.value, context.variables, node.origin);

        if (node.element == "Group") {
            ExpandChildren(source, context, out);
        } else if (node.element == "Repeat") {
            ExpandRepeat(node, source, context, out);
        } else if (node.element == "Slot") {
            // The exchange empties the content, so a second slot in the same file gets nothing.
            // What no slot takes is appended to the top element by Amend.
            std::ranges::move(std::exchange(*context.slotContent, {}), std::back_inserter(out));
        } else {
            // The children of a use are expanded here, before its file is opened, so they see the
            // variables and scope of the file they are written in, not those of the included one.
            ExpandChildren(source, context, node.children);
            if (node.element == "Use")
                ExpandUse(node, context.depth, out);
            else
                out.push_back(std::move(node));
        }
    }

    void ExpandChildren(const MarkupNode& source, const Context& context, Nodes& out) {
        for (const MarkupNode& child : source.children)
            Expand(child, context, out);
    }

    // The context is a copy, so the loop variables end with the loop. With as="row" the children
    // see ${row}, ${row.i} from 0 and ${row.n} from 1; without it the names are ${item}, ${i} and
    // ${n}. A count gives empty items, and it is read only when "each" yields none.
    void ExpandRepeat(MarkupNode& repeat, const MarkupNode& source, Context context, Nodes& out) {
        const std::string name = repeat.Take("as"), prefix = name.empty() ? "" : name + ".";
        std::vector<std::string> items = ListItems(repeat.Take("each"));
        if (items.empty()) {
            const auto count = ParseInt(repeat.Take("count"));
            if (!count || *count < 0 || *count > MAX_REPEATS)
                throw AssetError(repeat.origin, "<Repeat> needs \"each\" or a \"count\"");
            items.resize(*count);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            context.variables[prefix + "i"] = std::to_string(i);
            context.variables[prefix + "n"] = std::to_string(i + 1);
            context.variables[name.empty() ? "item" : name] = items[i];
            ExpandChildren(source, context, out);
        }
    }

    void ExpandUse(MarkupNode& use, int depth, Nodes& out) {
        const std::string fileName = use.Take("file") + ".xml";
        if (!Assets::Exists(fileName))
            throw AssetError(use.origin, fmt::format("there is no file \"{}\"", fileName));
        // The depth counts files, not elements.
        if (depth > MAX_DEPTH)
            throw AssetError(use.origin, "the file includes itself");
        ExpandFile(ReadSource(fileName), use, depth + 1, out);
    }

    void ExpandFile(const MarkupNode& top, MarkupNode& use, int depth, Nodes& out) {
        const Context context{TakeArguments(top, use), ++scopeCount, depth, &use.children};
        // The output may already hold earlier siblings, and a file whose top is a group or repeat
        // can add several nodes. Only the nodes added here are amended; each gets the attributes
        // of the use, but the leftover children go to the first.
        const std::size_t first = out.size();
        Expand(top, context, out);
        for (std::size_t i = first; i < out.size(); ++i) {
            out[i].outerScope = use.scope;
            Amend(out[i], use);
        }
    }

    // Arguments are taken out of the use, so Amend later copies only the remaining attributes onto
    // the top element. Only direct children of the top element count as parameters. A default is
    // used as written, without substitution.
    static Variables TakeArguments(const MarkupNode& top, MarkupNode& use) {
        Variables variables;
        for (const MarkupNode& child : top.children) {
            const std::string* name = child.Find("name");
            if (child.element != "Param" || !name)
                continue;
            const std::string* fallback = child.Find("default");
            if (!use.Find(*name) && !fallback)
                throw AssetError(use.origin, fmt::format("the parameter \"{}\" is missing", *name));
            variables[*name] = use.Find(*name) ? use.Take(*name) : *fallback;
        }
        return variables;
    }

    static void Amend(MarkupNode& top, MarkupNode& use) {
        // Attributes of the use override those of the file, except that three are joined. The id
        // of the use goes first, because an object without a name is called after its first id:
        // "door" on "root" gives "door root". Its style goes last, because later styles win.
        for (const auto& [name, value, inherited] : use.attributes) {
            if (name == "id")
                top.Set(name, value + " " + top.Take(name));
            else if (name == "component" || name == "style")
                top.Set(name, top.Take(name) + " " + value);
            else
                top.Set(name, value);
        }
        if (!use.attributes.empty())
            top.origin += ", used at " + use.origin;
        std::ranges::move(std::exchange(use.children, {}), std::back_inserter(top.children));
    }

    static void Substitute(std::string& text, const Variables& variables, const std::string& origin) {
        // In "a${n}b" with n = "10", start is 1 and end is 4, the text becomes "a10b", and the
        // search goes on at 3. Skipping the inserted value means that a "${" inside it is never
        // expanded. Without a closing brace, substr just runs to the end of the text and the check
        // below throws.
        for (std::size_t start = 0; (start = text.find("${", start)) != text.npos;) {
            const std::size_t end = text.find('}', start);
            const auto variable = variables.find(text.substr(start + 2, end - start - 2));
            if (end == text.npos || variable == variables.end())
                throw AssetError(origin, fmt::format("unknown parameter in \"{}\"", text));
            text.replace(start, end - start + 1, variable->second);
            start += variable->second.size();
        }
    }

    int scopeCount = 0;
};

/// Every <Style> of assets/styles.
class StyleSheet {
public:
    StyleSheet() {
        for (const std::string& fileName : Assets::List("styles"))
            for (const MarkupNode& style : ReadSource(fileName).children)
                if (!style.Find("name") || !styles.emplace(*style.Find("name"), &style).second)
                    throw AssetError(style.origin, "a style needs a name of its own");
    }

    // Defaults never replace what is there, so the order of calls is the order of priority: the
    // element's own attributes, its listed styles, then the style named after the element. The
    // last one is optional, while a listed style must exist.
    void ApplyToTree(MarkupNode& node) const {
        ApplyList(node.Take("style"), node, 0);
        if (styles.contains(node.element))
            ApplyList(node.element, node, 0);
        if (const ElementKind* kind = FindElementKind(node.element); kind && kind->expand)
            kind->expand(node);
        // Children come after expand so that those it adds are styled too. Such children have
        // scope 0 and no origin, and take both from this node.
        for (MarkupNode& child : node.children) {
            if (child.scope == 0)
                child.scope = child.outerScope = node.scope;
            if (child.origin.empty())
                child.origin = node.origin;
            ApplyToTree(child);
        }
    }

private:
    void ApplyList(std::string_view names, MarkupNode& node, int depth) const {
        const auto words = Words(names);
        // Names are walked backwards because the first default set wins. For style="big red", the
        // order is red, the bases of red, then big, so red beats big and a style beats its own
        // bases.
        for (auto name = words.rbegin(); name != words.rend(); ++name) {
            const auto found = styles.find(*name);
            if (found == styles.end() || depth > MAX_DEPTH)
                throw AssetError(node.origin, fmt::format("there is no usable style \"{}\"", *name));
            for (const MarkupNode::Attribute& attribute : found->second->attributes)
                if (attribute.name != "name" && attribute.name != "style")
                    node.SetDefault(attribute.name, attribute.value);
            if (const std::string* bases = found->second->Find("style"))
                ApplyList(*bases, node, depth + 1);
        }
    }

    std::map<std::string, const MarkupNode*, std::less<>> styles;
};

std::shared_ptr<const MarkupNode> Prepare(const MarkupNode& top) {
    auto document = std::make_shared<MarkupNode>(Expander().ExpandDocument(top));
    Assets::Cached<StyleSheet>("styles", [] { return std::make_shared<StyleSheet>(); })->ApplyToTree(*document);
    return document;
}

} // namespace

// The pointer leads into the attribute list, and Set, SetDefault or Take on the same node may
// invalidate it.
const std::string* MarkupNode::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void MarkupNode::Set(std::string_view attribute, std::string value) {
    // The name is copied first because the view may point into the very attribute that Take
    // erases. A replaced attribute moves to the end of the list and no longer counts as inherited.
    Attribute replacement{std::string(attribute), std::move(value)};
    Take(replacement.name);
    attributes.push_back(std::move(replacement));
}

void MarkupNode::SetDefault(std::string_view attribute, std::string value) {
    if (!Find(attribute))
        attributes.push_back({std::string(attribute), std::move(value), true});
}

std::string MarkupNode::Take(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end())
        return {};
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

// Returns false if the name is taken, and the earlier kind stays.
bool RegisterElement(std::string_view name, ElementKind kind) {
    return ElementKinds().emplace(name, std::move(kind)).second;
}

const ElementKind* FindElementKind(std::string_view name) {
    const auto found = ElementKinds().find(name);
    return found == ElementKinds().end() ? nullptr : &found->second;
}

std::shared_ptr<const MarkupNode> LoadMarkup(std::string_view name) {
    return Assets::Cached<const MarkupNode>(name, [&] { return Prepare(ReadSource(fmt::format("{}.xml", name))); });
}

std::shared_ptr<const MarkupNode> ParseMarkup(std::string_view xml, std::string_view fileName) {
    return Prepare(XmlReader(xml, fileName).Read());
}

} // namespace engine
