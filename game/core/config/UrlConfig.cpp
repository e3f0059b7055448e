/*
 * Builds the back-end endpoint strings from two base addresses kept in one lazily made state
 * object. The setters normalise a base to end with a slash, and each endpoint is joined anew on
 * every call, so a changed base takes effect at once. Without a base the matching endpoints are
 * empty strings.
 */
#include "game/core/config/UrlConfig.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Registry.h"

namespace game {
namespace {

// Turns "host" into "host/" and leaves "host/" alone. Empty stays empty, because Join() takes that
// as no base; a lone "/" would pass its check.
std::string WithSlash(const std::string& url) { return url.empty() || url.back() == '/' ? url : url + "/"; }

struct Bases {
    std::string base = [] {
        const char* env = std::getenv("SNOWFIELD_BACKEND");
        return WithSlash(env ? env : "");
    }();
    // Has no environment fallback, so the older endpoints stay empty until SetOldBaseUrl() is
    // called.
    std::string oldBase;
};

// Read from the environment at first use; Registry::ResetAll() goes back to before it.
Bases& State() {
    static std::optional<Bases> bases;
    // A static initialiser runs once, so the reset callback is registered a single time however
    // often State() is called.
    static const bool registered = [] {
        eng::Registry::Add([] { bases.reset(); });
        return true;
    }();
    (void)registered;
    // Makes the state again after a reset, rereading the environment. References from before the
    // reset are no longer valid, so they must not be stored.
    if (!bases) bases.emplace();
    return *bases;
}

std::string& Base() { return State().base; }
std::string& OldBase() { return State().oldBase; }

// Nothing is made without a base: the endpoints are asked for on every progress report.
std::string Join(const std::string& base, std::string_view prefix, std::string_view path = {}) {
    if (base.empty()) return std::string();
    std::string url;
    url.reserve(base.size() + prefix.size() + path.size());
    url.append(base).append(prefix).append(path);
    return url;
}

constexpr std::string_view kOldPrefix = "2016-08-15/proxy/rimehold/";

}  // namespace

// State() reads the environment before this assignment, so the explicit base replaces that value.
void UrlConfig::SetBaseUrl(const std::string& url) { Base() = WithSlash(url); }
void UrlConfig::SetOldBaseUrl(const std::string& url) { OldBase() = WithSlash(url); }

std::string UrlConfig::AWS_BASE_URL() { return Base(); }
std::string UrlConfig::AWS_LOGIN() { return Join(Base(), "users/login"); }
std::string UrlConfig::AWS_REFRESH_DATA() { return Join(Base(), "users/refresh_data"); }
std::string UrlConfig::AWS_REPORT_ERR() { return Join(Base(), "users/report_err"); }
std::string UrlConfig::LOGIN() { return Join(OldBase(), kOldPrefix, "login/"); }
std::string UrlConfig::REFRESH_DATA() { return Join(OldBase(), kOldPrefix, "refresh_data/"); }
std::string UrlConfig::REPORT_ERR() { return Join(OldBase(), kOldPrefix, "report_err/"); }

}  // namespace game
