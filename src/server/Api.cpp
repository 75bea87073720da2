/*
 * Runs the backend behind a single call: Answer takes a request's fields and returns a JSON
 * envelope, also for refusals and standard exceptions. The constructor creates the features'
 * tables and lets the features prepare their data before any request is served. A request then
 * passes the application key, the method lookup and authentication before its method runs and the
 * transaction is committed. One mutex is held from start to end, so requests are handled one at a
 * time.
 */
#include "server/Api.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "server/Feature.h"
#include "server/features/Users.h"

namespace server {

namespace {

Catalogues LoadCatalogues() {
    std::vector<std::string> files = engine::Assets::List("server");
    files.insert(files.end(), {"settings/characters.json", "settings/cities.json"});
    Catalogues catalogues;
    // Keyed by the bare file name: "settings/cities.json" is found under "cities". Of two files
    // with the same name, the later in the list would win.
    for (const std::string& file : files)
        catalogues[std::filesystem::path(file).stem()] = engine::LoadJsonAsset(file);
    return catalogues;
}

// The result refers into the list that AllFeatures gives, so that list has to outlive the request.
const Method& FindMethod(const std::string& name) {
    for (const Feature& feature : AllFeatures())
        if (const auto found = std::ranges::find(feature.methods, name, &Method::name); found != feature.methods.end())
            return *found;
    throw Refusal{Code::MethodNotFound, "There is no such method"};
}

// Public methods get user 0 without a look at the fields. Access::User demands an id; any other
// level lets 0 through as nobody, but an id that is given must still come with its token.
int Authenticate(Call& call, Access access) {
    if (access == Access::Public)
        return 0;
    const int userId = call.Int("user_id");
    if (userId == 0 && access == Access::User)
        throw Refusal{Code::NotAuthenticated, "Nobody is signed in"};
    if (userId != 0 && !IsTokenOf(call, userId, call.OptionalText("access_token")))
        throw Refusal{Code::InvalidAuthToken, "The access token is not valid"};
    return userId;
}

/// Even a failure carries a data object: without one the game takes it for a broken reply.
Json Envelope(Code code, const Json& data, std::string_view info) {
    return Json::Object({{"responseCode", static_cast<int>(code)},
                         {"responseMsg", data.IsNull() ? Json::Object() : data},
                         {"responseInfo", info}});
}

std::string Tables() {
    std::string tables;
    for (const Feature& feature : AllFeatures())
        tables += feature.tables + ";\n";
    return tables;
}

} // namespace

Api::Api(const Settings& settings)
    : settings(settings), catalogues(LoadCatalogues()), db(settings.dataDir / Settings::DATABASE, Tables()) {
    engine::crypto::Ready();
    // One transaction covers all the features, so if one of them throws while preparing, the
    // commit is not reached for any.
    Database::Transaction transaction(db);
    Call call(db, settings, catalogues);
    for (const Feature& feature : AllFeatures())
        if (feature.prepare)
            feature.prepare(call);
    transaction.Commit();
}

std::string Api::Answer(Call::Fields fields) {
    const std::scoped_lock lock(mutex);
    try {
        // Built inside the try, so an exception thrown while making the call is answered with an
        // envelope too.
        Call call(db, settings, catalogues, std::move(fields));
        return Run(call);
    } catch (const Refusal& refusal) {
        return Envelope(refusal.code, nullptr, refusal.info).Dump();
    } catch (const std::exception& error) {
        // The details go to the log only; the game gets a general text, whereas a refusal passes
        // on its own code and words.
        engine::log::Error("The backend failed: {}", error.what());
        return Envelope(Code::InternalError, nullptr, "Internal server error").Dump();
    }
}

std::string Api::Run(Call& call) {
    if (!engine::crypto::SecretsMatch(call.Text("applicationKey"), settings.applicationKey))
        throw Refusal{Code::NotAuthenticated, "The application key is not valid"};
    const Method& method = FindMethod(call.Text("methodName"));

    // Authentication, the method and the making of the answer all happen inside the transaction,
    // and a throw from any of them skips the commit.
    Database::Transaction transaction(db);
    call.userId = Authenticate(call, method.access);
    // The answer's text is made whole before the commit: a failure to make it, in a memory shortage say, must not tell
    // the player that nothing was kept of what was. What comes after the commit only moves it.
    const Json data = method.run(call);
    // A method can decline without throwing by setting the call's code. What it wrote is then
    // still committed, unlike after a thrown Refusal.
    std::string answer = Envelope(call.code, data, call.code == Code::Success ? "Success" : "Declined").Dump();
    transaction.Commit();
    return answer;
}

} // namespace server
