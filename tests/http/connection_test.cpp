#include "http/connection.h"

#include <sys/socket.h>

#include <thread>

#include "support.h"

namespace scraper {
namespace {

using testing::ElementsAre;

std::pair<Connection, Connection> connectedPair(int flags = 0) {
    std::array<int, 2> ends{};
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | flags, 0, ends.data()), 0);
    return {Connection(Descriptor(ends[0])), Connection(Descriptor(ends[1]))};
}

std::vector<std::string> linesOf(const std::string& input) {
    auto ends = connectedPair();
    const std::jthread sender([&] {
        ends.second.write(input);
        ends.second.close();
    });
    std::vector<std::string> lines;
    for (std::string line; !(line = ends.first.readLine()).empty();) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Connection, LinesEndWithLfCrOrBoth) {
    EXPECT_THAT(linesOf("a\nb\rc\r\n\n\r\r\ncut short"),
                ElementsAre("a", "b", "c", emptyLine, emptyLine, emptyLine));
    const std::string fillsBuffer(3999, 'x');
    EXPECT_THAT(linesOf(fillsBuffer + "\r\nlast\r"), ElementsAre(fillsBuffer, "last"));
}

TEST(Connection, AnOverlongLineComesInPieces) {
    const std::string longest(1'000'000, 'x');
    const std::vector<std::string> expected{longest, longest + "y", "z", longest + "y", "\r\n"};
    EXPECT_TRUE(linesOf(longest + "\n" + longest + "yz\n" + longest + "y\n") == expected);
}

TEST(Connection, OnlyAPeerThatHasGoneIsNoFailure) {
    auto [connection, peer] = connectedPair();
    peer.close();
    connection.write("unheard");
    EXPECT_EQ(connection.readLine(), "");

    EXPECT_EQ(failureOf([] { Connection().write("x"); }), "Bad file descriptor [OSError]");
    EXPECT_EQ(failureOf([] { Connection().readLine(); }), "Bad file descriptor [OSError]");
}

TEST(Connection, AWriteThatKeepsBeingRefusedIsGivenUp) {
    auto ends = connectedPair(SOCK_NONBLOCK);
    EXPECT_EQ(failureOf([&] { ends.first.write(repeated("x", 8'000'000)); }),
              "Resource temporarily unavailable\nAdditional info: Could not send all data. "
              "[OSError]");
}

}  // namespace
}  // namespace scraper
