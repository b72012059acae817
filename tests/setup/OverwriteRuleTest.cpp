/*
 * ShouldCopy decides from an overwrite mode and the facts of the source and destination whether a
 * copy goes ahead. OverwriteModeTestsFiles tells which modes look at those facts. File builds the
 * facts of an existing file, and kMissing keeps default facts, which are read as a missing file.
 */
#include "OverwriteRule.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

// The time defaults to 100, so cases that pass 99 or 101 land just before or after it.
TFileFacts File(const std::string& version, bool hasTime = true, std::uint64_t time = 100) {
    TFileFacts facts;
    facts.exists = true;
    facts.version = version;
    facts.hasTime = hasTime;
    facts.time = time;
    return facts;
}

const TFileFacts kMissing;

// Mode 1 copies always, and mode 4 copies only when the destination is missing. Mode 2 copies
// unless the source is older, and mode 3 copies only when the source is strictly newer. Versions
// decide when both files have one, otherwise the times decide. An unknown time on either side
// copies in modes 2 and 3.
TEST(OverwriteRule, ModesWithVersionsAndTimes) {
    const std::string v1_2 = "0001.0002.0000.0000";
    const std::string v1_10 = "0001.0010.0000.0000";
    struct Case {
        const char* label;
        TFileFacts source, destination;
        bool mode1, mode2, mode3, mode4;
    } cases[] = {
        {"NewerVersion", File(v1_10), File(v1_2), true, true, true, false},
        {"OlderVersion", File(v1_2), File(v1_10), true, false, false, false},
        {"EqualVersions", File(v1_2), File(v1_2), true, true, false, false},
        // Versions decide even when the times say otherwise.
        {"NewerVersionOlderTime", File(v1_10, true, 1), File(v1_2, true, 9), true, true, true,
         false},
        {"NoVersionsEqualTimes", File(""), File(""), true, true, false, false},
        {"NoVersionsLaterTime", File("", true, 101), File(""), true, true, true, false},
        {"NoVersionsEarlierTime", File("", true, 99), File(""), true, false, false, false},
        {"OneVersionUsesTimes", File(v1_10, true, 99), File(""), true, false, false, false},
        {"OtherVersionUsesTimes", File("", true, 101), File(v1_10), true, true, true, false},
        {"SourceTimeUnknown", File("", false), File(""), true, true, true, false},
        {"DestinationTimeUnknown", File(""), File("", false), true, true, true, false},
        {"DestinationMissing", File(v1_2), kMissing, true, true, true, true},
        {"SourceMissing", kMissing, File(v1_10), true, true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShouldCopy(1, c.source, c.destination), c.mode1) << c.label;
        EXPECT_EQ(ShouldCopy(2, c.source, c.destination), c.mode2) << c.label;
        EXPECT_EQ(ShouldCopy(3, c.source, c.destination), c.mode3) << c.label;
        EXPECT_EQ(ShouldCopy(4, c.source, c.destination), c.mode4) << c.label;
    }
}

// Modes outside 1 to 4 copy an older source over a newer destination.
TEST(OverwriteRule, OtherModesAlwaysCopy) {
    const TFileFacts older = File("0001.0000.0000.0000", true, 1);
    const TFileFacts newer = File("0002.0000.0000.0000", true, 2);
    for (int mode : {0, 5, -1, 100}) EXPECT_TRUE(ShouldCopy(mode, older, newer)) << mode;
}

// Only modes 2, 3 and 4 test the files; mode 1 copies without reading them.
TEST(OverwriteRule, OnlyModesThatTestTheFilesCanKeepADestination) {
    const struct {
        int mode;
        bool testsFiles;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {3, true}, {4, true}, {5, false},
                 {100, false}};
    const TFileFacts older = File("0001.0000.0000.0000", true, 1);
    const TFileFacts newer = File("0002.0000.0000.0000", true, 2);
    for (const auto& c : cases) {
        EXPECT_EQ(OverwriteModeTestsFiles(c.mode), c.testsFiles) << c.mode;
        // The run skips the facts of a mode that does not test them: such a mode copies always.
        if (!c.testsFiles) {
            EXPECT_TRUE(ShouldCopy(c.mode, older, newer)) << c.mode;
        }
    }
}

// A missing destination is copied to in every mode from -1 to 5, whatever the source's facts are.
TEST(OverwriteRule, AMissingDestinationIsCopiedOverInEveryMode) {
    // The run reads the source's facts only when the destination exists.
    for (int mode = -1; mode <= 5; ++mode) {
        for (const TFileFacts& source : {kMissing, File(""), File("0001.0000.0000.0000")})
            EXPECT_TRUE(ShouldCopy(mode, source, kMissing)) << mode;
    }
}

}  // namespace
