/*
 * Acts as a store with a shelf of prices, a sheet to pay on and a list of held purchases kept in
 * services/store.json. Connect fills the products and has to succeed first, because a purchase is
 * looked up only among them. Purchase queues an id, ServeNext decides its fate, and both Charge
 * and Fail end in Finish, which delivers the event and starts the next request. A charged purchase
 * is held unconfirmed until Confirm is called, and each successful Connect raises the unconfirmed
 * ones again.
 */
#include "platform/StoreService.h"

#include "engine/crypto/Crypto.h"
#include "engine/net/Http.h"
#include "platform/local/Install.h"
#include "platform/local/Sheet.h"
#include "platform/local/StandIn.h"

#include <deque>

namespace platform::local {

namespace {

using Kind = StoreProduct::Kind;

struct Listing {
    std::string id, title, price;

    void Fields(engine::JsonFields& f) { f("id", id)("title", title)("price", price); }
};

/// What is on sale. The local backend reads the same file, as a real one would ask the store.
struct Shelf {
    std::string receiptKey;
    std::vector<Listing> products;

    void Fields(engine::JsonFields& f) { f("receiptKey", receiptKey)("products", products); }
};

/// A purchase that the store remembers: a consumable until it is confirmed, anything else for as long as it is owned.
struct Held {
    StorePurchase purchase;
    Kind kind = Kind::Consumable;
    bool isConfirmed = false;

    void Fields(engine::JsonFields& f) {
        f("productId", purchase.productId)("transactionId", purchase.transactionId)("receipt", purchase.receipt);
        f("kind", kind)("isConfirmed", isConfirmed);
    }
};

class LocalStore final : public StoreService {
    void Connect(std::vector<StoreProduct> wanted, engine::Callback<bool> done) override {
        standIn.Answer({this, [=, this] {
                            // Looked at when the answer is due, not when Connect was called, so a
                            // switch changed during the wait counts.
                            if (IsDown())
                                return done(false);
                            Stock(wanted);
                            done(true);
                            // Comes after done, so the caller has heard of the connection before
                            // old purchases arrive.
                            Redeliver();
                        }});
    }

    std::optional<StoreProduct> Product(std::string_view id) const override {
        const auto found = std::ranges::find(products, id, &StoreProduct::id);
        return found == products.end() ? std::nullopt : std::optional(*found);
    }

    std::optional<StorePurchase> HeldPurchase(std::string_view id) const override {
        for (const Held& each : held)
            if (each.purchase.productId == id)
                return each.purchase;
        return std::nullopt;
    }

    void Purchase(std::string_view id) override {
        waiting.emplace_back(id);
        // A size of 1 means that no other request was running. Otherwise Finish gets to this id in
        // its turn; serving it here as well could put two sheets up at once.
        if (waiting.size() == 1)
            ServeNext();
    }

    void Confirm(const StorePurchase& purchase) override {
        // A confirmation made while the store is down is not recorded, so the next successful
        // Connect raises the purchase again.
        if (IsDown())
            return;
        for (Held& each : held)
            each.isConfirmed |= each.purchase.transactionId == purchase.transactionId;
        // A confirmed consumable is forgotten and can be bought again. Other kinds stay, so
        // HeldPurchase goes on finding them.
        std::erase_if(held, [](const Held& each) { return each.isConfirmed && each.kind == Kind::Consumable; });
        standIn.Save(held);
    }

    bool IsDown() const { return standIn.GetBehaviour() == Behaviour::Fail || !engine::Http::IsOnline(); }

    const Listing* FindListing(std::string_view id) const {
        const auto found = std::ranges::find(shelf.products, id, &Listing::id);
        return found == shelf.products.end() ? nullptr : &*found;
    }

    void Stock(const std::vector<StoreProduct>& wanted) {
        products.clear();
        // The kind comes from the game and the price from the shelf. A product without a listing
        // is left out, and buying it fails as unavailable.
        for (const StoreProduct& product : wanted)
            if (const Listing* listing = FindListing(product.id))
                products.push_back({product.id, product.kind, listing->price});
    }

    void Redeliver() {
        // Loops over a copy, because a listener may call Confirm, which erases from the held list.
        for (const Held& each : std::vector(held))
            if (!each.isConfirmed)
                onPurchased.Raise(each.purchase);
    }

    void ServeNext() {
        // The id stays at the front until Finish removes it, since Fail still reads it there.
        const std::optional<StoreProduct> product = Product(waiting.front());
        if (!product)
            return Fail(PurchaseFailure::ProductUnavailable);
        // Has to come before the refusing check, which is true for Fail as well. That leaves only
        // Cancel to be reported there as the player's own choice.
        if (IsDown())
            return RefusePayment(*product);
        if (standIn.IsRefusing())
            return Fail(PurchaseFailure::UserCancelled);
        // This also stops a second purchase of a consumable whose first one still waits for
        // Confirm.
        if (HeldPurchase(product->id))
            return Fail(PurchaseFailure::DuplicateTransaction);
        const auto onClosed = [this, product](bool confirmed) {
            if (confirmed)
                Charge(*product);
            else
                Fail(PurchaseFailure::UserCancelled);
        };
        // The listing cannot be null here: Stock lets in only products that have one, and the
        // shelf never changes.
        Sheet::Show({.titleKey = "TEST_STORE",
                     .heading = FindListing(product->id)->title,
                     .body = product->priceText,
                     .confirmKey = "SHEET_BUY"},
                    {this, onClosed});
    }

    /// A phone's store says so in its own sheet, and the game hears of it once the player has read it.
    void RefusePayment(const StoreProduct& product) {
        Sheet::Show(
            {.titleKey = "TEST_STORE", .heading = FindListing(product.id)->title, .bodyKey = "SHEET_PAYMENT_FAILED"},
            {this, [this](bool) { Fail(PurchaseFailure::Unknown); }});
    }

    void Charge(const StoreProduct& product) {
        const std::string transactionId = engine::crypto::RandomId();
        // The receipt is the claim followed by its signature: product "coins" with transaction
        // "ab12" gives "coins:ab12:" and then the hex HMAC of "coins:ab12" under the shelf's key.
        const std::string claim = product.id + ':' + transactionId;
        const std::string signature = engine::crypto::ToHex(engine::crypto::HmacSha256(shelf.receiptKey, claim));
        const StorePurchase purchase{product.id, transactionId, claim + ':' + signature};
        // The subscriptions are one group, in which a new one takes the place of the last.
        if (product.kind == Kind::Subscription)
            std::erase_if(held, [](const Held& each) { return each.kind == Kind::Subscription; });
        held.push_back({purchase, product.kind});
        // Saved before the event is queued, so if the game ends in between, a later Connect can
        // still deliver the purchase.
        standIn.Save(held);
        standIn.Record(engine::Json::Object({{"product", product.id}, {"price", product.priceText}}));
        Finish({this, [this, purchase] { onPurchased.Raise(purchase); }});
    }

    void Fail(PurchaseFailure reason) {
        Finish({this, [this, id = waiting.front(), reason] { onPurchaseFailed.Raise(id, reason); }});
    }

    void Finish(engine::Action answer) {
        standIn.Answer({this, [this, answer] {
                            // The answer runs before the pop, so a Purchase made by a listener
                            // finds the queue occupied and only joins it. With the pop first, that
                            // call would start serving at once, and the check below would start
                            // the same request a second time.
                            answer();
                            waiting.pop_front();
                            if (!waiting.empty())
                                ServeNext();
                        }});
    }

    StandIn standIn{"store"};
    const Shelf shelf = engine::LoadJsonAsset<Shelf>("server/store.json");
    std::vector<Held> held = standIn.Load<std::vector<Held>>();
    std::vector<StoreProduct> products;
    /// The products asked for, served one at a time.
    std::deque<std::string> waiting;
};

} // namespace

void InstallStore() {
    Services::Provide<StoreService>(std::make_unique<LocalStore>());
}

} // namespace platform::local
