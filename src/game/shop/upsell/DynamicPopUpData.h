#pragma once

#include "engine/storage/Json.h"

namespace game {

enum class DpPopUpType { SorrikFeed, Character, Iap, Shop };

/// Shown as they are; they are no text keys.
struct DynamicPopUpBaseData {
    std::string heading;
    std::string description;

    void Fields(engine::JsonFields& f) { f("heading", heading)("description", description); }
};

struct DynamicPopUpPanel {
    bool is_active = false;
    /// It shows once in this many turns; with 0 only on the very first, with -1 on each.
    int eligibility = 0;
    DynamicPopUpBaseData english, arabic;

    void Fields(engine::JsonFields& f) {
        f("is_active", is_active)("eligibility", eligibility)("english", english)("arabic", arabic);
    }
};

/// The remote value "dynamic_popups".
struct DynamicPopUpData {
    DynamicPopUpPanel shopPopUp, SorrikFeedPopUp, IapPopUp, CharacterPopUp;

    const DynamicPopUpPanel& PanelOf(DpPopUpType type) const {
        const DynamicPopUpPanel* const byType[] = {&SorrikFeedPopUp, &CharacterPopUp, &IapPopUp, &shopPopUp};
        return *byType[static_cast<int>(type)];
    }

    void Fields(engine::JsonFields& f) {
        f("shopPopUp", shopPopUp)("SorrikFeedPopUp", SorrikFeedPopUp)("IapPopUp", IapPopUp);
        f("CharacterPopUp", CharacterPopUp);
    }
};

} // namespace game
