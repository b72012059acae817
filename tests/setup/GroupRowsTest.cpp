/*
 * This file checks the setup-type page's group rows. ParseGroupRow splits a "|" record into text
 * fields. RowCheckedAtStart and SelectedRows decide which rows are chosen, with selection flags
 * indexed like the rows. SelectionMask, SelectedGroupNames, RequiredSize and ProgressTotal turn a
 * selection into a mask string, a name list, a disk size and a file count. The shared kRows table
 * feeds both the selection and the size cases.
 */
#include "GroupRows.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

using Rows = std::vector<TGroupRow>;
using Flags = std::vector<bool>;

TEST(GroupRows, RecordFields) {
    // The fields stay strings, in the order name, size in KB, typical, compact, file count,
    // description and checked flag. The description keeps a literal backslash-n until
    // GroupDescriptionText turns it into CRLF.
    const TGroupRow full = ParseGroupRow("Program|1500|1|0|12|Main files\\nand help|1");
    EXPECT_EQ(full.name, "Program");
    EXPECT_EQ(full.sizeKb, "1500");
    EXPECT_EQ(full.typical, "1");
    EXPECT_EQ(full.compact, "0");
    EXPECT_EQ(full.fileCount, "12");
    EXPECT_EQ(full.description, "Main files\\nand help");
    EXPECT_TRUE(full.checkedAtStart);
    EXPECT_EQ(GroupDescriptionText(full), "Main files\r\nand help");

    // Fields that are missing read as empty strings, and the checked flag reads as false.
    const TGroupRow shortRecord = ParseGroupRow("Docs|20");
    EXPECT_EQ(shortRecord.name, "Docs");
    EXPECT_EQ(shortRecord.sizeKb, "20");
    EXPECT_EQ(shortRecord.fileCount, "");
    EXPECT_EQ(GroupDescriptionText(shortRecord), "");
    EXPECT_FALSE(shortRecord.checkedAtStart);

    const TGroupRow empty = ParseGroupRow("");
    EXPECT_EQ(empty.name, "");
    EXPECT_FALSE(empty.checkedAtStart);

    // Only a last field of exactly "1" checks the row, so " 1" and "11" do not.
    for (const char* record : {"a|1|1|1|1|d|0", "a|1|1|1|1|d| 1", "a|1|1|1|1|d|11"}) {
        EXPECT_FALSE(ParseGroupRow(record).checkedAtStart) << record;
    }
}

// A row flagged checked always starts checked. An unchecked row starts checked only when there is
// neither a setup-type page nor a custom page.
TEST(GroupRows, CheckedAtStart) {
    const TGroupRow checked = ParseGroupRow("a|1|1|1|1|d|1");
    const TGroupRow unchecked = ParseGroupRow("a|1|1|1|1|d|0");
    struct Case {
        const TGroupRow* row;
        bool hasSetupType;
        bool hasCustom;
        bool expected;
    } cases[] = {
        {&checked, true, true, true},     {&checked, false, false, true},
        {&unchecked, true, true, false},  {&unchecked, true, false, false},
        {&unchecked, false, true, false}, {&unchecked, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowCheckedAtStart(*c.row, c.hasSetupType, c.hasCustom), c.expected)
            << c.row->checkedAtStart << c.hasSetupType << c.hasCustom;
    }
}

TEST(GroupRows, SetupTypeNames) {
    EXPECT_EQ(SetupTypeName(SetupType::Typical), "Typical");
    EXPECT_EQ(SetupTypeName(SetupType::Compact), "Compact");
    EXPECT_EQ(SetupTypeName(SetupType::Custom), "Custom");
    EXPECT_EQ(SetupTypeName(SetupType::None), "");
}

// Typical takes the first two, Compact the first and third; the fourth is in neither.
const Rows kRows = {ParseGroupRow("Main|1000|1|1|10|"), ParseGroupRow("Help|200|1|0|5|"),
                    ParseGroupRow("Tiny|x|0|1|many|"), ParseGroupRow("Extra|-50|0|0|-3|")};

// Typical picks the rows whose typical field is "1", and Compact picks those whose compact field
// is "1"; both ignore the ticks. Custom follows the ticks, with missing ticks counting as false,
// and None selects every row. Names are joined with a "|" on each side.
TEST(GroupRows, SelectionBySetupType) {
    struct Case {
        SetupType type;
        Flags ticked;
        const char* mask;
        const char* names;
    } cases[] = {
        {SetupType::Typical, {}, "1100", "|Main|Help|"},
        {SetupType::Compact, {true, true, true, true}, "1010", "|Main|Tiny|"},
        {SetupType::Custom, {false, true, false, true}, "0101", "|Help|Extra|"},
        {SetupType::Custom, {false, false, true}, "0010", "|Tiny|"},
        {SetupType::Custom, {}, "0000", ""},
        {SetupType::None, {}, "1111", "|Main|Help|Tiny|Extra|"},
    };
    for (const Case& c : cases) {
        const Flags selected = SelectedRows(kRows, c.type, c.ticked);
        EXPECT_EQ(SelectionMask(selected), c.mask) << SetupTypeName(c.type) << " " << c.mask;
        EXPECT_EQ(SelectedGroupNames(kRows, selected), c.names) << c.mask;
    }
    // An empty row list yields an empty selection, even when extra ticks are passed.
    EXPECT_TRUE(SelectedRows({}, SetupType::None, {true}).empty());
    EXPECT_EQ(SelectionMask({}), "");
}

// RequiredSize sums sizeKb over the selected rows, or over all rows when allRows is set. It skips
// non-numeric and negative figures, so all rows give 1000+200+0+0 = 1200. Bytes multiplies by 1024
// and MB divides by 1024. ProgressTotal sums the selected file counts, for example 10+5 = 15.
TEST(GroupRows, SizesAndProgressTotal) {
    struct Case {
        Flags selected;
        bool allRows;
        double kilobytes;
        int files;
    } cases[] = {
        {{true, true, false, false}, false, 1200, 15},
        {{true, false, true, true}, false, 1000, 10},  // "x", "many" and negatives add nothing
        {{false, true}, false, 200, 5},                // the missing entries are not selected
        {{}, false, 0, 0},
        {{}, true, 1200, 0},                           // allRows concerns the size only
        {{false, false, false, false}, true, 1200, 0},
    };
    for (const Case& c : cases) {
        const std::string label = SelectionMask(c.selected) + (c.allRows ? " all" : "");
        EXPECT_DOUBLE_EQ(RequiredSize(kRows, c.selected, c.allRows, SizeUnit::KB), c.kilobytes)
            << label;
        EXPECT_DOUBLE_EQ(RequiredSize(kRows, c.selected, c.allRows, SizeUnit::Bytes),
                         c.kilobytes * 1024)
            << label;
        EXPECT_DOUBLE_EQ(RequiredSize(kRows, c.selected, c.allRows, SizeUnit::MB),
                         c.kilobytes / 1024)
            << label;
        EXPECT_EQ(ProgressTotal(kRows, c.selected), c.files) << label;
    }
}

// Sizes add up in double, so 3 × 2e9 KB gives 6e9. The file count stops at 2147483647 rather than
// wrapping.
TEST(GroupRows, LargeFiguresDoNotOverflow) {
    const Rows big(3, ParseGroupRow("Big|2000000000|1|1|2000000000|"));
    const Flags all(3, true);
    EXPECT_DOUBLE_EQ(RequiredSize(big, all, false, SizeUnit::KB), 6e9);
    EXPECT_DOUBLE_EQ(RequiredSize(big, all, false, SizeUnit::Bytes), 6e9 * 1024);
    EXPECT_EQ(ProgressTotal(big, all), 2147483647);
}

}  // namespace
