/*
 * Starts the browser opener as a child process, and makes one blocking request and reply exchange
 * over a TCP socket that is closed before returning.
 */
#include "platform/Desktop.h"

#include <netdb.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace Rada
{

bool Desktop::OpenUrl(const char* theUrl)
{
    if (theUrl == nullptr || *theUrl == 0)
        return false;
    char program[] = "xdg-open";
    std::string url(theUrl);
    // posix_spawnp takes non-const argument pointers, hence the local copies of both strings. A
    // true result means that the opener started, not that a page was shown.
    char* argv[] = {program, url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0)
        return false;
    // Reap it in the background so that no zombie stays behind.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool Desktop::PostToHost(const char* theHost, const std::string& theRequest, int32_t theTimeoutMs,
                         std::string& theReply)
{
    std::string host(theHost != nullptr ? theHost : ""), port = "80";
    // "example:8080" becomes host "example" and port "8080"; without a colon the port stays "80".
    if (size_t colon = host.find(':'); colon != std::string::npos)
    {
        port = host.substr(colon + 1);
        host.erase(colon);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &addresses) != 0)
        return false;
    int socketFile = -1;
    // Tries the resolved addresses in order and keeps the first that connects; a failed socket is
    // closed before the next try.
    for (addrinfo* a = addresses; a != nullptr && socketFile < 0; a = a->ai_next)
    {
        socketFile = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (socketFile >= 0 && connect(socketFile, a->ai_addr, a->ai_addrlen) != 0)
        {
            close(socketFile);
            socketFile = -1;
        }
    }
    freeaddrinfo(addresses);
    if (socketFile < 0)
        return false;
    bool ok = true;
    size_t sent = 0;
    while (ok && sent < theRequest.size())
    {
        // The timeout applies to each wait, not to the whole exchange: with 5000 ms, a peer that
        // makes progress every 4 seconds never times out. MSG_NOSIGNAL turns a closed connection
        // into a failed send instead of a SIGPIPE.
        pollfd wait{socketFile, POLLOUT, 0};
        ssize_t n = poll(&wait, 1, theTimeoutMs) == 1
                        ? send(socketFile, theRequest.data() + sent, theRequest.size() - sent, MSG_NOSIGNAL)
                        : -1;
        ok = n > 0;
        if (ok)
            sent += static_cast<size_t>(n);
    }
    char buffer[4096];
    while (ok)
    {
        pollfd wait{socketFile, POLLIN, 0};
        if (poll(&wait, 1, theTimeoutMs) != 1)
        {
            ok = false;
            break;
        }
        ssize_t n = recv(socketFile, buffer, sizeof buffer, 0);
        if (n <= 0)
        {
            // Zero bytes means that the peer closed in order, which is the normal end of the
            // reply; a negative count is an error.
            ok = n == 0;
            break;
        }
        // Past 65536 bytes the data is still read but discarded, so a long reply can finish
        // normally.
        if (theReply.size() < 65536)
            theReply.append(buffer, static_cast<size_t>(n));
    }
    close(socketFile);
    return ok;
}

uint64_t Desktop::ThreadId()
{
    return static_cast<uint64_t>(syscall(SYS_gettid));
}

} // namespace Rada
