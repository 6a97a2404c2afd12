/*
 * Fetches from a small local server and checks what reaches the callback. The helper get() starts
 * a request and runs frames until the answer comes, since answers are delivered by the frame loop
 * and not inside httpGet(). The tests vary the server's reply or the address, and the last one
 * shuts the engine down with a request under way.
 */
#include "support/EngineTest.h"

#include "engine/io/Http.h"
#include "support/OneShotServer.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

class HttpTest : public EngineTest {
protected:
    // Keeps a proxy set in the environment from taking the requests to the local server.
    HttpTest() { setenv("no_proxy", "127.0.0.1", 1); }

    static HttpResponse get(const HttpRequest& request)
    {
        // Shared with the callback, which may still be called after get() has given up and
        // returned.
        const auto answers = std::make_shared<std::vector<HttpResponse>>();
        httpGet(request, [answers](const HttpResponse& response) { answers->push_back(response); });
        EXPECT_TRUE(answers->empty()) << "answered inside the request";
        for (int frame = 0; answers->empty() && frame < 10000; ++frame) {
            std::this_thread::sleep_for(2ms);
            runFrames(1);
        }
        // Two further frames give a wrongly repeated answer the chance to show in the count.
        runFrames(2);
        EXPECT_EQ(answers->size(), 1u);
        return answers->at(0);
    }
};

TEST_F(HttpTest, DeliversTheBodyInALaterFrame)
{
    const OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnoon");
    const HttpResponse response = get({server.url});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "noon");
}

TEST_F(HttpTest, BadRepliesFail)
{
    Files::write(folder() + "secret", "secret");
    // Among them are a body of 9 bytes where 40 were promised, one of 3 MiB, and a redirect to a
    // local file that does exist.
    const std::string replies[] = {
        "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\ncut short",
        "HTTP/1.1 200 OK\r\n\r\n" + std::string(3 << 20, 'x'),
        "HTTP/1.1 302 Found\r\nLocation: file://" + folder() + "secret\r\n\r\n",
        "not a web server",
        "",
    };
    for (const std::string& reply : replies) {
        const OneShotServer server(reply);
        const HttpResponse response = get({server.url, 1, 1});
        EXPECT_FALSE(response.succeeded) << reply.substr(0, 60);
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched)
{
    Files::write(folder() + "secret", "secret");
    for (const std::string& url : {std::string(), std::string("http://"), "file://" + folder() + "secret"}) {
        const HttpResponse response = get({url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, ShuttingDownNeitherWaitsForNorDeliversAnAnswer)
{
    const OneShotServer silent("");
    httpGet({silent.url}, [](const HttpResponse&) { ADD_FAILURE() << "answered after the end"; });
    const auto start = std::chrono::steady_clock::now();
    engine::shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // A late answer would be delivered in these frames and fail the test.
    runFrames(2);
}

}  // namespace
