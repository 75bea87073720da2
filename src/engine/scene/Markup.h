#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One element of a scene, template or screen, with styles, includes and repeats already applied.
struct MarkupNode {
    struct Attribute {
        std::string name, value;
        /// Given by a style, so it is no error when nothing reads it.
        bool inherited = false;
    };

    std::string element;
    std::vector<Attribute> attributes;
    std::vector<MarkupNode> children;
    /// "file:line", for errors.
    std::string origin;
    /// Which use of which file the element comes from, since ids are looked for in one's own file first. The top
    /// element of an included file also belongs to the including one.
    int scope = 0, outerScope = 0;

    const std::string* Find(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    void SetDefault(std::string_view attribute, std::string value);
    /// Removes the attribute and returns its text, empty if there was none.
    std::string Take(std::string_view attribute);
};

/// An element that makes an object with ready-made components, such as `<Button>`. They all read its attributes,
/// and the style of the element's own name gives it defaults.
struct ElementKind {
    std::vector<std::string> components;
    /// May rewrite the element once styles are applied, say to add a label; added children are styled in turn.
    void (*expand)(MarkupNode& node) = nullptr;
};

bool RegisterElement(std::string_view name, ElementKind kind);
const ElementKind* FindElementKind(std::string_view name);

/// Reads "<name>.xml" from the assets, once per launch. Throws `AssetError`.
std::shared_ptr<const MarkupNode> LoadMarkup(std::string_view name);
/// The same from text; `fileName` is for errors.
std::shared_ptr<const MarkupNode> ParseMarkup(std::string_view xml, std::string_view fileName);

} // namespace engine
