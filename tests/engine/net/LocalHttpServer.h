#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A small HTTP/1.1 server on 127.0.0.1 at a free port, one thread per connection, for client tests.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;                          // path and query
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        double stallSeconds = 0;  // wait this long (or until the server stops) before answering
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();

    std::string Url(const std::string& path = "") const;
    std::vector<Request> Received() const;

private:
    void AcceptLoop();
    void Serve(int fd);
    bool Stall(double seconds);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<Request> received_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
