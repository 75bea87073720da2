/*
 * Holds the backend's replies about accounts, each built on `ResponseMessage`, with a `Fields`
 * method that ties the JSON keys to the members. A key has to match the server's spelling exactly,
 * and a new member needs an entry there as well.
 */
#pragma once

#include "game/backend/rest/ResponseMessage.h"

namespace game {

struct LoginResponse : ResponseMessage {
    // The login code takes 0 to mean that there is no user.
    int user_id = 0;
    std::string user_name;
    std::string access_token;
    // Decides the transfer: true leads to an upload of what is on the device.
    bool new_user = false;

    void Fields(engine::JsonFields& f) {
        f("user_id", user_id)("user_name", user_name)("access_token", access_token)("new_user", new_user);
    }
};

struct LinkUserResponse : ResponseMessage {
    int user_id = 0;
    std::string user_name;
    std::string access_token;
    bool new_user = false;
    std::string facebook_id;
    // The reward for a social link is paid only when this is true.
    bool new_fb_id = false;
    std::string google_id;

    void Fields(engine::JsonFields& f) {
        f("user_id", user_id)("user_name", user_name)("access_token", access_token)("new_user", new_user);
        f("facebook_id", facebook_id)("new_fb_id", new_fb_id)("google_id", google_id);
    }
};

struct UserStatusResponse : ResponseMessage {
    bool status = false;

    void Fields(engine::JsonFields& f) { f("status", status); }
};

struct DeviceInfoResponse : ResponseMessage {
    int temp_user_id = 0;

    void Fields(engine::JsonFields& f) { f("temp_user_id", temp_user_id); }
};

struct GetConfigResponse : ResponseMessage {
    std::string android_build_version;
    std::string ios_build_version;

    void Fields(engine::JsonFields& f) {
        f("android_build_version", android_build_version)("ios_build_version", ios_build_version);
    }
};

} // namespace game
