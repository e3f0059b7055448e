#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/FormFields.h"
#include "engine/net/HttpClient.h"
#include "game/core/net/IWebRequestCallback.h"

namespace game {

// The transport under HttpMgr: a component on the start-up manager's object (kept across scene loads) that runs
// each request as a routine: wait for the end of the frame, hand it to the engine's HTTP client (which sends what
// it was given at the end of the frame), wait for the reply, report it to the callback. Nothing is retried.
// A request's url, fields and reply are held in a kept record that the next request reuses once it is reported,
// so the game side of a periodic post allocates nothing once warm; the engine's client copies what it sends.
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

    // Requests still under way are dropped with their routines: their callbacks are let go, and each record is
    // free again once the client has let go of it too.
    void OnDestroy() override;

private:
    struct Request;

    // Every request record made so far, for the whole run: a reply that arrives after the component went still
    // finds its record.
    static std::vector<std::unique_ptr<Request>>& Requests();

    static Request& TakeRequest(bool post, const std::string& url, std::shared_ptr<IWebRequestCallback> callback,
                                int timeout);
    static void Start(Request& request);
    void RunRequest(Request& request);
    static void Send(Request& request);
    static void Report(Request& request);
};

}  // namespace game
