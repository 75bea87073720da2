#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/shop/screens/ShopTab.h"

#include <map>

namespace engine::ui {
class Scroll;
}

namespace game {

enum class OfferSection;

/// The shop's list of what money buys, built from the catalogue at every showing.
class ShopOffersScreen : public ShopTab {
public:
    void Enable(ShopScreen& parent) override;
    void Disable() override;
    /// The cards then in view fade in first. Throws for a value that is no section.
    void ScrollTo(OfferSection section);
    static void OnVipPanelClick();

private:
    struct Section {
        std::string titleKey;
        engine::ui::Sprite headerBg;
        Color headerColor;
        engine::Template card;
        /// Of the list, when it shows this section; 1 is the top.
        float position = 1;
    };

    void Bind(Binder& scene) override;
    void InstantiateItems();
    /// At that position of the list, 1 being the top.
    void ShowAt(float position);
    const Section& AddHeader(OfferSection section);
    template <class Card, class Entry>
    void AddSection(OfferSection section, const std::vector<Entry>& entries);
    Object& AddRow(const engine::Template& prefab);

    std::map<OfferSection, Section> sections;
    engine::Template headerPrefab;
    Ref<engine::ui::Scroll> verticalScrollRect;
    Ref<Object> contentRoot;
    std::vector<Ref<Object>> rows;
};

} // namespace game
