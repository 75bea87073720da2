/*
 * Shows one dialog in two layouts, a general one and one for a missing connection, and runs a
 * stored action when it is accepted. The Show methods fill in texts and the action, then Enable
 * switches layouts through the single pointer `shown`, which is also what IsOpen reads. Failure
 * codes are first turned into a message, and some of them produce none. Every button and the back
 * key end in CloseAndRun, which differs only in whether the action is run. The back key is
 * governed by a second flag that trails `shown` by a frame.
 */
#include "game/ui/popups/CommonPopUpScreen.h"

#include "engine/input/Input.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Singleton.h"
#include "game/core/flow/GameController.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/transitions/ScreenTransitions.h"

namespace game {
namespace {

constexpr int STORE_SIGN_IN_FAILED = 2;
constexpr int SOMETHING_WENT_WRONG = 12;
constexpr int NO_INTERNET = 13;
constexpr int INVALID_AUTH_TOKEN = 204;

// Codes with a text of their own. One that is absent here is not an error: MessageFor decides
// whether to stay silent or give a general explanation.
constexpr std::pair<int, std::string_view> MESSAGE_KEYS[] = {
    {STORE_SIGN_IN_FAILED, "PLAY_STORE_LOGIN_FAILED"},
    {201, "METHOD_NOT_FOUND"},
    {207, "PARAMETER_MANDATORY"},
    {208, "PARAMETER_SHOULD_NOT_BE_EMPTY"},
    {209, "INVALID_BOOL"},
    {210, "INVALID_INPUT_INTEGER"},
    {211, "INVALID_INPUT_STRING"},
    {228, "GOOGLE_ID_IS_MANDATORY"},
    {230, "INSUFFICIENT_RESOURCE"},
    {249, "FB_NOT_CONNECTED"},
};

constexpr std::string_view NOTICE_ICON = "warning";
constexpr std::string_view SUCCESS_ICON = "check";

constexpr std::string_view NO_INTERNET_IN_ARABIC =
    "لا يوجد اتصال بالانترنت، الرجاء الاتصال بالانترنت والمحاولة مرة أخرى.رمز الخطأ";

std::string Loc(std::string_view key) {
    return Localizer::GetLocalizedValue(key);
}

/// Empty for a code that the player need not hear of.
std::string MessageFor(std::int64_t code, bool explainAnyCode) {
    if (code == INVALID_AUTH_TOKEN)
        return "Already logged in with other device";
    for (const auto& [known, key] : MESSAGE_KEYS)
        if (known == code)
            return Loc(key);
    // Code 12 stays silent even when the caller wants any code explained. Another unlisted code,
    // say 500, is silent only when `explainAnyCode` is false.
    if (code == SOMETHING_WENT_WRONG || !explainAnyCode)
        return {};
    // An unlisted code is blamed on the server only if the device has a network route, and
    // otherwise on the connection.
    return Loc(InternetConnection::IsAvailable() ? "SERVER_NOT_RESPONDING" : "NO_INTERNET_CONNECTION");
}

} // namespace

REGISTER_COMPONENT(CommonPopUpScreen);

// A paused run and one waiting at the revive offer count too, not just active play.
bool CommonPopUpScreen::IsInRun() {
    return std::ranges::any_of(std::array{GameState::Playing, GameState::PauseMenu, GameState::Revive},
                               GameController::IsInState);
}

void CommonPopUpScreen::Bind(Binder& scene) {
    scene.Sibling(canvasScaler);
    scene.Field("errorPopUpHolder", errorPopUp.holder);
    scene.Field("errorPopUpScreenTransition", errorPopUp.transition);
    scene.Field("titleMessage", titleMessage);
    scene.Field("alertMessage", alertMessage);
    scene.Field("alertIcon", alertIcon);
    scene.Field("errorCodeText", errorCodeText);
    scene.Field("okayBtnText", okayBtnText);
    scene.Field("cancelButton", cancelButton);
    scene.Field("cancelBtnText", cancelBtnText);
    scene.Field("noInternetPopUpHolder", noInternetPopUp.holder);
    scene.Field("noInternetPopUpScreenTransition", noInternetPopUp.transition);
    scene.Field("popUpTitleText", popUpTitleText);
    scene.Field("popUpBodyText", popUpBodyText);
    scene.Field("popUpOkayBtnText", popUpOkayBtnText);

    engine::ui::BindClick(scene, "okayBtn", {this, &CommonPopUpScreen::OnOkayBtnClick});
    engine::ui::BindClick(scene, "popUpOkayBtn", {this, &CommonPopUpScreen::OnOkayBtnClick});
    engine::ui::BindClick(scene, "cancelButton", {this, &CommonPopUpScreen::OnCancelButtonClick});
}

void CommonPopUpScreen::OnCreate() {
    DestroyIfDuplicate(*this);
    canvasScaler->SetMatch(CanvasMatch(engine::Screen::Size().y / engine::Screen::Size().x));
}

// The bands include their lower end and exclude their upper one. A 1080 by 2400 screen has ratio
// 2.22 and gets 0, 1536 by 2048 has 1.33 and gets 1, and 1080 by 1920 has 1.78 and gets 0.75. A
// ratio of 2.25 or more also gets 0.75.
float CommonPopUpScreen::CanvasMatch(float ratio) {
    if (ratio >= 2 && ratio < 2.25f)
        return 0;
    return ratio >= 1.3f && ratio < 1.4f ? 1 : 0.75f;
}

void CommonPopUpScreen::OnUpdate() {
    // Both conditions are needed because the flag lags. On opening it is still false, so the key
    // press that brought the dialog up does not close it. On closing it is still true for a
    // moment, and IsOpen keeps the key from closing twice.
    if (takesBackKey && IsOpen() && engine::Input::WasKeyPressed(engine::Key::Escape))
        OnCloseBtnClick();
}

void CommonPopUpScreen::ShowPopUp(std::string_view message, Action callBack, std::string_view title,
                                  std::string_view btnName, std::string_view cancelBtn, bool isLogoutpopup,
                                  std::string_view errorCode) {
    // Replaces the action of a dialog that is already open; the earlier action is not run.
    popUpCloseCallBack = std::move(callBack);
    _isLogoutPopup = isLogoutpopup;
    alertMessage->SetText(message);
    titleMessage->SetText(title);
    okayBtnText->SetText(btnName);
    errorCodeText->SetText(errorCode);
    errorCodeText->GetObject().SetActive(!errorCode.empty());
    cancelBtnText->SetText(cancelBtn);
    cancelButton->SetActive(!cancelBtn.empty());
    // Set on each showing, since an earlier ShowSuccessPopUp may have left the tick behind.
    alertIcon->SetSprite(NOTICE_ICON);
    Enable(true, false);
}

void CommonPopUpScreen::ShowSuccessPopUp(std::string_view message, std::string_view title, std::string_view btnName) {
    ShowPopUp(message, {}, title, btnName);
    // Has to follow ShowPopUp, which sets the warning icon itself.
    alertIcon->SetSprite(SUCCESS_ICON);
}

void CommonPopUpScreen::ShowNoInternetPopUp(std::string_view message, Action callBack, std::string_view title,
                                            std::string_view btnName) {
    popUpCloseCallBack = std::move(callBack);
    // Left set by an earlier log-out question, this would stop the back key from running
    // `callBack`.
    _isLogoutPopup = false;
    popUpBodyText->SetText(message);
    popUpTitleText->SetText(title);
    popUpOkayBtnText->SetText(btnName);
    Enable(true, true);
}

void CommonPopUpScreen::ShowErrorPopUp(std::int64_t responseCode, Action callback,
                                       bool canExecuteDefaultIfOtherCasesNotSatisfied) {
    // The failure is dropped, not queued: neither its message nor its callback is kept for after
    // the run.
    if (IsInRun())
        return;
    // Handled ahead of MessageFor because it uses the other layout, where the code is part of the
    // body text. The caller's callback is not passed on.
    if (responseCode == NO_INTERNET) {
        ShowNoInternetPopUp(GetErrorMessage(Loc("NO_NETWORK_CONNECTION"), Loc("ERROR_CODE"), responseCode), {},
                            Loc("ALERT"), Loc("OKAY"));
        return;
    }

    const std::string message = MessageFor(responseCode, canExecuteDefaultIfOtherCasesNotSatisfied);
    if (message.empty())
        return;
    const bool signInFailed = responseCode == STORE_SIGN_IN_FAILED;
    const std::string codeLine = fmt::format("{} : {}", Localizer::GetLocalizedValue_N("ERROR_CODE"), responseCode);
    ShowPopUp(message, signInFailed ? std::move(callback) : Action(), Loc(signInFailed ? "LOGIN_FAILED" : "ERROR"),
              Loc("OKAY"), {}, false, codeLine);
}

// In English, code 13 gives the message, a line break, then the label and " : 13". Otherwise both
// text arguments are ignored, because the fixed Arabic sentence already ends with the words for
// the error code.
std::string CommonPopUpScreen::GetErrorMessage(std::string_view errorMessage, std::string_view errorcodestring,
                                               std::int64_t errorcode) {
    // Isolated, the code and its colon read left to right, which puts the colon next to the Arabic words.
    if (!UserDetail::Profile().isSelectedEnglishLanguage)
        return fmt::format("{}{}", NO_INTERNET_IN_ARABIC, engine::text::IsolateLines(fmt::format("{}:", errorcode)));
    return fmt::format("{}\n{} : {}", errorMessage, errorcodestring, errorcode);
}

void CommonPopUpScreen::Enable(bool shouldEnable, bool isNoInternetPopUp) {
    const Variant* wanted = !shouldEnable ? nullptr : isNoInternetPopUp ? &noInternetPopUp : &errorPopUp;
    // Done before the early return below, so a waiting overlay is hidden even when the dialog is
    // open already and only its texts have changed.
    if (wanted)
        LoadingScreen::Hide();
    // The same layout stays as it is, without replaying its animation; closing a closed dialog
    // also ends here.
    if (wanted == shown)
        return;

    // When one layout replaces the other, the old one is reset and hidden first, so the two are
    // never left showing together.
    if (const Variant* previous = std::exchange(shown, wanted)) {
        previous->transition->ResetAnimation();
        previous->holder->SetActive(false);
    }
    if (shown) {
        shown->holder->SetActive(true);
        shown->transition->PlayAnimation();
    }
    // A change within the same frame replaces the pending update, leaving one routine to settle
    // the flag.
    following.Stop();
    following = StartRoutine(FollowOpenState());
}

Routine CommonPopUpScreen::FollowOpenState() {
    co_await engine::NextFrame();
    // Read after the wait rather than before it, so the flag takes the state the dialog has by
    // then.
    takesBackKey = IsOpen();
}

void CommonPopUpScreen::OnOkayBtnClick() {
    AudioManager::PlayButtonSound();
    CloseAndRun(true);
}

void CommonPopUpScreen::OnCancelButtonClick() {
    CloseAndRun(false);
}

void CommonPopUpScreen::OnCloseBtnClick() {
    AudioManager::PlayButtonSound();
    // Backing out of a log-out question means no. For other notices it means the same as okay.
    CloseAndRun(!_isLogoutPopup);
}

// Closing comes first, since the action may well show the dialog again.
void CommonPopUpScreen::CloseAndRun(bool runsAction) {
    // Taken out of the member before it runs, so an action that shows the dialog again can store
    // its own follow-up without this call wiping it.
    const Action action = std::exchange(popUpCloseCallBack, {});
    Enable(false);
    if (runsAction)
        action();
}

} // namespace game
