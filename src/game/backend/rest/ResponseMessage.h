#pragma once

#include "engine/storage/Json.h"

namespace game {

enum class RequestState { Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

/// The server's failure codes; the game itself makes up 0, 12 and 13.
enum class BadRequestType {
    None = 0,
    LoggedInOtherDevice = 10,
    ServerDown = 11,
    SomethingWentWrong = 12,
    NoInternet = 13,
    MethodNotFound = 201,
    InvalidAuthToken = 204,
    ParameterMandatory = 207,
    ParamShouldNotBeEmpty = 208,
    InvalidBool = 209,
    InvaildInputInteger = 210,
    InvalidInputString = 211,
    GoogleIdIsMandatory = 228,
    InsufficientResouce = 230,
    AlreadyLinkedAccount = 243,
    FbNotConnected = 249,
    NoSuchMatch = 261,
    RunEventEnded = 262,
    RequestedResourceCouldNotBeFound = 404,
    InternalServerError = 500,
};

enum class ResponseCode {
    SUCCESS = 1,
    INVALID_USER = 201,
    AUTHENTICATION_INVALID = 202,
    INVALID_ACOUNT = 230,
    INVALID_PASSWORD = 233,
    INVALID_EMAIL_ID = 234,
    LOGGEDIN_IN_OTHER_DEVICE = 234,
    USERNAME_ALREADY_TAKEN = 235,
};

/// The base of every reply model. The game fills these members in; they never travel.
struct ResponseMessage {
    bool isError = false;
    /// 0 when no envelope could be read.
    int responseCode = 0;
    RequestState State = RequestState::Initial;
    std::string infoMessage;
    /// The request manager's number for the request.
    int lastRequest = 0;

    bool Is(BadRequestType code) const { return responseCode == static_cast<int>(code); }
    void Fields(engine::JsonFields&) {}
};

/// The envelope of every reply.
struct ResponseData {
    int responseCode = 0;
    engine::Json responseMsg;
    std::string responseInfo;

    bool IsSuccess() const { return responseCode == static_cast<int>(ResponseCode::SUCCESS); }
    void Fields(engine::JsonFields& f) {
        f("responseCode", responseCode)("responseMsg", responseMsg)("responseInfo", responseInfo);
    }
};

} // namespace game
