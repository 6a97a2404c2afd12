/*
 * Listens on a loopback port that the kernel picks, puts the address in url, and serves one
 * connection from a thread of its own. The destructor ends the socket, then joins the thread that
 * uses it.
 */
#pragma once

#include "engine/Base.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

/// Gives one reply to one request on this machine; with an empty reply it keeps the caller waiting.
class OneShotServer {
public:
    explicit OneShotServer(std::string reply) : socket_(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(socket_, 1);
        // Port 0 was asked for, so the real one has to be read back.
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        url = format("http://127.0.0.1:%d/", ntohs(address.sin_port));
        // Without the thread nothing is accepted, yet the backlog lets a caller connect and wait.
        if (!reply.empty())
            server_ = std::thread([this, reply] { serve(reply); });
    }
    // The shutdown wakes a thread still blocked in accept, or the join would hang.
    ~OneShotServer()
    {
        ::shutdown(socket_, SHUT_RDWR);
        if (server_.joinable())
            server_.join();
        close(socket_);
    }

    std::string url;

private:
    void serve(const std::string& reply) const
    {
        const int caller = accept(socket_, nullptr, nullptr);
        char request[4096];
        recv(caller, request, sizeof request, 0);
        send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(caller);
    }

    int socket_;
    std::thread server_;
};
