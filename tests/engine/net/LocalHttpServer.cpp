/*
 * Implements the test server with plain POSIX sockets. The constructor binds a loopback port and
 * starts the accept thread, which gives each connection a thread running Serve: read one request,
 * record it, ask the handler, perhaps stall, reply and close. The mutex guards the recorded
 * requests and the list of threads, and together with the condition variable it lets the
 * destructor wake stalled replies. The handler runs on connection threads, possibly several at
 * once.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>

namespace testing_support {
namespace {

// Taking unsigned char keeps tolower defined for bytes above 127, which could be negative as plain
// char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The carriage return counts as blank because getline splits at the line feed and leaves it on.
// Text that is all blank gives an empty string.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool ReadMore(int fd, std::string& buffer) {
    char chunk[4096];
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    // Zero means the peer closed and a negative value an error; either way no more of the request
    // will come.
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    return true;
}

bool ReadRequest(int fd, LocalHttpServer::Request& request) {
    std::string buffer;
    size_t headerEnd;
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos)
        if (!ReadMore(fd, buffer)) return false;
    std::istringstream head(buffer.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream requestLine(line);
    requestLine >> request.method >> request.target;
    while (std::getline(head, line)) {
        size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
    // No length header means no body, as with a GET.
    size_t length = request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
    // The read that completed the headers may have brought part of the body too. The 4 skips the
    // blank line's two CR LF pairs.
    request.body = buffer.substr(headerEnd + 4);
    while (request.body.size() < length)
        if (!ReadMore(fd, request.body)) return false;
    return true;
}

void WriteReply(int fd, const LocalHttpServer::Reply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nContent-Type: text/plain\r\n" +
                       "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                       reply.body;
    // A client that timed out may have closed its end; without MSG_NOSIGNAL the write could raise
    // SIGPIPE and end the whole test process.
    send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // any free port
    bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listenFd_, 16);
    socklen_t size = sizeof addr;
    // Binding to port 0 lets the system choose, so the real port has to be read back before Url
    // can use it.
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &size);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Setting the flag under the lock keeps a Stall from testing it, missing the notification
        // and then sleeping its full time.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // The acceptor goes first, since it adds to connections_; after that the list can be walked
    // without the lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    close(listenFd_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void LocalHttpServer::AcceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop see stopping_ even when nobody connects.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

// True means the full time passed and the reply is due; false means the server is stopping and the
// reply is skipped.
bool LocalHttpServer::Stall(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}

void LocalHttpServer::Serve(int fd) {
    Request request;
    if (ReadRequest(fd, request)) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Recorded before the handler runs, so a client that has its reply can count on
            // finding the request in Received.
            received_.push_back(request);
        }
        Reply reply = handler_(request);
        if (reply.stallSeconds <= 0 || Stall(reply.stallSeconds)) WriteReply(fd, reply);
    }
    close(fd);
}

}  // namespace testing_support
