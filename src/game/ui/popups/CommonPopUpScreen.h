#pragma once

#include "game/Engine.h"

#include <cstdint>

namespace engine::ui {
class Canvas;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ScreenTransitions;

/// The game's one dialog for errors and notices. It belongs to the boot scene, and so to neither factory.
/// Showing it while it is open replaces what it says and does. Texts are passed already localised.
class CommonPopUpScreen : public Component {
public:
    static Ref<CommonPopUpScreen> GetInstance() { return engine::FindSingleton<CommonPopUpScreen>(); }
    /// Whether a run is under way, which messages about failures wait for.
    static bool IsInRun();

    /// `callBack` runs on okay, and on the back key unless this asks about a log-out. An empty `cancelBtn` is no
    /// cancel button.
    void ShowPopUp(std::string_view message, Action callBack, std::string_view title, std::string_view btnName,
                   std::string_view cancelBtn = {}, bool isLogoutpopup = false, std::string_view errorCode = {});
    /// `ShowPopUp` with the tick in place of the warning sign, for news that is good.
    void ShowSuccessPopUp(std::string_view message, std::string_view title, std::string_view btnName);
    void ShowNoInternetPopUp(std::string_view message, Action callBack, std::string_view title,
                             std::string_view btnName);
    /// Explains a failure code, but never in the middle of a run. `callback` is only for a failed store sign-in.
    void ShowErrorPopUp(std::int64_t responseCode, Action callback = {},
                        bool canExecuteDefaultIfOtherCasesNotSatisfied = false);
    template <class Code>
    void ShowErrorPopUp(Code code, Action callback = {}, bool canExecuteDefault = false) requires std::is_enum_v<Code> {
        ShowErrorPopUp(static_cast<std::int64_t>(code), std::move(callback), canExecuteDefault);
    }
    static std::string GetErrorMessage(std::string_view errorMessage, std::string_view errorcodestring,
                                       std::int64_t errorcode);

    void Enable(bool shouldEnable, bool isNoInternetPopUp = false);
    void OnOkayBtnClick();
    void OnCancelButtonClick();
    void OnCloseBtnClick();

    bool IsOpen() const { return shown != nullptr; }
    /// Follows `IsOpen` a frame late, so that the back key that closes the dialog reaches nothing behind it.
    bool isCommonPopUpEnabled() const { return takesBackKey; }

    /// For a screen whose height is `ratio` times its width.
    static float CanvasMatch(float ratio);

private:
    struct Variant {
        Ref<Object> holder;
        Ref<ScreenTransitions> transition;
    };

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnUpdate() override;

    void CloseAndRun(bool runsAction);
    Routine FollowOpenState();

    Ref<engine::ui::Canvas> canvasScaler;
    Variant errorPopUp, noInternetPopUp;
    Ref<engine::ui::Text> titleMessage, alertMessage, errorCodeText, okayBtnText, cancelBtnText;
    Ref<engine::ui::Image> alertIcon;
    Ref<Object> cancelButton;
    Ref<engine::ui::Text> popUpTitleText, popUpBodyText, popUpOkayBtnText;

    Action popUpCloseCallBack;
    bool _isLogoutPopup = false;
    const Variant* shown = nullptr;
    bool takesBackKey = false;
    RoutineHandle following;
};

} // namespace game
