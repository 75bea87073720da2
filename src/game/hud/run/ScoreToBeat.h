#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

struct FriendsNextScoreList;

/// The HUD's count-down to the next score to beat, under a picture of whoever holds it.
class ScoreToBeat : public Component {
public:
    /// With the user id of the holder, once the run has passed the score.
    static inline Event<int> onBeatscore;

    void SetOtherDetail(const FriendsNextScoreList& rival);
    void SetOwnHighScore(int count);
    /// Replaces the friend's photo.
    void SetImage(const engine::ui::Sprite& photo);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override { canUpdate = false; }
    void OnUpdate() override;

    void SetTarget(int id, int score, bool isFriend);
    void ShowRemaining();
    void FetchPhoto(std::string socialId, int retries);

    Ref<Object> scorePanel;
    Ref<engine::ui::Text> friendsHighScore;
    /// A friend's photo, and the character that stands for the player.
    Ref<engine::ui::Image> userprofilePic, userProfilePicImage;
    engine::ui::Sprite defaultFacebookDp;
    std::vector<engine::ui::Sprite> profileSprites;

    int scoreToBeat = 0;
    int userId = 0;
    int oldFriendScore = 0;
    bool canUpdate = false;
};

} // namespace game
