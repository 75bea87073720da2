/*
 * Holds the editor's rows and the dictionary into which they are gathered. Keys are made
 * upper-case on every way in: when a row is filled, when its editing ends, when it is read and
 * when the dictionary takes it. ClueHolder adds and removes rows at the end of _clues only, so the
 * list keeps the order in which they were made.
 */
#include "game/devtools/localisation/ClueHolder.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/TextField.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(ClueItem);
REGISTER_COMPONENT(ClueHolder);

void DataDictionary::AddData(std::string_view key, std::string text) {
    const std::string name = engine::ToUpper(key);
    // The check is made on the upper-case name: after "play", a text for "Play" is dropped with a
    // warning.
    if (DataStorage.contains(name))
        Log::PrintWarning("Key error \"{}\" is there already", name);
    else
        DataStorage[name] = std::move(text);
}

void ClueItem::Bind(Binder& scene) {
    scene.Field("number", number);
    scene.Field("data", data);
    number->onEndEdit.Add({this, [this](const std::string&) { UpdateData(); }});
}

void ClueItem::SetData(std::string_view key, std::string text) {
    number->SetText(engine::ToUpper(key));
    data->SetText(std::move(text));
}

void ClueItem::UpdateData() {
    number->SetText(engine::ToUpper(number->GetText()));
}

std::pair<std::string, std::string> ClueItem::GetData() {
    // Reading may come before the field's end of edit, so the key is made upper-case here too.
    UpdateData();
    return {number->GetText(), data->GetText()};
}

void ClueHolder::Bind(Binder& scene) {
    scene.RequiredValue("cluePrefab", cluePrefab);
    scene.Field("rows", rows);
    scene.Operation("AddClue", {this, [this] { AddClue(); }});
    scene.Operation("RemoveClue", {this, &ClueHolder::RemoveClue});
}

ClueItem& ClueHolder::AddClue() {
    return *_clues.emplace_back(cluePrefab.Instantiate(rows.Get()).Get<ClueItem>());
}

void ClueHolder::AddClue(std::string_view key, std::string text) {
    ClueItem& row = AddClue();
    row.SetData(key, std::move(text));
    // The row is counted already, hence the less one: the first is named "0".
    row.GetObject().SetName(std::to_string(_clues.size() - 1));
}

void ClueHolder::RemoveClue() {
    if (_clues.empty())
        return;
    // The object is reached through the reference, so it goes before the entry does.
    _clues.back()->GetObject().Destroy();
    _clues.pop_back();
}

void ClueHolder::Clear() {
    while (!_clues.empty())
        RemoveClue();
}

void ClueHolder::PopulateData(const DataDictionary::Texts& texts) {
    for (const auto& [key, text] : texts)
        AddClue(key, text);
}

} // namespace game
