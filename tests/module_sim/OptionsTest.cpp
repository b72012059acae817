// The command line of korvan-sim.
#include <gtest/gtest.h>

#include "Options.h"

namespace {

// ParseOptions is expected to accept the arguments. If it refuses, the test fails with the
// parser's error text, and the options are returned as they stand.
sim::Options Parse(std::vector<std::string> args) {
    sim::Options options;
    std::string error;
    EXPECT_TRUE(sim::ParseOptions(args, options, error)) << error;
    return options;
}

TEST(Options, DefaultsAreAPlainUnpacedModule) {
    sim::Options options = Parse({});
    EXPECT_EQ(options.version, "SV1.0.7-LNK");
    EXPECT_EQ(options.baud, 0);
    EXPECT_EQ(options.faults.error.count, 0);
    EXPECT_EQ(options.faults.silence.count, 0);
    EXPECT_TRUE(options.faults.mismatch.empty());
    EXPECT_TRUE(options.stateFile.empty());
    EXPECT_EQ(options.httpPort, -1);  // no web server
    EXPECT_TRUE(options.imageFile.empty());
}

TEST(Options, ReadsEverySwitch) {
    // The defaults of the fault switches show in the results. "--error=5" alone targets "sv",
    // while "--garbage=2" targets no command. "--silence=all:ni" stores "all" as count -1.
    sim::Options options = Parse({"--version=SV1.1.0-LNK", "--state=/tmp/s", "--unpack=/tmp/u",
                                  "--link=/tmp/l", "--baud=19200", "--quiet", "--error=5",
                                  "--silence=all:ni", "--garbage=2", "--overlong=1:bb",
                                  "--late=1:sv", "--late-ms=2500", "--mismatch=bt",
                                  "--mismatch=eo", "--drop-ack=3,eot,7", "--random=30",
                                  "--seed=42", "--http=8080", "--image=/tmp/pages.bin"});
    EXPECT_EQ(options.version, "SV1.1.0-LNK");
    EXPECT_EQ(options.stateFile, "/tmp/s");
    EXPECT_EQ(options.unpackDir, "/tmp/u");
    EXPECT_EQ(options.linkPath, "/tmp/l");
    EXPECT_EQ(options.baud, 19200);
    EXPECT_TRUE(options.quiet);
    EXPECT_EQ(options.faults.error.count, 5);
    EXPECT_EQ(options.faults.error.command, "sv");
    EXPECT_EQ(options.faults.silence.count, -1);
    EXPECT_EQ(options.faults.silence.command, "ni");
    EXPECT_EQ(options.faults.garbage.count, 2);
    EXPECT_EQ(options.faults.garbage.command, "");
    EXPECT_EQ(options.faults.overlong.command, "bb");
    EXPECT_EQ(options.faults.late.count, 1);
    EXPECT_EQ(options.faults.lateMs, 2500);
    // Repeated --mismatch switches accumulate into one set.
    EXPECT_EQ(options.faults.mismatch, (std::set<std::string>{"bt", "eo"}));
    // "--drop-ack=3,eot,7" splits into the block numbers {3, 7} and the separate EOT flag.
    EXPECT_EQ(options.faults.droppedAcks, (std::set<size_t>{3, 7}));
    EXPECT_TRUE(options.faults.dropEotAck);
    EXPECT_EQ(options.faults.randomPercent, 30);
    EXPECT_EQ(options.faults.randomSeed, 42u);
    EXPECT_EQ(options.httpPort, 8080);
    EXPECT_EQ(options.imageFile, "/tmp/pages.bin");
}

// Both ends of the port range are accepted; 65536 and -1 are refused in the list below.
TEST(Options, HttpPortZeroMeansAnyFreePort) {
    EXPECT_EQ(Parse({"--http=0"}).httpPort, 0);
    EXPECT_EQ(Parse({"--http=65535"}).httpPort, 65535);
}

TEST(Options, ErrorFaultCanNameAnotherCommand) {
    EXPECT_EQ(Parse({"--error=1:ni"}).faults.error.command, "ni");
}

TEST(Options, RefusesBadArgumentsNamingThem) {
    // Each argument is tried alone and must be refused. It covers unknown switches, empty or
    // non-numeric values, out-of-range numbers, command names not in lower case or not two letters
    // long, and a version string 52 characters longer than the default.
    const std::string bad[] = {"--nonsense",     "--baud=fast",   "--baud=10",     "--error=x",
                         "--error=1:NI",   "--error=1:nix", "--silence=",    "--mismatch=sv",
                         "--mismatch=n",   "--drop-ack=",   "--drop-ack=0",  "--drop-ack=2,x",
                         "--version=",     "--state=",      "--late-ms=-1",  "--random=101",
                         "--random=",      "--seed=x",      "--http",        "--http=",
                         "--http=65536",   "--http=-1",     "--http=80x",    "--image=",
                         "--version=SV1.0.7-LNK" + std::string(52, 'x')};
    for (const std::string& arg : bad) {
        sim::Options options;
        std::string error;
        EXPECT_FALSE(sim::ParseOptions({arg}, options, error)) << arg;
        // The error must name the switch, meaning the text before '='. For "--nonsense" or
        // "--http", find returns npos and substr takes the whole argument.
        EXPECT_NE(error.find(arg.substr(0, arg.find('='))), std::string::npos)
            << error;
    }
}

}  // namespace
