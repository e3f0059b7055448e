#pragma once
#include <string>

namespace game {

// Back-end endpoints. The bases are deployment settings: the base comes from `--backend URL` (SetBaseUrl) or,
// failing that, the environment variable SNOWFIELD_BACKEND; a base always ends with "/". With no base set every
// endpoint is empty, which the HTTP client reports as a failed request. Registry::ResetAll() takes the bases back to
// what the process started with.
class UrlConfig {
public:
    static void SetBaseUrl(const std::string& url);
    static void SetOldBaseUrl(const std::string& url);

    static std::string AWS_BASE_URL();
    static std::string AWS_LOGIN();
    static std::string AWS_REFRESH_DATA();
    static std::string AWS_REPORT_ERR();
    // The older endpoint; only every fifth progress report goes there.
    static std::string LOGIN();
    static std::string REFRESH_DATA();
    static std::string REPORT_ERR();
};

}  // namespace game
