/*
 * Carries texts between a language file and the rows of the ClueHolder beside it. Loading empties
 * the rows, reads and parses the file and adds a row for each text. Saving goes the other way
 * through a DataDictionary, which leaves one text for each key, and hands the JSON to
 * SerializeJSON.
 */
#include "game/devtools/localisation/LocalisedGen.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Json.h"
#include "engine/ui/TextField.h"
#include "game/devtools/localisation/SerializeJSON.h"
#include "game/ui/popups/AlertFactory.h"

namespace game {

REGISTER_COMPONENT(LocalisedGen);

void LocalisedGen::Bind(Binder& scene) {
    scene.Field("fileNameInp", fileNameInp);
    scene.Sibling(mAcross);
    scene.Operation("SaveLevelInfo", {this, &LocalisedGen::SaveLevelInfo});
    scene.Operation("LoadData", {this, &LocalisedGen::LoadData});
    scene.Operation("CleanData", {this, &LocalisedGen::CleanData});
}

void LocalisedGen::SaveLevelInfo() {
    DataDictionary texts;
    for (const Ref<ClueItem>& row : mAcross->Clues()) {
        auto [key, text] = row->GetData();
        texts.AddData(key, std::move(text));
    }
    if (fileNameInp->GetText().empty())
        return AlertFactory::Instance()->DisplayAlert("The filename is empty. \nPlease fill them too !!");
    // The file gets a lower-case name: "English.json" is saved as "english.json". Loading tries
    // that spelling as well, so the name as typed still finds it.
    SerializeJSON::SaveData(engine::ToLower(fileNameInp->GetText()), engine::ToJsonText(texts.DataStorage, true));
}

void LocalisedGen::LoadData() {
    // The rows go before the file is read, so a load that fails leaves the editor empty.
    mAcross->Clear();
    FillUIData();
}

void LocalisedGen::CleanData() {
    mAcross->Clear();
    fileNameInp->SetText("");
}

void LocalisedGen::FillUIData() {
    AlertFactory& alerts = *AlertFactory::Instance();
    const std::string& name = fileNameInp->GetText();
    if (name.empty())
        return alerts.DisplayAlert("The LETTERS are empty. \nPlease fill them too !!");
    const auto json = SerializeJSON::LoadData(name);
    // SerializeJSON::LoadData has shown its own alert by now, and a second one would only repeat
    // it.
    if (!json)
        return;
    const auto texts = engine::ParseJson<DataDictionary::Texts>(*json);
    if (!texts)
        return alerts.DisplayAlert(fmt::format("{} is not a language file: {}", name, texts.Error()));
    mAcross->PopulateData(*texts);
    alerts.DisplayAlert(fmt::format("{} loaded successfully", name));
}

} // namespace game
