/*
 * Declares the tabbed shop and the templates by which other screens open it at a chosen tab. The
 * tab type is turned into a call at compile time, and all routes end in EnableScreen with one of
 * the three pages.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Button;
}

namespace game {

class ShopBoostersScreen;
class ShopCharacterScreen;
class ShopOffersScreen;
class ShopTab;
class ShopTopPanel;

// Defined here but declared without its values in the header of the offers tab, so code that names
// a section needs this header.
enum class OfferSection { CoinPack, CarpetPack, FeatherPack, ExcitingBundle, PremiumPurchase, Vip };

/// The tabbed shop. Opened plainly, it shows the boosters.
class ShopScreen : public ScreenBase {
public:
    template <class Tab>
    void Show() {
        // Comparing types works with the forward declarations above, so callers need not include
        // the tabs. A type that is none of the three compiles and shows nothing.
        if constexpr (std::is_same_v<Tab, ShopBoostersScreen>)
            ShowBoosters();
        else if constexpr (std::is_same_v<Tab, ShopOffersScreen>)
            ShowOffers();
        else if constexpr (std::is_same_v<Tab, ShopCharacterScreen>)
            ShowCharacter();
    }
    /// Only the offers have sections.
    template <class Tab>
    void ActivateAndShow(OfferSection section = OfferSection::Vip) {
        // Opening comes before choosing the tab, because OnEnable selects the boosters and would
        // replace a choice made earlier.
        Open();
        if constexpr (std::is_same_v<Tab, ShopOffersScreen>)
            ShowOffers(section);
        else
            Show<Tab>();
    }

    void ShowBoosters() { EnableScreen(boosters); }
    void ShowOffers() { EnableScreen(offers); }
    void ShowCharacter() { EnableScreen(characters); }
    /// Builds the tab anew, also when it is showing.
    void ShowOffers(OfferSection section);

    /// For every close from now on.
    void CallOnClose(Action action) { onClose = std::move(action); }
    void OnClose();
    void OnBackKeyPressed() override;

private:
    // Ties a tab to the button that selects it, so both can be switched together.
    struct Page {
        Ref<ShopTab> screen;
        Ref<engine::ui::Button> button;
    };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void EnableScreen(const Page& page);
    void DisableActiveScreen();

    Page boosters, offers, characters;
    Ref<ShopTopPanel> shopTopPanel;
    engine::ui::Sprite selectedState, deselectedState;
    // Empty while no tab is enabled; otherwise the one tab that still needs a Disable call.
    Ref<ShopTab> activeScreen;
    Action onClose;
};

} // namespace game
