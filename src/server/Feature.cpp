/*
 * Gathers registered features into one list, in call order.
 */
#include "server/Feature.h"

namespace server {

namespace {

// Built on first call, so other files' static initializers can use it.
std::vector<Feature>& Features() {
    static std::vector<Feature> features;
    return features;
}

} // namespace

bool RegisterFeature(Feature feature) {
    Features().push_back(std::move(feature));
    return true;
}

const std::vector<Feature>& AllFeatures() {
    return Features();
}

} // namespace server
