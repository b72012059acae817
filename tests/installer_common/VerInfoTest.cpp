// Version resources of libraries of our own.
#include <gtest/gtest.h>

#include "OpsFixtures.h"
#include "VerInfo.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

// Expects both translation codes of the fixture library in the order the resource lists them, and
// one language name for each translation.
TEST(VerInfo, ReadsTranslationsInResourceOrder) {
    TVersionInfo info(opstest::Fixture("korvan_version_library.dll"));
    ASSERT_TRUE(info.Valid());
    ASSERT_EQ(info.Translations().size(), 2u);
    EXPECT_EQ(info.Translations()[0], "040904E4");
    EXPECT_EQ(info.Translations()[1], "040704B0");
    EXPECT_EQ(info.LanguageNames().size(), 2u);
}

// StringValue takes a key from the first translation that holds it: ProductName comes from the
// English one, Comments exists only in the second, and a key found in neither gives an empty
// string.
TEST(VerInfo, StringValuesFollowTranslationOrder) {
    TVersionInfo info(opstest::Fixture("korvan_version_library.dll"));
    EXPECT_EQ(info.StringValue("ProductName"), "Korvan Test (English)");
    EXPECT_EQ(info.StringValue("Comments"), "only in the second translation");
    EXPECT_EQ(info.StringValue("FileVersion"), "1.2.0.7");
    EXPECT_EQ(info.StringValue("CompanyName"), "");
}

// FileVersionText pads each field of the FileVersion text to the given width; a resource lacking
// that text yields "00000", the padding of an empty version, while a file with no resource at all
// yields an empty string.
TEST(VerInfo, FileVersionText) {
    EXPECT_EQ(FileVersionText(opstest::Fixture("korvan_version_library.dll"), 5),
              "00001.00002.00000.00007");
    // A resource without the "FileVersion" text.
    EXPECT_EQ(FileVersionText(opstest::Fixture("korvan_no_file_version.dll"), 5), "00000");
    // A program without any version resource.
    EXPECT_EQ(FileVersionText(opstest::Fixture("korvan_process_helper.exe"), 5), "");
}

// Both a text file without a resource and a file that does not exist must give an invalid object
// with no translations and empty values.
TEST(VerInfo, AFileWithoutResourceIsInvalid) {
    testsupport::ScratchDir scratch;
    ASSERT_TRUE(testsupport::WriteFileBytes(scratch / "plain.txt", "no resource here"));
    for (const std::string& file : {scratch / "plain.txt", scratch / "missing.dll"}) {
        TVersionInfo info(file);
        EXPECT_FALSE(info.Valid()) << file;
        EXPECT_TRUE(info.Translations().empty());
        EXPECT_EQ(info.StringValue("FileVersion"), "");
    }
}

}  // namespace
