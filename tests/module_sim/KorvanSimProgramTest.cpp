// The real korvan-sim program, driven over its pseudo-terminal as a serial port.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "SimProcess.h"
#include "TransferFixtures.h"
#include "scratch_dir.h"

namespace {

using simtest::Clock;
using simtest::FileHolds;
using simtest::Port;
using simtest::SimProcess;

TEST(KorvanSimProgram, ConfiguresAndReceivesPagesOverItsTerminal) {
    testsupport::ScratchDir dir;
    SimProcess sim({"--quiet", "--state=" + (dir / "state.txt"), "--unpack=" + (dir / "pages")});
    // The program offers a pseudo-terminal, whose path the test opens as the serial port.
    ASSERT_EQ(sim.Path().rfind("/dev/pts/", 0), 0u) << sim.Path();
    Port port(sim.Path());
    ASSERT_TRUE(port.IsOpen());

    EXPECT_EQ(port.Ask("sv\r\n"), "SV1.0.7-LNK\r\n");
    // Each setting reply echoes the value, and the --state file must then hold it on a line of its
    // own.
    EXPECT_EQ(port.Ask("ni10.20.30.40\r\n"), "NI10.20.30.40\r\n");
    EXPECT_TRUE(FileHolds(dir / "state.txt", "\nNI10.20.30.40\n"));
    // The number is stored as two bytes in the last fields: 4660 = 18 * 256 + 52.
    EXPECT_EQ(port.Ask("ma4660\r\n"), "MA0,4,163,0,18,52,\r\n");
    EXPECT_TRUE(FileHolds(dir / "state.txt", "\nMA0,4,163,0,18,52,\n"));

    const std::string page = "<html>\r\n<body>" + std::string(400, 'k') + "</body>\r\n</html>";
    const std::string picture("\x03\x04\x00\x01\xFF\r\n", 7);
    const std::string image =
        fixtures::PackPages({{"index.htm", page}, {"logo.gif", picture}}, 32);
    // zp starts the transfer: the module answers NAK, then ACKs each block and the closing EOT.
    port.Write("zp\r\n");
    EXPECT_EQ(port.Read(1), "\x15");
    for (size_t n = 1; n <= fixtures::BlockCount(image); ++n) {
        port.Write(fixtures::MakeBlock(n, image));
        ASSERT_EQ(port.Read(1), "\x06") << "block " << n;
    }
    port.Write("\x04");
    EXPECT_EQ(port.Read(1), "\x06");
    // The unpacked text page loses its CR and LF bytes while the picture keeps them.
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "pages/INDEX.HTM"),
              "<html><body>" + std::string(400, 'k') + "</body></html>");
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "pages/LOGO.GIF"), picture);

    // Commands are taken again after the transfer, and the earlier setting is still held.
    EXPECT_EQ(port.Ask("ni\r\n"), "NI10.20.30.40\r\n");
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(KorvanSimProgram, SurvivesThePeerClosingAndReopeningThePort) {
    SimProcess sim({"--quiet"});
    {
        Port port(sim.Path());
        ASSERT_TRUE(port.IsOpen());
        EXPECT_EQ(port.Ask("bb7\r\n"), "BB7\r\n");
        port.Write("ni1.2");  // a half-sent line
    }
    // The pause gives the program time to notice that the peer has closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    {
        Port port(sim.Path());
        ASSERT_TRUE(port.IsOpen());
        EXPECT_EQ(port.Ask("sv\r\n"), "SV1.0.7-LNK\r\n");
        // The value set before the port was reopened is still held.
        EXPECT_EQ(port.Ask("bb\r\n"), "BB7\r\n");
        port.Write("zp\r\n");  // a transfer the peer walks away from
        EXPECT_EQ(port.Read(1), "\x15");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Port port(sim.Path());
    // The half-sent "ni1.2" was discarded, so ni still reports the default address, and the
    // abandoned transfer left the module taking commands.
    EXPECT_EQ(port.Ask("ni\r\n"), "NI192.168.0.20\r\n");
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(KorvanSimProgram, PacesBytesAtTheBaudRate) {
    SimProcess sim({"--quiet", "--baud=1200"});
    Port port(sim.Path());
    ASSERT_TRUE(port.IsOpen());
    Clock::time_point start = Clock::now();
    EXPECT_EQ(port.Ask("sv\r\n"), "SV1.0.7-LNK\r\n");
    // 4 bytes in and 13 out, 10 bits each, cannot take less than 17 * 10 / 1200 s.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(141));
}

TEST(KorvanSimProgram, HoldsBackALateReplyAndKeepsTheOrder) {
    SimProcess sim({"--quiet", "--late=1:sv", "--late-ms=600"});
    Port port(sim.Path());
    ASSERT_TRUE(port.IsOpen());
    Clock::time_point start = Clock::now();
    port.Write("sv\r\nbb\r\n");
    EXPECT_EQ(port.ReadLine(), "SV1.0.7-LNK\r\n");
    // The sv reply is held for 600 ms, and the bb reply sent after it does not overtake it.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(600));
    EXPECT_EQ(port.ReadLine(), "BB15\r\n");
}

TEST(KorvanSimProgram, StopsOnSigintAndRemovesItsLink) {
    testsupport::ScratchDir dir;
    const std::string link = dir / "COM1";
    SimProcess sim({"--quiet", "--link=" + link});
    char target[64] = {};
    // readlink adds no terminator; the zeroed buffer and sizeof - 1 leave one in place.
    ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(sim.Path(), target);
    EXPECT_EQ(sim.Stop(SIGINT), 0);
    struct stat info {};
    // After SIGINT the program exits with 0 and the link is gone, so lstat fails.
    EXPECT_NE(lstat(link.c_str(), &info), 0);
}

}  // namespace
