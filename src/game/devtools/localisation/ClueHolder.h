#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"
#include "game/Engine.h"

namespace engine::ui {
class TextField;
}

namespace game {

/// A language file's texts by their upper-case keys, in the file's order.
struct DataDictionary {
    using Texts = engine::OrderedMap<std::string, std::string>;

    /// The first text of a key stays.
    void AddData(std::string_view key, std::string text);

    Texts DataStorage;
};

/// One row of the language editor.
class ClueItem : public Component {
public:
    void SetData(std::string_view key, std::string text);
    /// Upper-cases the key.
    void UpdateData();
    std::pair<std::string, std::string> GetData();

private:
    void Bind(Binder& scene) override;

    Ref<engine::ui::TextField> number, data;
};

/// The rows of the language editor.
class ClueHolder : public Component {
public:
    ClueItem& AddClue();
    void AddClue(std::string_view key, std::string text);
    /// The last one.
    void RemoveClue();
    void Clear();
    void PopulateData(const DataDictionary::Texts& texts);
    const std::vector<Ref<ClueItem>>& Clues() const { return _clues; }

private:
    void Bind(Binder& scene) override;

    engine::Template cluePrefab;
    Ref<Object> rows;
    std::vector<Ref<ClueItem>> _clues;
};

} // namespace game
