#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/FormFields.h"
#include "engine/net/HttpClient.h"
#include "game/core/net/IWebRequestCallback.h"

namespace game {

// The transport under HttpMgr: a component on the start-up manager's object (kept across scene loads) that runs
// each request as a routine: wait for the end of the frame, hand it to the engine's HTTP client (which sends what
// it was given at the end of the frame), wait for the reply, report it to the callback. Nothing is retried.
class HttpUtil : public eng::Component {
public:
    static constexpr int WEB_REQUEST_TIMEOUT = 5;  // seconds

    // Start-up calls this once with its own object; the other operations need it.
    static void Init(eng::GameObject& host);
    static HttpUtil* Instance();

    // Form post; timeout in whole seconds. Main thread only.
    static void Post(const std::string& url, const eng::FormFields& formFields,
                     std::shared_ptr<IWebRequestCallback> callback, int timeout);
    static void Get(const std::string& url, const eng::FormFields* queryDict,
                    std::shared_ptr<IWebRequestCallback> callback, int timeout);
    static void Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, int timeout);
    // url with the pairs appended as a query ("&" when url already has "?"); no map leaves url unchanged.
    static std::string BuildUrl(const std::string& url, const eng::FormFields* queryDict);

private:
    using Send = std::function<void(eng::HttpClient::Callback done)>;

    static void Start(const std::string& url, Send send, std::shared_ptr<IWebRequestCallback> callback);
    void RunRequest(const std::string& url, Send send, std::shared_ptr<IWebRequestCallback> callback);
    static void Report(const std::string& url, const eng::HttpResult& result,
                       const std::shared_ptr<IWebRequestCallback>& callback);
};

}  // namespace game
