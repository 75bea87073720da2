#pragma once

#include "game/Engine.h"
#include "game/companion/tables/SorrikTables.h"

namespace engine::ui {
class Button;
class Image;
class Scroll;
class Text;
} // namespace engine::ui

namespace game {

class SorrikView;

/// The Sorrik's level, his feeding and his six attributes. The profile screen and the result screen each hold one.
class SorrikProfile : public Component {
public:
    static inline Event<> OnAttibuteUpgraded;
    /// Whenever the food panel is refreshed, with or without a feeding.
    static inline Event<> OnFeedPetAction;
    /// The first shortfall of coins in a launch leads to the upsell, later ones to the bundles.
    static inline Global<bool> IsIapDpPopUpShown;

    /// Shows the profile as it is now.
    void Init();
    /// Charges the price on show.
    void AttributeUpgrade(AttributeType attribute);
    void FeedPetActiveBtn();

private:
    using Button = engine::ui::Button;
    using Image = engine::ui::Image;
    using Text = engine::ui::Text;

    struct AttributeRow {
        std::vector<Ref<Object>> levelImgs;
        Ref<Text> levelUpgradeCostTxt;
        Ref<Object> upgradePanel, upgradeMaxedOutPanel;
        Ref<Button> upgradeBtn;
        /// Of the next level; empty at the highest.
        std::optional<SorrikUpgradeCostData> cost;
    };

    // SorrikProfile.cpp
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnScrollValueChanged(float value);
    void InitializeXp();
    void InitializeFeatherCount();
    void InitializePetFood();
    void SorrikMode(bool isInactive);
    Routine CountDown();
    /// Null hides them all.
    void ShowDialogue(const Ref<Object>& dialogue);

    // SorrikProfileUpgrades.cpp
    void BindAttributes(Binder& scene);
    AttributeRow& RowOf(AttributeType attribute) { return rows.at(static_cast<std::size_t>(attribute)); }
    void RefreshUpgrades();
    void ShowAttribute(AttributeType attribute);
    void Purchase(AttributeType attribute, SorrikUpgradeCostData cost);
    void ExplainMissingFeathers();
    void OfferCoins(int missing);
    void ShakeFeatherPanel(float distance, float time, int times = 1, float delay = 0);

    std::array<AttributeRow, ALL_ATTRIBUTES.size()> rows;
    Ref<engine::ui::Scroll> scrollrect;
    Ref<Object> fadeImageTop, fadeImageBottom;

    Ref<Image> xpImgFill;
    Ref<Text> xpTxt, levelCountTxt, featureCountTxt;
    Ref<Object> featherPanelBtn, xpDialoguePanel, featherDialoguePanel, uiBlockPanel;
    int shakeFrequency = 3;
    float shakeDelay = 0.1f;
    float duration = 0.15f;
    float offsetX = 6;

    Ref<Text> petFoodCountTxt, timerTxt;
    Ref<Button> feedPetBtn;
    Ref<Object> disabledPetPanel, darkBgImage, glowImage;
    Ref<SorrikView> skeletonGraphic;
    Ref<Image> backGroundImage;
    Color normalBgColor, darkBgColor;
    RoutineHandle countdown;
};

} // namespace game
