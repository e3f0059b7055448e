#pragma once
#include <memory>
#include <string>

#include "engine/net/FormFields.h"
#include "engine/net/HttpResult.h"
#include "game/core/net/IWebRequestCallback.h"

namespace game {

// The transport under HttpMgr. Each request is sent at the end of the frame it was made in and reported to its
// callback on the main thread in a later frame; nothing is retried. The engine's HTTP client does the waiting,
// so a request here is only the hand-over of the outcome to the callback.
class HttpUtil {
public:
    static constexpr int WEB_REQUEST_TIMEOUT = 5;  // seconds

    // Start-up calls this once; the other operations need it.
    static void Init();
    static HttpUtil* Instance();

    // Form post; timeout in whole seconds.
    static void Post(const std::string& url, const eng::FormFields& formFields,
                     std::shared_ptr<IWebRequestCallback> callback, int timeout);
    static void Get(const std::string& url, const eng::FormFields* queryDict,
                    std::shared_ptr<IWebRequestCallback> callback, int timeout);
    static void Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, int timeout);
    // url with the pairs appended as a query ("&" when url already has "?"); no map leaves url unchanged.
    static std::string BuildUrl(const std::string& url, const eng::FormFields* queryDict);

private:
    static bool CheckInit(const std::string& url, const std::shared_ptr<IWebRequestCallback>& callback);
    static void Report(const std::string& url, const eng::HttpResult& result,
                       const std::shared_ptr<IWebRequestCallback>& callback);
};

}  // namespace game
