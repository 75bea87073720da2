#pragma once

#include <string>

namespace game {

enum class AdUnitType;

/// One ad slot of a network that addresses its ads by unit id.
class BaseAdUnit {
public:
    virtual ~BaseAdUnit() = default;

    virtual AdUnitType GetAdUnitType() const = 0;
    virtual void RequestAds() {}
    virtual void ShowAds() = 0;
    virtual void DestroyAds() = 0;
    virtual void Initialize(std::string androidId, std::string appleId) {
        androidAdId = std::move(androidId);
        appleAdId = std::move(appleId);
    }
    virtual void Dispose() { DestroyAds(); }

    const std::string& AndroidAdId() const { return androidAdId; }
    const std::string& AppleAdId() const { return appleAdId; }

private:
    std::string androidAdId, appleAdId;
};

} // namespace game
