/*
 * Holds the plain data of an offer, with its start and end kept both as numbers and as DateTime
 * values.
 */
#pragma once

#include "engine/dates/DateTime.h"

namespace game {

struct BaseOfferData {
    std::string offer_name;
    double offerStartTime = 0;
    double offerEndTime = 0;
    engine::DateTime start_time;
    engine::DateTime end_time;
    std::string offerImagePath;
    bool is_active = false;
};

/// A store-wide sale.
struct IapDiscountOfferData : BaseOfferData {
    /// In percent.
    double offerDiscount = 0;
};

} // namespace game
