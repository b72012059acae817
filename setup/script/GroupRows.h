#pragma once
// The component groups of the setup script as rows of the component list, which rows the
// chosen setup type selects, and the figures derived from the selection. Pure: no windows.h.
#include <string>
#include <vector>

namespace setup {

// One SET_GROUP_DATA record read as the delimited list "|" + record + "|".
struct TGroupRow {
    std::string name;          // field 0: the row's caption
    std::string sizeKb;        // field 1: size in KB as written
    std::string typical;       // field 2: "1" when part of the Typical setup
    std::string compact;       // field 3: "1" when part of the Compact setup
    std::string fileCount;     // field 4: number of files as written
    std::string description;   // field 5: "\n" (two characters) for a line break
    bool checkedAtStart = false;  // field 6 is "1"
};

TGroupRow ParseGroupRow(const std::string& record);
// The description for the description box: every "\n" (two characters) becomes CR LF.
std::string GroupDescriptionText(const TGroupRow& row);
// A row starts checked when its field 6 is "1", or always when the page list has neither
// the setup-type nor the components page.
bool RowCheckedAtStart(const TGroupRow& row, bool hasSetupTypePage, bool hasCustomPage);

// The setup-type button that is checked (the last checked one counts); None when none is.
enum class SetupType { None, Typical, Compact, Custom };
// "Typical", "Compact", "Custom"; "" for None.
std::string SetupTypeName(SetupType type);

// Which rows are installed: Typical its field 2 is "1", Compact its field 3 is "1", Custom
// its check box is ticked, None always. `ticked` has one entry per row (missing ones count as
// not ticked).
std::vector<bool> SelectedRows(const std::vector<TGroupRow>& rows, SetupType type,
                               const std::vector<bool>& ticked);
// One "1" or "0" per row.
std::string SelectionMask(const std::vector<bool>& selected);
// "|" then each selected row's name and "|"; "" when no row is selected.
std::string SelectedGroupNames(const std::vector<TGroupRow>& rows,
                               const std::vector<bool>& selected);

enum class SizeUnit { Bytes, KB, MB };
// Sum of the sizes (0 for one that is not a number) over the selected rows, or over every row
// with allRows; times 1024 for bytes, divided by 1024 for MB.
double RequiredSize(const std::vector<TGroupRow>& rows, const std::vector<bool>& selected,
                    bool allRows, SizeUnit unit);
// Sum of the file counts (0 for one that is not a number) over the selected rows: the copy
// page's progress total.
int ProgressTotal(const std::vector<TGroupRow>& rows, const std::vector<bool>& selected);

}  // namespace setup
