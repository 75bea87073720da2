/*
 * Connects to the store with a product list read from a JSON asset; a product's position in that
 * list is the index used by the rest of the shop. Until the connection succeeds, and for a product
 * the store does not know, a purchase is refused on the spot. Otherwise the answer comes later,
 * through the two store events subscribed in OnCreate. Refusals, failures and successes all end in
 * PurchaseResult, and the store is told to forget a purchase only when the controller calls
 * CompletePurchase.
 */
#include "game/shop/purchase/PurchaseScript.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/common/Singleton.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/PurchaseController.h"

namespace game {

REGISTER_COMPONENT(PurchaseScript);

using platform::Services;

namespace {

constexpr std::string_view NOT_AVAILABLE =
    "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";

// The refusal reaches the controller before BuyProduct returns, and carries nothing but the
// product id.
void Refuse(const std::string& productId, std::string_view reason) {
    PurchaseController::Instance()->PurchaseResult(false, reason, {.productId = productId});
}

} // namespace

void PurchaseScript::Bind(Binder& scene) {
    std::string file;
    scene.RequiredValue("androidProducts", file);
    androidProducts = engine::LoadJsonAsset<std::vector<ProductInfo>>(file);
}

void PurchaseScript::OnCreate() {
    DestroyIfDuplicate(*this);
    Services::Store().onPurchased.Add({this, &PurchaseScript::ProcessPurchase});
    Services::Store().onPurchaseFailed.Add({this, &PurchaseScript::OnPurchaseFailed});
}

void PurchaseScript::InitialiseProduct(Callback<bool> initialisingStates) {
    // Purchases are refused from here until the store has answered, also when it is set up a
    // second time.
    isInitialized = false;
    std::vector<platform::StoreProduct> products;
    for (const ProductInfo& product : androidProducts)
        products.push_back({.id = product.id, .kind = product.type});
    // The state and the prices are set before the callback runs, so it can already buy and show
    // them.
    const auto onAnswer = [this, initialisingStates](bool connected) {
        if (connected)
            OnInitialized();
        else
            Log::Print("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
        initialisingStates(connected);
    };
    Services::Store().Connect(std::move(products), {this, onAnswer});
}

void PurchaseScript::OnInitialized() {
    Log::Print("OnInitialized: PASS");
    isInitialized = true;
    for (ProductInfo& product : androidProducts)
        product.localisedPrice = Services::Store().Product(product.id).value_or(platform::StoreProduct()).priceText;
}

// An index outside the list throws before InApp is broadcast. The matching false follows once the
// store has answered, from OnPurchaseFailed or HandleOnPurchseSuccess.
void PurchaseScript::BuyProduct(int pid) {
    const std::string& productId = GetProduct(pid).id;
    EventConstants::InApp.Broadcast(true);
    BuyProductID(productId);
}

void PurchaseScript::BuyProductID(const std::string& productId) {
    if (!isInitialized) {
        Log::Print("{}", NOT_INITIALIZED);
        return Refuse(productId, NOT_INITIALIZED);
    }
    if (!Services::Store().Product(productId)) {
        Log::Print("{}{}", NOT_AVAILABLE, productId);
        return Refuse(productId, NOT_AVAILABLE);
    }
    Log::Print("Purchasing product asychronously: '{}'", productId);
    Services::Store().Purchase(productId);
}

void PurchaseScript::ProcessPurchase(const platform::StorePurchase& purchase) {
    PurchaseController::Instance()->PurchaseResult(true, "Product purchased successfully.", purchase);
}

void PurchaseScript::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason) {
    Log::Print("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, engine::EnumName(reason));
    EventConstants::InApp.Broadcast(false);
    // The store may hold a purchase of this product although the attempt failed. Passing it on
    // gives the controller its transaction to work with; otherwise only the product id is known.
    const auto held = Services::Store().HeldPurchase(productId);
    PurchaseController::Instance()->PurchaseResult(false, engine::EnumName(reason),
                                                   held.value_or(platform::StorePurchase{.productId = productId}));
}

void PurchaseScript::CompletePurchase(const platform::StorePurchase& purchase) {
    Services::Store().Confirm(purchase);
}

void PurchaseScript::RestorePurchases(Callback<bool> done) {
    // Here what is owned comes back with the player's account, or by buying it again, which costs nothing.
    Log::Print("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
    done(false);
}

int PurchaseScript::GetIndex(std::string_view id) const {
    const auto found = std::ranges::find(androidProducts, id, &ProductInfo::id);
    return found == androidProducts.end() ? -1 : static_cast<int>(found - androidProducts.begin());
}

// The range is checked first because GetProduct throws for a bad index, such as the -1 that
// GetIndex returns for an unknown id.
std::string PurchaseScript::GetLocalisedAmount(int index) const {
    return index >= 0 && index < std::ssize(androidProducts) ? GetProduct(index).localisedPrice : "";
}

} // namespace game
